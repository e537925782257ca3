#pragma once

#include "core/DayNumber.h"
#include "core/Profile.h"
#include "export/CalendarEvents.h"
#include "records/Entry.h"

#include <span>
#include <string>
#include <vector>

// The calendar file as both programs write it: the window's export and tenvik-export.
namespace tenvik {

struct CalendarFile {
    std::vector<DayEvent> events;
    std::string text; // the whole file
};

// The profile's days from first to last, worded in the language the program speaks, with
// the user's entries among them (none when entries is empty), the calendar named after
// the profile and every event stamped with the present moment.
CalendarFile MakeCalendarFile(DayNumber first, DayNumber last, const UserProfile& profile, const EventKinds& kinds,
                              std::span<const records::Entry> entries);

} // namespace tenvik
