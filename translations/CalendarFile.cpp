/*
 * Builds the calendar file from the profile's translated day events between first and last, adds
 * the user's entries under their own category when any are given, and then writes the whole
 * iCalendar text from those events.
 */
#include "translations/CalendarFile.h"

#include "export/ICalendar.h"
#include "translations/EntryEventWords.h"
#include "translations/EventWords.h"

#include <chrono>

namespace tenvik {

CalendarFile MakeCalendarFile(DayNumber first, DayNumber last, const UserProfile& profile, const EventKinds& kinds,
                              std::span<const records::Entry> entries)
{
    CalendarFile file;
    file.events = EventsFor(first, last, profile, kinds, TranslatedEventPhrases());
    if (!entries.empty())
        AddEntryEvents(file.events, EntryEventTexts(entries), first, last, EntryEventCategory().toStdString());
    // The present moment is cut to whole seconds before it stamps the text.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    file.text = ICalendarText(file.events, ProfileTitle(profile), now);
    return file;
}

} // namespace tenvik
