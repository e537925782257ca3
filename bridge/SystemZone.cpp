/*
 * Qt's local time and system clock back the zone rules and the current time, asked afresh on each
 * call.
 */
#include "bridge/SystemZone.h"

#include <QDateTime>

namespace tenvik {

int SystemZoneRules::UtcOffsetMinutes(std::int64_t utcMinute) const
{
    constexpr qint64 SecondsPerMinute = 60;
    // Qt gives the offset in seconds, and dividing by 60 truncates towards zero.
    return QDateTime::fromSecsSinceEpoch(utcMinute * SecondsPerMinute, Qt::LocalTime).offsetFromUtc()
        / static_cast<int>(SecondsPerMinute);
}

std::int64_t SystemUtcMilliseconds()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace tenvik
