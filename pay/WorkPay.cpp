/*
 * Turns the saved work and pay settings into the rule and rate types of records and runs the
 * records' work-period and pay calculations with them. WorkPeriodRuleOf and PayRatesOf do the
 * conversion. WorkPeriodsOverlapping widens the start of the calculation to the earliest entry so
 * that the comp-time bank is the same for any range asked, then drops periods that end too early.
 * PayFor works out the work periods its paydays cover when periods are on, gets the pay of each
 * pay period, and puts beside it any pay stub recorded on that period's payday. PayOnPayday is
 * PayFor for the single period a payday pays.
 */
#include "pay/WorkPay.h"

#include <algorithm>

namespace tenvik {

using records::Entry;

// Keeps the settings' limits on period length equal to those of records, so any length the
// settings accept is one records accepts.
static_assert(MinWorkPeriodDaysSetting == records::MinWorkPeriodDays
              && MaxWorkPeriodDaysSetting == records::MaxWorkPeriodDays);

records::WorkPeriodRule WorkPeriodRuleOf(const WorkPaySettings& settings, const UserProfile& profile)
{
    records::WorkPeriodRule rule;
    const WorkPeriodCycle cycle = settings.Cycle(profile.payPeriodStart);
    rule.days = cycle.days;
    rule.anchor = cycle.anchor;
    // Without a saved threshold the rule keeps its default; a saved one is passed to
    // records::Hours as its stored hundredths.
    if (settings.thresholdHundredths)
        rule.threshold = records::Hours{static_cast<int>(*settings.thresholdHundredths)};
    return rule;
}

records::PayRates PayRatesOf(const WorkPaySettings& settings)
{
    records::PayRates rates;
    rates.hourlyRate = settings.hourlyRate;
    // Time-and-a-half gives 150, any other premium 50.
    rates.overtimePremium = settings.Premium() == OvertimePremium::TimeAndAHalf ? 150 : 50;
    rates.extraMultiplier = settings.ExtraPayMultiplier();
    rates.baseGross = settings.baseGross;
    return rates;
}

std::vector<records::WorkPeriodTotals> WorkPeriodsOverlapping(std::span<const Entry> entries,
                                                              const UserProfile& profile, records::Hours shiftLength,
                                                              const records::WorkPeriodRule& rule, DayNumber first,
                                                              DayNumber last)
{
    // Starts at the earlier of first and the earliest entry. For example, with first at day 200
    // and entries from day 120, periods are worked out from 120 and the earlier ones are removed
    // below.
    DayNumber bankFrom = first;
    for (const Entry& entry : entries)
        bankFrom = std::min(bankFrom, entry.day);
    std::vector<records::WorkPeriodTotals> periods =
        records::WorkPeriodsBetween(entries, profile, shiftLength, rule, bankFrom, last);
    // Only periods that end before first go; one that starts before first but reaches it is kept
    // whole.
    std::erase_if(periods, [first](const records::WorkPeriodTotals& period) { return period.last < first; });
    return periods;
}

std::vector<records::PayPeriodPay> PayFor(std::span<const records::PayPeriodTotals> periods,
                                          std::span<const Entry> entries, const UserProfile& profile,
                                          records::Hours shiftLength, const WorkPaySettings& settings)
{
    // No pay periods means no work to compute and an empty result.
    if (periods.empty())
        return {};
    std::vector<records::WorkPeriodTotals> work;
    // With work periods off, work stays empty.
    if (settings.PeriodsOn()) {
        // Every work period paid on one of these paydays ends from the first period's first
        // day to the last one's payday.
        work = records::WorkPeriodsBetween(entries, profile, shiftLength, WorkPeriodRuleOf(settings, profile),
                                           periods.front().first, records::OvertimePayday(periods.back().last));
    }
    std::vector<records::PayPeriodPay> pay =
        records::PayOfPayPeriods(periods, work, settings.PeriodsOn(), PayRatesOf(settings));
    // Each result is paired with its period by index. A stub's gross and overtime are set only
    // when an entry holds a stub on that period's overtime payday.
    for (std::size_t i = 0; i < periods.size(); ++i) {
        if (const Entry* stub = records::PayStubOn(records::OvertimePayday(periods[i].last), entries)) {
            pay[i].payStub = stub->stubGross;
            pay[i].stubOvertime = stub->stubOvertime;
        }
    }
    return pay;
}

std::optional<records::PayPeriodPay> PayOnPayday(DayNumber payday, std::span<const Entry> entries,
                                                 const UserProfile& profile, records::Hours shiftLength,
                                                 const WorkPaySettings& settings)
{
    const auto period = records::PayPeriodPaidOn(payday, entries, profile, shiftLength);
    // A day that pays no period gives nothing.
    if (!period)
        return std::nullopt;
    // The one period is passed as a one-element span, and front() is its pay.
    return PayFor(std::span(&*period, 1), entries, profile, shiftLength, settings).front();
}

} // namespace tenvik
