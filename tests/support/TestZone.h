#pragma once

#include "core/WallClock.h"

// A zone with one summer: the standard offset, and an hour more from one UTC instant to
// another. Tests pin the clocks' changes with it instead of reading the system's zone.
namespace tenvik::testing {

// Minutes since 1970 UTC of a UTC date and time.
inline std::int64_t UtcMinute(int year, int month, int day, int hour, int minute = 0)
{
    return (static_cast<std::int64_t>(EncodeDate(year, month, day)) - 25569) * MinutesPerDay + hour * 60 + minute;
}

inline LocalMoment Local(int year, int month, int day, int hour, int minute = 0)
{
    return {EncodeDate(year, month, day), hour * 60 + minute};
}

class OneSummerZone final : public ZoneRules {
public:
    OneSummerZone(int standardOffset, std::int64_t summerFrom, std::int64_t summerUntil)
        : m_standard{standardOffset}, m_from{summerFrom}, m_until{summerUntil}
    {
    }
    int UtcOffsetMinutes(std::int64_t utcMinute) const override
    {
        return utcMinute >= m_from && utcMinute < m_until ? m_standard + 60 : m_standard;
    }

private:
    int m_standard;
    std::int64_t m_from;
    std::int64_t m_until;
};

// UTC-5, an hour more from 14 March 2027 02:00 to 7 November 2027 02:00 on the wall clock.
inline OneSummerZone EasternZone2027()
{
    return {-300, UtcMinute(2027, 3, 14, 7), UtcMinute(2027, 11, 7, 6)};
}

} // namespace tenvik::testing
