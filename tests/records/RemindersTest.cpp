#include "records/Reminders.h"

#include "RecordsTestSupport.h"
#include "TestZone.h"
#include "core/DayMarks.h"
#include "core/Payday.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace tenvik::records {

void PrintTo(const Reminder& reminder, std::ostream* out)
{
    const CivilDate day = DecodeDate(reminder.day);
    const CivilDate due = DecodeDate(reminder.due.day);
    *out << "{kind " << static_cast<int>(reminder.kind) << ", " << day.month << "/" << day.day << ", due " << due.month
         << "/" << due.day << " " << FormatTimeOfDay({reminder.due.minute / 60, reminder.due.minute % 60}) << ", entry "
         << reminder.entry << "}";
}

namespace {

using tenvik::testing::Day;
using tenvik::testing::EasternZone2027;
using tenvik::testing::Local;
using tenvik::testing::OneSummerZone;
using tenvik::testing::UtcMinute;
using Dir = TradeDirection;
using Kind = ReminderKind;

// March 2027 for group A1: on duty the 10th, 11th, 14th, 18th, 19th, 22nd and 23rd (the
// 15th is its RDO); payday Friday the 12th; a pay period begins Sunday the 21st.
UserProfile GroupA1()
{
    UserProfile profile;
    profile.group = "A1";
    return profile;
}

DayNumber March(int day)
{
    return Day(2027, 3, day);
}

Reminder At(Kind kind, DayNumber day, LocalMoment due, std::int64_t entry = 0)
{
    return {kind, day, due, entry};
}

std::vector<Entry> WithIds(std::vector<Entry> entries)
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].id = static_cast<std::int64_t>(i) + 1;
    return entries;
}

TEST(Reminders, TheFixturesDaysAreWhatTheScheduleSays)
{
    for (const int day : {10, 11, 14, 18, 19, 22})
        EXPECT_TRUE(MarksFor(March(day), GroupA1()).onDuty) << day;
    for (const int day : {12, 13, 15, 16, 17})
        EXPECT_FALSE(MarksFor(March(day), GroupA1()).onDuty) << day;
    EXPECT_TRUE(IsPayday(March(12)));
    EXPECT_TRUE(IsPayPeriodStart(March(21), GroupA1().payPeriodStart));
}

TEST(Reminders, ShiftsAreToldTheEveningBeforeOrHoursBeforeTheyStart)
{
    struct Case {
        const char* name;
        std::string group;
        ShiftReminderMode mode;
        TimeOfDay time;  // the evening's time
        TimeOfDay start; // the shift's
        int hours;
        std::vector<LocalMoment> due; // for the 10th, 11th and 14th (and the 18th where due)
    };
    const Case cases[] = {
        {"off", "A1", ShiftReminderMode::Off, {20, 0}, {7, 0}, 12, {}},
        {"the evening before at 20:00",
         "A1",
         ShiftReminderMode::Evening,
         {20, 0},
         {7, 0},
         12,
         {Local(2027, 3, 9, 20), Local(2027, 3, 10, 20), Local(2027, 3, 13, 20)}},
        {"the start does not move the evening's time",
         "A1",
         ShiftReminderMode::Evening,
         {21, 30},
         {6, 0},
         1,
         {Local(2027, 3, 9, 21, 30), Local(2027, 3, 10, 21, 30), Local(2027, 3, 13, 21, 30)}},
        {"twelve hours before 07:00",
         "A1",
         ShiftReminderMode::Hours,
         {20, 0},
         {7, 0},
         12,
         {Local(2027, 3, 9, 19), Local(2027, 3, 10, 19), Local(2027, 3, 13, 19)}},
        {"an hour before a start after midnight",
         "A1",
         ShiftReminderMode::Hours,
         {20, 0},
         {0, 30},
         1,
         {Local(2027, 3, 9, 23, 30), Local(2027, 3, 10, 23, 30), Local(2027, 3, 13, 23, 30)}},
        // Two days ahead: the 10th's came before the span, the 18th's comes within it.
        {"48 hours before",
         "A1",
         ShiftReminderMode::Hours,
         {20, 0},
         {6, 0},
         48,
         {Local(2027, 3, 9, 6), Local(2027, 3, 12, 6), Local(2027, 3, 16, 6)}},
        {"no group, no shifts", "RDO", ShiftReminderMode::Evening, {20, 0}, {7, 0}, 12, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile profile = GroupA1();
        profile.group = c.group;
        ReminderOptions options;
        options.shifts = c.mode;
        options.shiftReminderTime = c.time;
        options.shiftStart = c.start;
        options.shiftReminderHours = c.hours;
        const ReminderRules rules{profile, options, {}};
        std::vector<LocalMoment> due;
        for (const Reminder& reminder : rules.DueIn(Local(2027, 3, 9, 0), Local(2027, 3, 16, 12))) {
            EXPECT_EQ(reminder.kind, Kind::Shift);
            EXPECT_EQ(reminder.entry, 0);
            due.push_back(reminder.due);
        }
        EXPECT_EQ(due, c.due);
    }
}

// A week of entries: each kind reminds at its time when on, and a shift the user does not
// work (covered by a trade, or on leave) is not told as a shift.
class RemindersOfAWeek : public ::testing::Test {
protected:
    std::vector<Reminder> Due(const ReminderOptions& options) const
    {
        return ReminderRules{GroupA1(), options, m_entries}.DueIn(Local(2027, 3, 9, 0), Local(2027, 3, 21, 12));
    }

    const std::vector<Entry> m_entries = WithIds({
        testing::Trade(March(11), Dir::TheyWorkedForMe, "Bob", 24), // 1: the 11th's shift is covered
        testing::Trade(March(12), Dir::IWorkedForThem, "Ann", 24),  // 2: an extra shift on a day off
        testing::Leave(March(14), LeaveKind::Vacation, 24),         // 3: the 14th's shift is not worked
        testing::Note(March(13), "Dentist"),                        // 4
        testing::Note(March(13), "Car"),                            // 5
        testing::Extra(March(10), ExtraKind::Overtime, ExtraPay::Paid, 4),
        testing::Leave(Day(2027, 4, 1), LeaveKind::Sick, 24), // beyond the span
    });
};

TEST_F(RemindersOfAWeek, EachKindComesAtItsTime)
{
    ReminderOptions shifts;
    shifts.shifts = ShiftReminderMode::Evening;
    EXPECT_EQ(Due(shifts),
              (std::vector{At(Kind::Shift, March(10), Local(2027, 3, 9, 20)),
                           At(Kind::Shift, March(18), Local(2027, 3, 17, 20)),
                           At(Kind::Shift, March(19), Local(2027, 3, 18, 20))}));

    // A trade comes when its shift would, both ways it goes.
    ReminderOptions trades;
    trades.trades = true;
    trades.shiftReminderTime = {19, 15};
    EXPECT_EQ(Due(trades),
              (std::vector{At(Kind::Trade, March(11), Local(2027, 3, 10, 19, 15), 1),
                           At(Kind::Trade, March(12), Local(2027, 3, 11, 19, 15), 2)}));
    trades.shifts = ShiftReminderMode::Hours;
    trades.shiftStart = {8, 0};
    trades.shiftReminderHours = 3;
    const std::vector<Reminder> tradesByHours = Due(trades);
    ASSERT_EQ(tradesByHours.size(), 5u);
    EXPECT_EQ(tradesByHours[1], At(Kind::Trade, March(11), Local(2027, 3, 11, 5), 1));
    EXPECT_EQ(tradesByHours[2], At(Kind::Trade, March(12), Local(2027, 3, 12, 5), 2));

    ReminderOptions pay;
    pay.paydays = true;
    pay.payPeriods = true;
    EXPECT_EQ(Due(pay),
              (std::vector{At(Kind::Payday, March(12), Local(2027, 3, 12, 8)),
                           At(Kind::PayPeriod, March(21), Local(2027, 3, 21, 8))}));
}

TEST_F(RemindersOfAWeek, EverythingOnComesInOrderOfTime)
{
    ReminderOptions all;
    all.shifts = ShiftReminderMode::Evening;
    all.trades = all.leave = all.paydays = all.payPeriods = all.notes = true;
    EXPECT_EQ(Due(all),
              (std::vector{
                  At(Kind::Shift, March(10), Local(2027, 3, 9, 20)),
                  At(Kind::Trade, March(11), Local(2027, 3, 10, 20), 1),
                  At(Kind::Trade, March(12), Local(2027, 3, 11, 20), 2),
                  At(Kind::Payday, March(12), Local(2027, 3, 12, 8)),
                  At(Kind::Note, March(13), Local(2027, 3, 12, 20), 4),
                  At(Kind::Note, March(13), Local(2027, 3, 12, 20), 5),
                  At(Kind::Leave, March(14), Local(2027, 3, 13, 20), 3),
                  At(Kind::Shift, March(18), Local(2027, 3, 17, 20)),
                  At(Kind::Shift, March(19), Local(2027, 3, 18, 20)),
                  At(Kind::PayPeriod, March(21), Local(2027, 3, 21, 8)),
              }));
    // The span is open at its start and closed at its end, so that spans laid end to end
    // give each reminder once.
    const ReminderRules rules{GroupA1(), all, m_entries};
    const auto dueIn = [&](LocalMoment after, LocalMoment upTo) { return rules.DueIn(after, upTo).size(); };
    EXPECT_EQ(dueIn(Local(2027, 3, 12, 8), Local(2027, 3, 12, 20)), 2u);
    EXPECT_EQ(dueIn(Local(2027, 3, 12, 7, 59), Local(2027, 3, 12, 8)), 1u);
    EXPECT_EQ(dueIn(Local(2027, 3, 12, 20), Local(2027, 3, 12, 8)), 0u);
}

TEST_F(RemindersOfAWeek, TheNextDueMomentIsStrictlyAfterAndTheWakeNoLaterThanMidnight)
{
    ReminderOptions all;
    all.shifts = ShiftReminderMode::Evening;
    all.trades = all.leave = all.paydays = all.notes = true;
    const ReminderRules rules{GroupA1(), all, m_entries};
    EXPECT_EQ(rules.NextDue(Local(2027, 3, 9, 0)), Local(2027, 3, 9, 20));
    EXPECT_EQ(rules.NextDue(Local(2027, 3, 9, 20)), Local(2027, 3, 10, 20));
    EXPECT_EQ(rules.NextDue(Local(2027, 3, 12, 7, 59)), Local(2027, 3, 12, 8));
    EXPECT_EQ(rules.NextWake(Local(2027, 3, 12, 7, 59)), Local(2027, 3, 12, 8));
    EXPECT_EQ(rules.NextWake(Local(2027, 3, 12, 20)), Local(2027, 3, 13, 0));

    // Two days ahead: a shift told 48 hours before its start.
    ReminderOptions early;
    early.shifts = ShiftReminderMode::Hours;
    early.shiftReminderHours = 48;
    EXPECT_EQ((ReminderRules{GroupA1(), early, {}}.NextDue(Local(2027, 3, 14, 12))), Local(2027, 3, 16, 7));

    // Paydays alone: two weeks on, far past the midnight the program wakes at.
    ReminderOptions paydays;
    paydays.paydays = true;
    const ReminderRules payRules{GroupA1(), paydays, {}};
    EXPECT_EQ(payRules.NextDue(Local(2027, 3, 12, 8)), Local(2027, 3, 26, 8));
    EXPECT_EQ(payRules.NextWake(Local(2027, 3, 12, 8)), Local(2027, 3, 13, 0));

    // A note years ahead is found; nothing to remind of gives nothing.
    ReminderOptions notes;
    notes.notes = true;
    const std::vector<Entry> far = WithIds({testing::Note(Day(2031, 6, 2), "Retire")});
    EXPECT_EQ((ReminderRules{GroupA1(), notes, far}.NextDue(Local(2027, 3, 9, 0))), Local(2031, 6, 1, 20));
    EXPECT_EQ((ReminderRules{GroupA1(), notes, {}}.NextDue(Local(2027, 3, 9, 0))), std::nullopt);
    EXPECT_EQ((ReminderRules{GroupA1(), ReminderOptions{}, m_entries}.NextDue(Local(2027, 3, 9, 0))), std::nullopt);
    UserProfile noGroup;
    ReminderOptions shifts;
    shifts.shifts = ShiftReminderMode::Evening;
    EXPECT_EQ((ReminderRules{noGroup, shifts, {}}.NextDue(Local(2027, 3, 9, 0))), std::nullopt);
    EXPECT_EQ((ReminderRules{noGroup, shifts, {}}.NextWake(Local(2027, 3, 9, 0))), Local(2027, 3, 10, 0));
    // The calendar's last day ends the search.
    EXPECT_EQ(payRules.NextDue(Local(2060, 12, 31, 8)), std::nullopt);
}

TEST(MissedReminders, OnlyThoseStillRelevantOncePerKindAndDayNewestFirst)
{
    ReminderOptions all;
    all.shifts = ShiftReminderMode::Hours;
    all.shiftReminderHours = 48;
    all.trades = all.leave = all.paydays = all.payPeriods = all.notes = true;
    const std::vector<Entry> entries = WithIds({
        testing::Note(March(19), "Bring the cake"),                 // 1
        testing::Note(March(19), "Swap lockers"),                   // 2
        testing::Leave(March(19), LeaveKind::Holiday, 24),          // 3
        testing::Note(March(20), "Vote"),                           // 4
        testing::Leave(March(20), LeaveKind::Vacation, 24),         // 5
        testing::Trade(March(20), Dir::TheyWorkedForMe, "Bob", 24), // 6
        testing::Trade(March(21), Dir::IWorkedForThem, "Ann", 24),  // 7
        testing::Note(March(17), "Long gone"),                      // 8
    });
    const ReminderRules rules{GroupA1(), all, entries};

    // Away for a week, back on the 19th at 23:00: the 19th's shift has started and the
    // 17th is past; of the rest, the six newest kinds and days but the oldest.
    const LocalMoment now = Local(2027, 3, 19, 23);
    EXPECT_EQ(rules.MissedSince(Local(2027, 3, 12, 9), now),
              (std::vector{
                  At(Kind::Note, March(20), Local(2027, 3, 19, 20), 4),
                  At(Kind::Leave, March(20), Local(2027, 3, 19, 20), 5),
                  At(Kind::Trade, March(21), Local(2027, 3, 19, 7), 7),
                  At(Kind::Note, March(19), Local(2027, 3, 18, 20), 2),
                  At(Kind::Leave, March(19), Local(2027, 3, 18, 20), 3),
              }));
    ASSERT_EQ(MaxMissedReminders, 5u); // the trade of the 20th, due the 18th at 07:00, is the one left out

    // A shift that has not started is still worth telling; one that has is not.
    ReminderOptions shifts;
    shifts.shifts = ShiftReminderMode::Evening;
    const ReminderRules shiftRules{GroupA1(), shifts, {}};
    EXPECT_EQ(shiftRules.MissedSince(Local(2027, 3, 17, 12), Local(2027, 3, 18, 6, 59)),
              (std::vector{At(Kind::Shift, March(18), Local(2027, 3, 17, 20))}));
    EXPECT_TRUE(shiftRules.MissedSince(Local(2027, 3, 17, 12), Local(2027, 3, 18, 7)).empty());

    // The span is (lastRun, now]: handled at lastRun, due at now.
    EXPECT_TRUE(shiftRules.MissedSince(Local(2027, 3, 17, 20), Local(2027, 3, 18, 6)).empty());
    EXPECT_EQ(shiftRules.MissedSince(Local(2027, 3, 17, 19, 59), Local(2027, 3, 17, 20)).size(), 1u);
    // A clock put back, or no time away, misses nothing.
    EXPECT_TRUE(shiftRules.MissedSince(Local(2027, 3, 18, 6), Local(2027, 3, 17, 21)).empty());
    EXPECT_TRUE(shiftRules.MissedSince(Local(2027, 3, 18, 6), Local(2027, 3, 18, 6)).empty());
}

// The program's one timer, as the window will run it: it waits for the next wake, shows
// what fell due by then, and never goes back before the last moment it handled.
struct Wake {
    std::int64_t utcMinute;
    std::vector<Reminder> shown;
};

std::vector<Wake> RunTimer(const ReminderRules& rules, const ZoneRules& zone, std::int64_t fromUtc,
                           std::int64_t untilUtc)
{
    std::vector<Wake> wakes;
    std::int64_t nowMs = fromUtc * 60'000;
    LocalMoment handled = LocalMomentAt(fromUtc, zone);
    while (wakes.size() < 100) {
        const LocalMoment wake = rules.NextWake(std::max(LocalMomentAt(nowMs / 60'000, zone), handled));
        nowMs += DelayUntil(wake, nowMs, zone).count();
        if (nowMs >= untilUtc * 60'000)
            break;
        const LocalMoment reached = std::max(LocalMomentAt(nowMs / 60'000, zone), wake);
        wakes.push_back({nowMs / 60'000, rules.DueIn(handled, reached)});
        handled = std::max(handled, reached);
    }
    return wakes;
}

TEST(ReminderTimer, FollowsTheWallClockThroughTheNightsTheClocksChange)
{
    const OneSummerZone eastern = EasternZone2027();
    ReminderOptions notes;
    notes.notes = true;

    // 02:30 does not come on the night the clocks jump: the reminder comes at the jump.
    notes.shiftReminderTime = {2, 30};
    const std::vector<Entry> spring = WithIds({testing::Note(March(15), "Clocks")});
    const std::vector<Wake> springWakes = RunTimer(ReminderRules{GroupA1(), notes, spring}, eastern,
                                                   UtcMinute(2027, 3, 13, 12), UtcMinute(2027, 3, 15, 12));
    ASSERT_EQ(springWakes.size(), 3u); // midnight, the reminder, midnight
    EXPECT_EQ(springWakes[0].utcMinute, UtcMinute(2027, 3, 14, 5));
    EXPECT_TRUE(springWakes[0].shown.empty());
    EXPECT_EQ(springWakes[1].utcMinute, UtcMinute(2027, 3, 14, 7)); // 03:00 on the wall clock
    EXPECT_EQ(springWakes[1].shown, (std::vector{At(Kind::Note, March(15), Local(2027, 3, 14, 2, 30), 1)}));
    EXPECT_EQ(springWakes[2].utcMinute, UtcMinute(2027, 3, 15, 4));

    // 01:30 comes twice on the night the clocks go back: the reminder comes once, the first
    // time, and the timer sleeps through the second.
    notes.shiftReminderTime = {1, 30};
    const std::vector<Entry> fall = WithIds({testing::Note(Day(2027, 11, 8), "Clocks")});
    const std::vector<Wake> fallWakes = RunTimer(ReminderRules{GroupA1(), notes, fall}, eastern,
                                                 UtcMinute(2027, 11, 6, 12), UtcMinute(2027, 11, 8, 12));
    ASSERT_EQ(fallWakes.size(), 3u);
    EXPECT_EQ(fallWakes[0].utcMinute, UtcMinute(2027, 11, 7, 4));
    EXPECT_EQ(fallWakes[1].utcMinute, UtcMinute(2027, 11, 7, 5, 30));
    EXPECT_EQ(fallWakes[1].shown.size(), 1u);
    EXPECT_EQ(fallWakes[2].utcMinute, UtcMinute(2027, 11, 8, 5));
    EXPECT_TRUE(fallWakes[2].shown.empty());

    // Started again during the second 01:30, after running past the first: nothing is
    // missed, and the next wake is the next midnight.
    const ReminderRules fallRules{GroupA1(), notes, fall};
    const LocalMoment secondPass = LocalMomentAt(UtcMinute(2027, 11, 7, 6, 20), eastern);
    EXPECT_TRUE(fallRules.MissedSince(Local(2027, 11, 7, 1, 45), secondPass).empty());
    EXPECT_EQ(fallRules.NextWake(std::max(secondPass, Local(2027, 11, 7, 1, 45))), Local(2027, 11, 8, 0));
}

} // namespace
} // namespace tenvik::records
