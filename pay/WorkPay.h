#pragma once

#include "core/Profile.h"
#include "records/Entry.h"
#include "records/Summary.h"
#include "records/WorkPeriods.h"
#include "settings/Settings.h"

#include <optional>
#include <span>
#include <vector>

// The work periods and the pay of the user's records by the rules the settings hold, asked
// the same way by tenvik-export and by the window so that the two never disagree.
namespace tenvik {

// The work-period rule the settings give; with work periods off its days are 0. A period
// starts with a pay period unless the settings name a start of their own.
records::WorkPeriodRule WorkPeriodRuleOf(const WorkPaySettings& settings, const UserProfile& profile);

// The pay rates as the settings hold them, each amount absent until set.
records::PayRates PayRatesOf(const WorkPaySettings& settings);

// Every work period that has a day from first to last, whole. The bank of compensatory
// time runs from the first entry on, so that each period's balance is the same whatever
// days are asked for.
std::vector<records::WorkPeriodTotals> WorkPeriodsOverlapping(std::span<const records::Entry> entries,
                                                              const UserProfile& profile, records::Hours shiftLength,
                                                              const records::WorkPeriodRule& rule, DayNumber first,
                                                              DayNumber last);

// The money each pay period's paycheck should hold by the settings: the overtime paid on
// its payday and the expected gross, where the settings give the rates, beside the pay
// stub the entries hold on that payday. entries must reach from PayLookBack days before
// the first period's payday to the last period's payday.
std::vector<records::PayPeriodPay> PayFor(std::span<const records::PayPeriodTotals> periods,
                                          std::span<const records::Entry> entries, const UserProfile& profile,
                                          records::Hours shiftLength, const WorkPaySettings& settings);

// How far before a payday the entries its paycheck depends on reach: the work periods
// paid with it end in the 14 days up to it, and each lasts at most 28 days.
inline constexpr int PayLookBack = PayPeriodLength + records::MaxWorkPeriodDays;

// The paycheck of a payday as PayFor figures it for the pay period it pays; nothing on a
// day that is no payday or that pays no period. entries must reach PayLookBack days back.
std::optional<records::PayPeriodPay> PayOnPayday(DayNumber payday, std::span<const records::Entry> entries,
                                                 const UserProfile& profile, records::Hours shiftLength,
                                                 const WorkPaySettings& settings);

} // namespace tenvik
