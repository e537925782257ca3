#pragma once

#include "core/WallClock.h"

#include <cstdint>

// The zone the system's clock is set to, as the reminders' timer asks it (core/WallClock.h).
namespace tenvik {

// Asks the C library's local time each time, so that a zone changed while the program runs
// (a laptop taken across a border, TZ in the environment) counts from the next timer on.
class SystemZoneRules final : public ZoneRules {
public:
    int UtcOffsetMinutes(std::int64_t utcMinute) const override;
};

// Milliseconds since 1970 UTC, the system clock.
std::int64_t SystemUtcMilliseconds();

} // namespace tenvik
