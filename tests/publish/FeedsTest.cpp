/*
 * Checks the published feed list: its file order and calendar names, that each A group's feed
 * covers exactly its platoon's days, and that a feed's text depends only on its window and
 * profile. The later tests pick feeds by their index in that list.
 */
#include "publish/Feeds.h"

#include "core/IsoDate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tenvik {
namespace {

DayNumber Day(const char* iso)
{
    return *ParseIsoDate(iso);
}

TEST(FeedsTest, EveryGroupAPlatoonFeedEachAndThePaydays)
{
    // The order is relied on below: indices 0 to 6 are a1 to a7, 14 is a.ics, 15 is b.ics and 16
    // is paydays.ics.
    const std::vector<Feed> feeds = PublishedFeeds();
    std::vector<std::string> names;
    for (const Feed& feed : feeds)
        names.push_back(feed.fileName);
    EXPECT_EQ(names,
              (std::vector<std::string>{"a1.ics", "a2.ics", "a3.ics", "a4.ics", "a5.ics", "a6.ics", "a7.ics", "b1.ics",
                                        "b2.ics", "b3.ics", "b4.ics", "b5.ics", "b6.ics", "b7.ics", "a.ics", "b.ics",
                                        "paydays.ics"}));
    EXPECT_EQ(FeedCalendarName(feeds[1], "Velmora Fire"), "Velmora Fire - A2");
    EXPECT_EQ(FeedCalendarName(feeds[15], "Velmora Fire"), "Velmora Fire - B platoon");
    EXPECT_EQ(FeedCalendarName(feeds[16], "Velmora Fire"), "Velmora Fire - Paydays");
}

// A group's feed holds its duty days and RDOs, a platoon's every day it works; between
// them the days of a platoon's seven groups are the platoon's days, each once.
TEST(FeedsTest, AGroupsDaysAndItsPlatoonsDaysAgree)
{
    const FeedWindow window{Day("2027-01-01"), Day("2027-12-31")};
    const UserProfile profile;
    const std::vector<Feed> feeds = PublishedFeeds();
    const auto platoonDays = FeedEvents(feeds[14], window, profile); // a.ics
    // Makes sure the year yields enough platoon days for the comparison below to mean something.
    ASSERT_GT(platoonDays.size(), 170U);
    for (int group = 0; group < 7; ++group) {
        SCOPED_TRACE(feeds[group].code);
        std::set<DayNumber> days;
        for (const DayEvent& event : FeedEvents(feeds[group], window, profile)) {
            EXPECT_TRUE(event.kind == EventKind::Duty || event.kind == EventKind::Rdo);
            days.insert(event.day);
        }
        // Since days is a set, equal size plus every platoon day being present means the group's
        // days equal the platoon's days exactly.
        EXPECT_EQ(days.size(), platoonDays.size());
        EXPECT_TRUE(std::ranges::all_of(platoonDays, [&](const DayEvent& e) { return days.contains(e.day); }));
    }
    // The uid is made of the date, the event kind and the platoon letter.
    EXPECT_EQ(platoonDays.front().uid, "20270101-duty-a@tenvik.example.org");
    EXPECT_EQ(platoonDays.front().summary, "A platoon on duty");
    for (const DayEvent& event : FeedEvents(feeds[16], window, profile))
        EXPECT_TRUE(event.kind == EventKind::Payday || event.kind == EventKind::PayPeriodStart) << event.uid;
}

// Nothing in a feed comes from the clock: its stamp is the window's first day.
TEST(FeedsTest, AFeedIsTheSameBytesForTheSameSettingsAndDays)
{
    const FeedWindow window{Day("2026-07-01"), Day("2027-12-31")};
    UserProfile profile;
    const Feed feed = PublishedFeeds()[16];
    const std::string text = FeedText(feed, window, profile);
    EXPECT_EQ(text, FeedText(feed, window, profile));
    // The stamp is the window's first day at midnight UTC: 2026-07-01 gives 20260701T000000Z.
    EXPECT_NE(text.find("\r\nDTSTAMP:20260701T000000Z\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nNAME:Velmora Fire - Paydays\r\n"), std::string::npos);
    // Moving the pay period start by 14 days must change the payday feed's text.
    profile.payPeriodStart += 14;
    EXPECT_NE(FeedText(feed, window, profile), text);
}

} // namespace
} // namespace tenvik
