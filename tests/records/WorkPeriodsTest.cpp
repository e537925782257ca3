#include "records/WorkPeriods.h"

#include "core/DayMarks.h"
#include "core/Payday.h"

#include "RecordsTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

// The fire-protection overtime rule over work periods, worked out by hand from the rule:
// 212 hours in 28 days, the same ratio rounded for 7 to 27 days; hours worked are the
// scheduled shifts less leave plus extra hours, whatever the trades; banked hours earn
// compensatory time at one and a half, up to 480 hours held.
namespace tenvik::records {
namespace {

using testing::Day;

// Hours worked put down as extra hours on the days of a week, at most 24 a day, for a
// member with no group, whose schedule adds nothing.
void AddWeek(std::vector<Entry>& entries, DayNumber weekFirst, int hours)
{
    for (DayNumber day = weekFirst; hours > 0; day += 1) {
        const int today = std::min(hours, 24);
        entries.push_back(testing::Extra(day, ExtraKind::Overtime, ExtraPay::Paid, today));
        hours -= today;
    }
}

TEST(WorkPeriods, TheFederalThresholdFollowsThePeriodsLength)
{
    const std::vector<std::pair<int, int>> cases = {{7, 53}, {14, 106}, {21, 159}, {24, 182}, {27, 204}, {28, 212}};
    for (const auto& [days, hours] : cases)
        EXPECT_EQ(FederalThreshold(days), Hours::Whole(hours)) << days << " days";
}

// 80, 80, 52 and 0 hours in four weeks: nothing owed on a 28-day period (212 hours, just
// the maximum); on 14-day periods the first owes 160 − 106 = 54 hours and the second none.
TEST(WorkPeriods, TheSameWeeksOweNothingIn28DaysAnd54HoursIn14)
{
    const DayNumber first = Day(2026, 1, 4); // a Sunday
    std::vector<Entry> entries;
    const int weeks[] = {80, 80, 52, 0};
    for (int week = 0; week < 4; ++week)
        AddWeek(entries, first + 7 * week, weeks[week]);
    const UserProfile noGroup;

    const auto month = WorkPeriodsBetween(entries, noGroup, Hours::Whole(24), {28, first, {}}, first, first + 27);
    ASSERT_EQ(month.size(), 1u);
    EXPECT_EQ(month[0].HoursWorked(), Hours::Whole(212));
    EXPECT_EQ(month[0].Overtime(), Hours{});

    const auto halves = WorkPeriodsBetween(entries, noGroup, Hours::Whole(24), {14, first, {}}, first, first + 27);
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[0].HoursWorked(), Hours::Whole(160));
    EXPECT_EQ(halves[0].Overtime(), Hours::Whole(54));
    EXPECT_EQ(halves[1].HoursWorked(), Hours::Whole(52));
    EXPECT_EQ(halves[1].Overtime(), Hours{});

    // A contract's lower threshold owes from there.
    const auto contract =
        WorkPeriodsBetween(entries, noGroup, Hours::Whole(24), {28, first, Hours::Whole(182)}, first, first + 27);
    EXPECT_EQ(contract[0].Overtime(), Hours::Whole(30));
}

// A 24-hour member of group A2 over one 27-day period that starts before a year's end and
// crosses a pay-period boundary: the scheduled hours are the duty days the grid paints,
// leave on a duty day comes off, a callback adds, and trades both ways change nothing.
TEST(WorkPeriods, ScheduledHoursLeaveExtraAndTradesOverAYearEnd)
{
    UserProfile profile;
    profile.group = "A2";
    const DayNumber anchor = Day(2026, 12, 20);
    const WorkPeriodRule rule{27, anchor, {}};
    int dutyDays = 0;
    DayNumber dutyDay = 0;
    for (DayNumber day = anchor; day < anchor + 27; day += 1) {
        if (MarksFor(day, profile).onDuty) {
            ++dutyDays;
            dutyDay = dutyDay == 0 ? day : dutyDay;
        }
    }
    ASSERT_GT(dutyDays, 10);
    const std::vector<Entry> entries = {
        testing::Leave(dutyDay, LeaveKind::Vacation, 24),
        testing::Extra(Day(2027, 1, 2), ExtraKind::Callback, ExtraPay::Paid, 4.5),
        testing::Trade(Day(2027, 1, 3), TradeDirection::IWorkedForThem, "Dana", 24),
        testing::Trade(Day(2027, 1, 5), TradeDirection::TheyWorkedForMe, "Dana", 12),
        testing::Note(Day(2027, 1, 6), "not hours"),
    };

    // Asked for January alone, the period that holds its first day comes whole.
    const auto periods =
        WorkPeriodsBetween(entries, profile, Hours::Whole(24), rule, Day(2027, 1, 1), Day(2027, 1, 10));
    ASSERT_EQ(periods.size(), 1u);
    const WorkPeriodTotals& period = periods[0];
    EXPECT_EQ(period.first, anchor);
    EXPECT_EQ(period.last, anchor + 26);
    EXPECT_EQ(period.threshold, Hours::Whole(204));
    EXPECT_EQ(period.scheduled, Hours::Whole(24 * dutyDays));
    EXPECT_EQ(period.leave, Hours::Whole(24));
    EXPECT_EQ(period.extra, Hours{450});
    EXPECT_EQ(period.HoursWorked(), Hours::Whole(24 * (dutyDays - 1)) + Hours{450});
    EXPECT_EQ(period.Overtime(), period.HoursWorked() - Hours::Whole(204));
    // Paid with the first payday on or after its last day.
    const DayNumber payday = OvertimePayday(period.last);
    EXPECT_GE(payday, period.last);
    EXPECT_LT(payday, period.last + PayPeriodLength);
    EXPECT_TRUE(IsPayday(payday));
    EXPECT_EQ(OvertimePayday(payday), payday);
}

TEST(WorkPeriods, NothingIsScheduledBeforeTheScheduleBegins)
{
    UserProfile profile;
    profile.group = "B5";
    const WorkPeriodRule rule{7, Day(2011, 12, 4), {}};
    const auto periods = WorkPeriodsBetween({}, profile, Hours::Whole(24), rule, Day(2011, 12, 4), Day(2012, 1, 28));
    ASSERT_EQ(periods.size(), 8u);
    EXPECT_EQ(periods[0].scheduled, Hours{});
    EXPECT_EQ(periods[5].scheduled, Hours{}); // 8 to 14 January
    EXPECT_GT(periods[6].scheduled, Hours{}); // from 17 January on
    // Periods run back from the anchor as well.
    EXPECT_EQ(WorkPeriodFirstDay(rule, Day(2011, 12, 3)), Day(2011, 11, 27));
}

// The grid marks a work period's first day by the core rule; it must be the first day the
// periods counted here have, and no other, before the anchor as after it.
TEST(WorkPeriods, TheGridsStartMarkIsEachPeriodsFirstDay)
{
    for (int days : {7, 13, 28}) {
        SCOPED_TRACE(days);
        const WorkPeriodRule rule{days, Day(2026, 3, 1), {}};
        const WorkPeriodCycle cycle{days, static_cast<DayNumber>(Day(2026, 3, 1))};
        const auto periods =
            WorkPeriodsBetween({}, UserProfile{}, Hours::Whole(24), rule, Day(2025, 12, 1), Day(2026, 6, 30));
        for (const WorkPeriodTotals& period : periods) {
            EXPECT_TRUE(IsWorkPeriodStart(period.first, cycle)) << period.first;
            for (DayNumber day = period.first + 1; day <= period.last; day += 1)
                EXPECT_FALSE(IsWorkPeriodStart(day, cycle)) << day;
        }
    }
}

// Banked hours earn one and a half each; the bank holds at most 480 hours and what would
// go over is owed in money; compensatory leave draws it down.
TEST(WorkPeriods, TheCompensatoryBankStopsAtItsCap)
{
    const DayNumber first = Day(2026, 3, 1);
    const WorkPeriodRule rule{14, first, {}};
    const std::vector<Entry> entries = {
        testing::Extra(first + 2, ExtraKind::Overtime, ExtraPay::Banked, 10),    // 15 earned
        testing::Extra(first + 3, ExtraKind::Callback, ExtraPay::Paid, 3),       // paid: no bank
        testing::Leave(first + 15, LeaveKind::Compensatory, 24),                 // drawn down
        testing::Extra(first + 16, ExtraKind::Overtime, ExtraPay::Banked, 2.25), // 3.38 earned
    };
    const auto periods =
        WorkPeriodsBetween(entries, UserProfile{}, Hours::Whole(24), rule, first, first + 27, Hours::Whole(470));
    ASSERT_EQ(periods.size(), 2u);
    EXPECT_EQ(periods[0].compEarned, Hours::Whole(10));
    EXPECT_EQ(periods[0].compPaid, Hours::Whole(5));
    EXPECT_EQ(periods[0].compBalance, CompBankCap);
    EXPECT_EQ(periods[1].compTaken, Hours::Whole(24));
    EXPECT_EQ(periods[1].compEarned, Hours{338});
    EXPECT_EQ(periods[1].compPaid, Hours{});
    EXPECT_EQ(periods[1].compBalance, Hours::Whole(456) + Hours{338});
    // Compensatory leave is leave: not time worked.
    EXPECT_EQ(periods[1].HoursWorked(), Hours{225} - Hours::Whole(24));
}

TEST(WorkPeriods, AnOffOrOutOfRangeRuleGivesNoPeriods)
{
    for (const int days : {0, 6, 29})
        EXPECT_TRUE(WorkPeriodsBetween({}, UserProfile{}, Hours::Whole(24), {days, 0, {}}, 40000, 40100).empty());
}

// A paycheck's figures: the overtime of the work periods paid on the pay period's payday
// only, at half or one and a half times the rate, and the paid extra hours at the
// multiplier on top of the normal paycheck; nothing where a rate is missing.
TEST(WorkPeriods, APayPeriodIsPaidTheOvertimeOfItsPaydayAndItsPaidExtraHours)
{
    PayPeriodTotals payPeriod;
    payPeriod.first = Day(2026, 1, 4);
    payPeriod.last = Day(2026, 1, 17);
    payPeriod.extra = Hours::Whole(10);
    payPeriod.extraPaid = Hours::Whole(4); // the other 6 were banked
    const DayNumber payday = OvertimePayday(payPeriod.last);
    ASSERT_TRUE(IsPayday(payday));
    const auto workPeriod = [](DayNumber last, int overtimeHours) {
        WorkPeriodTotals period;
        period.last = last;
        period.threshold = Hours::Whole(100);
        period.extra = Hours::Whole(100 + overtimeHours);
        return period;
    };
    const std::vector<WorkPeriodTotals> work = {
        workPeriod(payday - 14, 7),                        // paid with the payday before
        workPeriod(payday - 3, 10), workPeriod(payday, 2), // ends on the payday: paid on it
        workPeriod(payday + 1, 5),                         // paid with the next
    };
    struct Case {
        const char* name;
        PayRates rates;
        bool workPeriodsOn;
        PayPeriodPay expected;
    };
    const Money rate{3450};
    const auto figures = [](std::optional<Money> overtime, std::optional<Money> gross) {
        PayPeriodPay pay;
        pay.overtimePaid = overtime;
        pay.expectedGross = gross;
        return pay;
    };
    const Case cases[] = {
        // 12 hours × 34.50 × 0.5; 3000 + 207 + 4 × 34.50 × 1.5.
        {"half", {rate, 50, 150, Money{300000}}, true, figures(Money{20700}, Money{300000 + 20700 + 20700})},
        {"time and a half",
         {rate, 150, 150, Money{300000}},
         true,
         figures(Money{62100}, Money{300000 + 62100 + 20700})},
        {"extra at double", {rate, 50, 200, Money{300000}}, true, figures(Money{20700}, Money{300000 + 20700 + 27600})},
        {"no base gross", {rate, 50, 150, {}}, true, figures(Money{20700}, {})},
        {"work periods off", {rate, 50, 150, Money{300000}}, false, figures({}, Money{300000 + 20700})},
        {"no rate", {{}, 50, 150, Money{300000}}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pay =
            PayOfPayPeriods(std::vector<PayPeriodTotals>{payPeriod},
                            c.workPeriodsOn ? work : std::vector<WorkPeriodTotals>{}, c.workPeriodsOn, c.rates);
        ASSERT_EQ(pay.size(), 1u);
        EXPECT_EQ(pay[0], c.expected);
    }
    // Each work period's pay is rounded to the cent by itself: 1 hour × 33.33 × 0.5 is
    // 16.67, and twice that 33.34 rather than 33.33.
    const std::vector<WorkPeriodTotals> halves = {workPeriod(payday - 1, 1), workPeriod(payday, 1)};
    EXPECT_EQ(PayOfPayPeriods(std::vector<PayPeriodTotals>{payPeriod}, halves, true, {Money{3333}, 50, 150, {}})[0]
                  .overtimePaid,
              Money{3334});
}

} // namespace
} // namespace tenvik::records
