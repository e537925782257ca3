#pragma once

#include "core/DayNumber.h"
#include "records/WorkPeriods.h"

#include <map>

namespace tenvik {

// The paycheck of each payday that holds a pay stub, by its day: the stub and what the
// settings expect.
using PayStubChecks = std::map<DayNumber, records::PayPeriodPay>;

} // namespace tenvik
