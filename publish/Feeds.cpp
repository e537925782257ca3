/*
 * Builds the department's feed list and turns each feed into an iCalendar file. PublishedFeeds
 * fixes the feeds and their file names; FeedCalendarName and FeedEvents pick a name and the events
 * by the feed's kind. FeedText joins the two with a DTSTAMP taken from the window's first day
 * rather than the clock.
 */
#include "publish/Feeds.h"

#include "core/AsciiText.h"
#include "core/Rotation.h"
#include "export/ICalendar.h"

#include <algorithm>
#include <chrono>

namespace tenvik {
namespace {

std::string Lowered(std::string_view text)
{
    std::string lowered;
    for (const char c : text)
        lowered += AsciiLower(c);
    return lowered;
}

} // namespace

std::vector<Feed> PublishedFeeds()
{
    std::vector<Feed> feeds;
    // One feed per assignment code in AssignmentCodes' order, skipping NoGroupCode; the code "A1"
    // gives the file "a1.ics".
    for (const std::string_view code : AssignmentCodes) {
        if (code != NoGroupCode)
            feeds.push_back({FeedKind::Group, std::string(code), Lowered(code) + ".ics"});
    }
    for (const std::string_view platoon : {"A", "B"})
        feeds.push_back({FeedKind::Platoon, std::string(platoon), Lowered(platoon) + ".ics"});
    feeds.push_back({FeedKind::Paydays, {}, "paydays.ics"});
    return feeds;
}

std::string FeedCalendarName(const Feed& feed, std::string_view agency, const FeedNames& names)
{
    switch (feed.kind) {
    case FeedKind::Group:
        // The same title a member's profile of that group gets, built with the default pay-period
        // start.
        return ProfileTitle(UserProfile{std::string(agency), feed.code, DefaultPayPeriodStart});
    case FeedKind::Platoon:
        return FillIn(names.platoon, {agency, feed.code});
    case FeedKind::Paydays:
        break;
    }
    return FillIn(names.paydays, {agency});
}

std::vector<DayEvent> FeedEvents(const Feed& feed, const FeedWindow& window, const UserProfile& profile,
                                 const EventPhrases& phrases)
{
    // A copy, so the caller's profile keeps its group; the group feed replaces only the group.
    UserProfile owner = profile;
    switch (feed.kind) {
    case FeedKind::Group:
        owner.group = feed.code;
        // The group feed turns on the first two event flags and the paydays feed the last two, so
        // neither feed repeats the other's events.
        return EventsFor(window.first, window.last, owner, {true, true, false, false}, phrases);
    case FeedKind::Platoon:
        // front() is the platoon letter; PublishedFeeds gives each platoon feed a one-letter code.
        return PlatoonEventsFor(window.first, window.last, feed.code.front(), profile.agency, phrases);
    case FeedKind::Paydays:
        break;
    }
    owner.group = std::string(NoGroupCode);
    return EventsFor(window.first, window.last, owner, {false, false, true, true}, phrases);
}

std::string FeedText(const Feed& feed, const FeedWindow& window, const UserProfile& profile,
                     const EventPhrases& phrases, const FeedNames& names)
{
    const CivilDate first = DecodeDate(window.first);
    // Midnight of the window's first day, so the same window always gives the same stamp and the
    // same bytes.
    const std::chrono::sys_days stamp{std::chrono::year{first.year} / first.month / first.day};
    return ICalendarText(FeedEvents(feed, window, profile, phrases), FeedCalendarName(feed, profile.agency, names),
                         stamp);
}

} // namespace tenvik
