/*
 * Works out summary figures from a span of entries and the profile, keeping no state between
 * calls. PayPeriodsOfYear and PayPeriodPaidOn both go through PayPeriodsBetween, which first lays
 * out the 14-day periods with their scheduled hours and then drops each entry into one by its day
 * offset. Leave balances instead count pay-period starts arithmetically with
 * PayPeriodStartsBetween.
 */
#include "records/Summary.h"

#include "core/DayMarks.h"
#include "core/Payday.h"

#include <algorithm>
#include <map>

namespace tenvik::records {
namespace {

DayNumber FirstDayOf(int year)
{
    return EncodeDate(year, 1, 1);
}

DayNumber LastDayOf(int year)
{
    return EncodeDate(year, 12, 31);
}

// Hours seen from the user's side: positive when the user worked for the colleague, negative when
// the colleague worked for the user.
Hours SignedTradeHours(const Entry& trade)
{
    return trade.direction == TradeDirection::IWorkedForThem ? trade.hours : -trade.hours;
}

// The number of pay periods that begin on the days first to last.
int PayPeriodStartsBetween(DayNumber first, DayNumber last, DayNumber payPeriodStart)
{
    first = std::max(first, payPeriodStart);
    if (last < first)
        return 0;
    // Starts fall on payPeriodStart + 14k; count the k with first <= start <= last.
    const auto startsUpTo = [&](DayNumber day) -> std::int64_t {
        // Example: payPeriodStart 100, first 100, last 127: startsUpTo(127) = 27 / 14 + 1 = 2 and
        // startsUpTo(99) = 0, so two starts, days 100 and 114.
        return day < payPeriodStart ? 0 : DaysFrom(payPeriodStart, day) / PayPeriodLength + 1;
    };
    return static_cast<int>(startsUpTo(last) - startsUpTo(first - 1));
}

} // namespace

std::vector<ColleagueBalance> TradeBalances(std::span<const Entry> entries)
{
    // A first pass, so each trade's paid-back hours are known whatever order the entries come in;
    // several paybacks of one trade add up.
    std::map<std::int64_t, Hours> settled; // hours paid back, by the trade they settle
    for (const Entry& entry : entries) {
        if (entry.kind == EntryKind::Trade && entry.paysBack)
            settled[*entry.paysBack] += entry.hours;
    }
    std::map<std::string, ColleagueBalance> byName;
    for (const Entry& entry : entries) {
        if (entry.kind != EntryKind::Trade)
            continue;
        ColleagueBalance& balance = byName[entry.colleague];
        balance.colleague = entry.colleague;
        // Every trade adds its signed hours, paybacks included, so a payback worked in the other
        // direction cancels the trade it settles.
        balance.owedToMe += SignedTradeHours(entry);
        const auto paid = settled.find(entry.id);
        // A trade stays open unless it is a payback itself or its paybacks total at least its
        // hours; a partly repaid trade is listed with its full hours.
        if (!entry.paysBack && (paid == settled.end() || paid->second < entry.hours))
            balance.openTrades.push_back(entry);
    }
    std::vector<ColleagueBalance> balances;
    for (auto& [name, balance] : byName) {
        std::stable_sort(balance.openTrades.begin(), balance.openTrades.end(),
                         [](const Entry& a, const Entry& b) { return a.day < b.day; });
        balances.push_back(std::move(balance));
    }
    return balances;
}

LeaveByKind LeaveTakenIn(std::span<const Entry> entries, int year)
{
    LeaveByKind taken{};
    const DayNumber first = FirstDayOf(year);
    const DayNumber last = LastDayOf(year);
    for (const Entry& entry : entries) {
        if (entry.kind == EntryKind::Leave && entry.day >= first && entry.day <= last)
            taken[static_cast<std::size_t>(entry.leave)] += entry.hours;
    }
    return taken;
}

LeaveBalance LeaveBalanceOf(std::span<const Entry> entries, LeaveKind kind, const LeaveAccount& account, int year,
                            DayNumber today, const UserProfile& profile)
{
    const DayNumber first = FirstDayOf(year);
    const DayNumber last = LastDayOf(year);
    const DayNumber payPeriodStart = profile.payPeriodStart;
    const auto balanceOn = [&](DayNumber day) {
        // A day before the year gives the starting balance alone; a day after it is clamped to 31
        // December, giving the year-end figure.
        Hours balance = account.startingBalance;
        if (day < first)
            return balance;
        day = std::min(day, last);
        // Accrual counts only starts from 1 January on; a period begun the year before adds
        // nothing. Example: balance 10, accrual 5, two starts by the day: 20 before leave.
        balance += account.accrualPerPayPeriod * PayPeriodStartsBetween(first, day, payPeriodStart);
        for (const Entry& entry : entries) {
            if (entry.day < first || entry.day > day)
                continue;
            // Leave of the asked kind is deducted; banked extra hours add to compensatory time at
            // their recorded hours.
            if (entry.kind == EntryKind::Leave && entry.leave == kind)
                balance -= entry.hours;
            else if (kind == LeaveKind::Compensatory && entry.kind == EntryKind::Extra && entry.pay == ExtraPay::Banked)
                balance += entry.hours;
        }
        return balance;
    };
    return {balanceOn(today), balanceOn(last)};
}

std::vector<PayPeriodTotals> PayPeriodsOfYear(std::span<const Entry> entries, const UserProfile& profile,
                                              Hours shiftLength, int year)
{
    return PayPeriodsBetween(entries, profile, shiftLength, FirstDayOf(year), LastDayOf(year));
}

std::optional<PayPeriodTotals> PayPeriodPaidOn(DayNumber payday, std::span<const Entry> entries,
                                               const UserProfile& profile, Hours shiftLength)
{
    if (!IsPayday(payday))
        return std::nullopt;
    // Paydays and pay periods both come every 14 days: the period paid is the one whose
    // last day is among the 14 days up to the payday.
    const DayNumber lastDayFrom = payday - PayPeriodLength + 1;
    // At most one of these contiguous periods ends in the window. Example: payPeriodStart 100,
    // payday 130: the window is 117 to 130, periods 114 to 127 and 128 to 141 come back, and only
    // the first ends inside it.
    for (PayPeriodTotals& period : PayPeriodsBetween(entries, profile, shiftLength, lastDayFrom, payday)) {
        if (period.last >= lastDayFrom && period.last <= payday)
            return period;
    }
    return std::nullopt;
}

std::vector<PayPeriodTotals> PayPeriodsBetween(std::span<const Entry> entries, const UserProfile& profile,
                                               Hours shiftLength, DayNumber first, DayNumber last)
{
    const DayNumber payPeriodStart = profile.payPeriodStart;
    if (last < payPeriodStart || last < first)
        return {};
    // The period that holds the first day (or the very first period), then on.
    const DayNumber from = std::max(first, payPeriodStart);
    // Steps back by the day's offset within its period. Example: payPeriodStart 100, from 120:
    // offset 20 % 14 = 6, so the period begins on day 114.
    DayNumber periodFirst = from - DayFromWhole(DaysFrom(payPeriodStart, from) % PayPeriodLength);

    std::vector<PayPeriodTotals> periods;
    for (; periodFirst <= last; periodFirst += PayPeriodLength) {
        PayPeriodTotals period;
        period.first = periodFirst;
        period.last = periodFirst + PayPeriodLength - 1;
        period.number = PayPeriodNumber(periodFirst, profile.payPeriodStart);
        // The duty days as the grid paints them: the user's platoon, not on an own RDO.
        for (DayNumber day = period.first; day <= period.last; day += 1) {
            if (MarksFor(day, profile).onDuty)
                period.scheduled += shiftLength;
        }
        periods.push_back(period);
    }
    // Periods are contiguous, so an entry's index is its offset from spanFirst divided by the
    // length: day 130 from 114 gives 16 / 14 = 1, the second period.
    const DayNumber spanFirst = periods.front().first;
    for (const Entry& entry : entries) {
        if (entry.day < spanFirst || entry.day > periods.back().last)
            continue;
        PayPeriodTotals& period = periods[static_cast<std::size_t>(DaysFrom(spanFirst, entry.day) / PayPeriodLength)];
        switch (entry.kind) {
        case EntryKind::Trade:
            (entry.direction == TradeDirection::IWorkedForThem ? period.tradesIn : period.tradesOut) += entry.hours;
            break;
        case EntryKind::Leave:
            period.leave += entry.hours;
            break;
        case EntryKind::Extra:
            period.extra += entry.hours;
            if (entry.pay == ExtraPay::Paid)
                period.extraPaid += entry.hours;
            break;
        case EntryKind::Note:
        case EntryKind::PayStub:
            break;
        }
    }
    return periods;
}

} // namespace tenvik::records
