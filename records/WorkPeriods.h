#pragma once

#include "core/Decimal.h"
#include "core/Profile.h"
#include "records/Entry.h"
#include "records/Summary.h"

#include <optional>
#include <span>
#include <vector>

// Hours worked per work period, the overtime a long period owes, and the bank of
// compensatory time, as pure functions of the entries and the schedule rules. A work
// period is the employer's fixed run of 7 to 28 days, not tied to the pay periods. The
// figures are a check the member makes against a pay stub, not payroll's word.
namespace tenvik::records {

inline constexpr int MinWorkPeriodDays = 7;
inline constexpr int MaxWorkPeriodDays = 28;
// Fire protection: 212 hours in 28 days, and the same ratio for shorter periods.
inline constexpr int FederalHoursPer28Days = 212;
// The most compensatory time a fire-protection member may hold; more must be paid.
inline constexpr Hours CompBankCap = Hours::Whole(480);

// round(212 × days ÷ 28) whole hours: 53 for 7 days, 106 for 14, 204 for 27.
Hours FederalThreshold(int days);

struct WorkPeriodRule {
    int days = 0;                   // 7 … 28
    DayNumber anchor = 0;           // the first day of any one work period
    std::optional<Hours> threshold; // a contract's own; the federal figure when absent
    Hours ThresholdHours() const { return threshold ? *threshold : FederalThreshold(days); }
};

struct WorkPeriodTotals {
    DayNumber first = 0; // its first and last day
    DayNumber last = 0;
    Hours threshold;
    Hours scheduled; // the user's duty days by the rotation, own RDOs excluded, × the shift length
    Hours leave;     // leave is not time worked
    Hours extra;     // overtime and callbacks, paid or banked
    // Trades leave the hours worked as they are: the shift a colleague covered counts
    // for the member, the one the member worked for a colleague does not.
    Hours HoursWorked() const { return scheduled - leave + extra; }
    Hours Overtime() const { return HoursWorked() > threshold ? HoursWorked() - threshold : Hours{}; }
    Hours compEarned;  // 1.5 hours for each hour banked, up to the cap
    Hours compTaken;   // compensatory leave drawn from the bank
    Hours compPaid;    // earned beyond the cap: owed in money
    Hours compBalance; // the bank at the period's end
    friend bool operator==(const WorkPeriodTotals&, const WorkPeriodTotals&) = default;
};

// Every work period that has a day from first to last, whole and in order. The bank of
// compensatory time runs from openingBank at the start of the first period listed.
std::vector<WorkPeriodTotals> WorkPeriodsBetween(std::span<const Entry> entries, const UserProfile& profile,
                                                 Hours shiftLength, const WorkPeriodRule& rule, DayNumber first,
                                                 DayNumber last, Hours openingBank = {});

// The first day of the work period that holds day.
DayNumber WorkPeriodFirstDay(const WorkPeriodRule& rule, DayNumber day);

// The first payday on or after a work period's last day, when its overtime is paid.
DayNumber OvertimePayday(DayNumber periodLast);

// What the user is paid at, as the settings hold it; each amount absent until set.
struct PayRates {
    std::optional<Money> hourlyRate;
    std::int64_t overtimePremium = 50;  // hundredths of the rate each overtime hour adds: 50 or 150
    std::int64_t extraMultiplier = 150; // hundredths of the rate each paid extra hour earns
    std::optional<Money> baseGross;     // one normal paycheck
};

// What one pay period's paycheck should hold, where the rates allow a figure.
struct PayPeriodPay {
    // The overtime of the work periods paid on this period's payday; absent without an
    // hourly rate or without work periods.
    std::optional<Money> overtimePaid;
    // The normal paycheck, the overtime and the paid extra hours of the period at the
    // multiplier; absent without both a base gross and an hourly rate.
    std::optional<Money> expectedGross;
    // The gross and the overtime line of the pay stub the user recorded on the payday.
    std::optional<Money> payStub;
    std::optional<Money> stubOvertime;

    // The stub less the expected gross, where there are both: negative when the paycheck
    // came short.
    std::optional<Money> Difference() const;
    // The stub differs from the expected gross by more than a cent either way: a cent is
    // what rounding each line of a stub can leave.
    bool Differs() const;
    friend bool operator==(const PayPeriodPay&, const PayPeriodPay&) = default;
};

// The pay stub recorded on a day, or nothing.
const Entry* PayStubOn(DayNumber day, std::span<const Entry> entries);

// One figure per pay period, in their order. A pay period's payday is the first on or
// after its last day; the overtime of every work period whose OvertimePayday is that day
// is paid with it. workPeriods must cover every work period that can be paid on those
// paydays; empty when work periods are off.
std::vector<PayPeriodPay> PayOfPayPeriods(std::span<const PayPeriodTotals> payPeriods,
                                          std::span<const WorkPeriodTotals> workPeriods, bool workPeriodsOn,
                                          const PayRates& rates);

} // namespace tenvik::records
