#pragma once

#include "core/DayNumber.h"
#include "core/Profile.h"
#include "export/CalendarEvents.h"
#include "export/EventPhrases.h"
#include "export/FeedWindow.h"

#include <string>
#include <string_view>
#include <vector>

// The calendars a department publishes for its members to subscribe to: one per
// assignment group, one per platoon and one of the paydays, each the same for everyone
// who subscribes to it. A feed is a pure function of the agency, the pay-period start and
// the days it covers: nothing in it comes from the clock, so that publishing again with
// the same settings writes the same bytes and web servers' ETags and phones' caches hold.
namespace tenvik {

enum class FeedKind {
    Group,   // the duty days and RDOs of one assignment group
    Platoon, // every duty day of one platoon, without RDOs
    Paydays, // the paydays and the first day of each pay period
};

struct Feed {
    FeedKind kind = FeedKind::Group;
    std::string code;     // "A1" … "B7" for a group, "A" or "B" for a platoon, empty for the paydays
    std::string fileName; // "a1.ics", "a.ics", "paydays.ics"
};

// The fourteen groups in the assignment box's order, then the two platoons, then the paydays.
std::vector<Feed> PublishedFeeds();

// The calendar names a subscriber's program shows, beside the group feeds' "agency - group".
struct FeedNames {
    std::string platoon = "%1 - %2 platoon"; // agency, platoon letter
    std::string paydays = "%1 - Paydays";    // agency
};

std::string FeedCalendarName(const Feed& feed, std::string_view agency, const FeedNames& names = {});

// Events of the feed over the window; profile gives the agency and the pay-period start
// (its group is not read).
std::vector<DayEvent> FeedEvents(const Feed& feed, const FeedWindow& window, const UserProfile& profile,
                                 const EventPhrases& phrases = {});

// The calendar file of the feed. Its DTSTAMP is the window's first day at midnight UTC:
// a stamp from the data, the same for every run over the same window.
std::string FeedText(const Feed& feed, const FeedWindow& window, const UserProfile& profile,
                     const EventPhrases& phrases = {}, const FeedNames& names = {});

} // namespace tenvik
