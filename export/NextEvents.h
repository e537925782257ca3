#pragma once

#include "core/DayNumber.h"
#include "core/Profile.h"
#include "export/CalendarEvents.h"
#include "export/EventPhrases.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What comes next, for a script or a status bar: the next day of each kind of the
// schedule, however far ahead, and the user's entries of the next days, one line each.
namespace tenvik {

// In the order the lines of one day come in.
enum class NextKind { Shift, Rdo, Payday, PayPeriod, Trade, Leave, Extra, Note };

// "shift", "rdo", "payday", "pay-period", "trade", "leave", "extra", "note": the first
// column, the same in every language so that a script can match it.
std::string_view NextKindName(NextKind kind);

struct NextEvent {
    DayNumber day = 0;
    NextKind kind = NextKind::Note;
    std::string words; // in the user's language
};

// The first day from today on of each kind of the schedule that kinds keeps, worded by the
// titles of the calendar file's events, and the entries (already worded) of the days today
// to lastEntryDay, both included; sorted by day, then by kind, entries of one day and kind
// in the order given. A day of the schedule counts from today itself: at seven in the
// morning of a duty day, today's shift is the next one. Without a group there is no duty
// day and no RDO to find.
std::vector<NextEvent> NextEvents(DayNumber today, DayNumber lastEntryDay, const UserProfile& profile,
                                  const EventKinds& kinds, const EventPhrases& phrases,
                                  std::span<const NextEvent> entries);

// "shift<TAB>2027-01-12<TAB>On duty - A2" and a line end for each event. A tab or line
// break in the words (an agency given as such on the command line; the records hold none)
// becomes a space, so that one event stays one line of three columns.
std::string NextEventLines(std::span<const NextEvent> events);

} // namespace tenvik
