/*
 * Lays out work periods of rule.days days from rule.anchor, fills in scheduled hours from the duty
 * marks and adds leave and extra entries, then runs the compensatory bank through the periods in
 * order against the cap. PayOfPayPeriods joins each pay period to the work periods whose overtime
 * falls on its payday and prices overtime and expected gross from the rates.
 */
#include "records/WorkPeriods.h"

#include "core/DayMarks.h"
#include "core/Payday.h"

#include <algorithm>
#include <cmath>

namespace tenvik::records {
namespace {

// Floor division: work periods run back from the anchor as well as forward.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    // C++ division truncates toward zero, so one is taken off when a remainder exists and the
    // signs differ: -3 / 7 gives 0, less 1, so -1.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// One and a half times, to the nearest hundredth, halves up.
Hours TimeAndAHalf(Hours hours)
{
    // Hours hold hundredths; adding 1 before halving rounds a half up. Example: 1.01 h is 101,
    // (303 + 1) / 2 = 152, so 1.52 h.
    return Hours{(hours.hundredths * 3 + 1) / 2};
}

} // namespace

// Example: 27 days gives (5724 + 14) / 28 = 204.
Hours FederalThreshold(int days)
{
    // Whole hours, the nearest to 212 × days ÷ 28; exact halves do not occur for 7 … 28.
    return Hours::Whole((FederalHoursPer28Days * days + MaxWorkPeriodDays / 2) / MaxWorkPeriodDays);
}

DayNumber WorkPeriodFirstDay(const WorkPeriodRule& rule, DayNumber day)
{
    // Floor division places days before the anchor in earlier periods. Example: 14-day rule
    // anchored at day 100, day 95: -5 floors to period -1, first day 86.
    return rule.anchor + DayFromWhole(FloorDiv(DaysFrom(rule.anchor, day), rule.days) * rule.days);
}

std::vector<WorkPeriodTotals> WorkPeriodsBetween(std::span<const Entry> entries, const UserProfile& profile,
                                                 Hours shiftLength, const WorkPeriodRule& rule, DayNumber first,
                                                 DayNumber last, Hours openingBank)
{
    std::vector<WorkPeriodTotals> periods;
    // The empty result also guards front() below and the division by rule.days.
    if (rule.days < MinWorkPeriodDays || rule.days > MaxWorkPeriodDays || last < first)
        return periods;
    for (DayNumber periodFirst = WorkPeriodFirstDay(rule, first); periodFirst <= last; periodFirst += rule.days) {
        WorkPeriodTotals period;
        period.first = periodFirst;
        period.last = periodFirst + rule.days - 1;
        period.threshold = rule.ThresholdHours();
        // The duty days as the grid paints them: the user's platoon, not on an own RDO,
        // nothing before the schedule begins.
        for (DayNumber day = period.first; day <= period.last; day += 1) {
            if (MarksFor(day, profile).onDuty)
                period.scheduled += shiftLength;
        }
        periods.push_back(period);
    }

    const DayNumber spanFirst = periods.front().first;
    // Banked hours are held per period and turned into comp time only in the later pass, since
    // what fits under the cap depends on the running bank.
    std::vector<Hours> bankedIn(periods.size());
    for (const Entry& entry : entries) {
        if (entry.day < spanFirst || entry.day > periods.back().last)
            continue;
        const auto index = static_cast<std::size_t>(DaysFrom(spanFirst, entry.day) / rule.days);
        WorkPeriodTotals& period = periods[index];
        switch (entry.kind) {
        case EntryKind::Leave:
            period.leave += entry.hours;
            if (entry.leave == LeaveKind::Compensatory)
                period.compTaken += entry.hours;
            break;
        case EntryKind::Extra:
            period.extra += entry.hours;
            if (entry.pay == ExtraPay::Banked)
                bankedIn[index] += entry.hours;
            break;
        case EntryKind::Trade:
        case EntryKind::Note:
        case EntryKind::PayStub:
            break;
        }
    }

    // Within a period the leave drawn comes off before earning, so it makes room under the cap.
    // Example: bank 470, nothing taken, 10 h banked: earned 15, room 10, compEarned 10, compPaid
    // 5, balance 480.
    Hours bank = openingBank;
    for (std::size_t i = 0; i < periods.size(); ++i) {
        WorkPeriodTotals& period = periods[i];
        bank -= period.compTaken;
        const Hours earned = TimeAndAHalf(bankedIn[i]);
        const Hours room = std::max(CompBankCap - bank, Hours{});
        period.compEarned = std::min(earned, room);
        period.compPaid = earned - period.compEarned;
        bank += period.compEarned;
        period.compBalance = bank;
    }
    return periods;
}

std::vector<PayPeriodPay> PayOfPayPeriods(std::span<const PayPeriodTotals> payPeriods,
                                          std::span<const WorkPeriodTotals> workPeriods, bool workPeriodsOn,
                                          const PayRates& rates)
{
    std::vector<PayPeriodPay> pay;
    for (const PayPeriodTotals& period : payPeriods) {
        PayPeriodPay figures;
        if (rates.hourlyRate) {
            // Every work period whose overtime payday matches this pay period's payday adds its
            // overtime; with no work periods the sum stays zero.
            const DayNumber payday = OvertimePayday(period.last);
            Money overtime;
            for (const WorkPeriodTotals& work : workPeriods) {
                // Rounded per work period, as each is its own line on a pay stub.
                if (OvertimePayday(work.last) == payday)
                    overtime = overtime
                        + TimesHundredths(TimesHundredths(*rates.hourlyRate, work.Overtime().hundredths),
                                          rates.overtimePremium);
            }
            // Overtime enters expectedGross whenever the rates allow, but is reported on its own
            // only when work periods are on.
            if (workPeriodsOn)
                figures.overtimePaid = overtime;
            if (rates.baseGross) {
                const Money extra = TimesHundredths(TimesHundredths(*rates.hourlyRate, period.extraPaid.hundredths),
                                                    rates.extraMultiplier);
                figures.expectedGross = *rates.baseGross + overtime + extra;
            }
        }
        pay.push_back(figures);
    }
    return pay;
}

std::optional<Money> PayPeriodPay::Difference() const
{
    if (!payStub || !expectedGross)
        return std::nullopt;
    return *payStub - *expectedGross;
}

bool PayPeriodPay::Differs() const
{
    const auto difference = Difference();
    return difference && (difference->cents > 1 || difference->cents < -1);
}

const Entry* PayStubOn(DayNumber day, std::span<const Entry> entries)
{
    // Returns the first stub on the day; the pointer lasts only as long as the span's storage.
    const auto stub = std::find_if(entries.begin(), entries.end(), [day](const Entry& entry) {
        return entry.day == day && entry.kind == EntryKind::PayStub;
    });
    return stub == entries.end() ? nullptr : &*stub;
}

DayNumber OvertimePayday(DayNumber periodLast)
{
    DayNumber day = periodLast;
    // Returns periodLast itself when it is a payday; otherwise scans forward a day at a time.
    while (!IsPayday(day))
        day += 1;
    return day;
}

} // namespace tenvik::records
