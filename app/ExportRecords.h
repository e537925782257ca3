#pragma once

#include "core/Profile.h"
#include "export/CalendarEvents.h"
#include "export/CommandLine.h"
#include "pay/WorkPay.h"
#include "records/EntriesCsv.h"
#include "records/EntryStore.h"
#include "records/WorkPeriods.h"
#include "settings/Settings.h"
#include "translations/EntryEventWords.h"

#include <QString>

#include <span>
#include <vector>

// What tenvik-export makes of the user's records (the entries as calendar events are in
// translations/EntryEventWords.h, shared with the window, and their pay in pay/WorkPay.h):
// the pay and work periods a CSV covers, and the words of a refused import.
namespace tenvik {

// The pay periods of the year asked for, or, when --from or --to chose days, every pay
// period that has a day among them, each once and whole.
std::vector<records::PayPeriodTotals> PayPeriodsFor(const WriteRequest& request,
                                                    std::span<const records::Entry> entries, const UserProfile& profile,
                                                    records::Hours shiftLength);

// Every work period that has a day in the year asked for, or among the days --from to --to,
// whole. The bank of compensatory time runs from the first entry on, so that each period's
// balance is the same whatever days are asked for.
std::vector<records::WorkPeriodTotals> WorkPeriodsFor(const WriteRequest& request,
                                                      std::span<const records::Entry> entries,
                                                      const UserProfile& profile, records::Hours shiftLength,
                                                      const records::WorkPeriodRule& rule);

// "line 4, column hours: the hours are outside 0 to 48", and why an import was refused.
QString CsvProblemText(const records::CsvProblem& problem);

} // namespace tenvik
