#pragma once

#include "records/WorkPeriods.h"

#include <map>

namespace tenvik {

// The paycheck of each payday that holds a pay stub, by its whole day number: the stub and
// what the settings expect.
using PayStubChecks = std::map<int, records::PayPeriodPay>;

} // namespace tenvik
