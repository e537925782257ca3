#include "core/WallClock.h"

#include <algorithm>

namespace tenvik {
namespace {

constexpr std::int64_t UnixEpochDay = 25569; // 1 January 1970
constexpr std::int64_t UnixEpochMinutes = UnixEpochDay * MinutesPerDay;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The wall clock at an instant, in the minutes of LocalMoment::Minutes.
std::int64_t LocalMinutesAt(std::int64_t utcMinute, const ZoneRules& zone)
{
    return utcMinute + zone.UtcOffsetMinutes(utcMinute) + UnixEpochMinutes;
}

} // namespace

std::optional<TimeOfDay> ParseTimeOfDay(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon != 1 && colon != 2)
        return std::nullopt;
    if (text.size() != colon + 3)
        return std::nullopt;
    if (!std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon), IsDigit)
        || !IsDigit(text[colon + 1]) || !IsDigit(text[colon + 2]))
        return std::nullopt;
    int hour = 0;
    for (std::size_t i = 0; i < colon; ++i)
        hour = hour * 10 + (text[i] - '0');
    const int minute = (text[colon + 1] - '0') * 10 + (text[colon + 2] - '0');
    if (hour > 23 || minute > 59)
        return std::nullopt;
    return TimeOfDay{hour, minute};
}

std::string FormatTimeOfDay(TimeOfDay time)
{
    const auto twoDigits = [](int value) {
        return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    };
    return twoDigits(time.hour) + ":" + twoDigits(time.minute);
}

LocalMoment LocalMoment::FromMinutes(std::int64_t minutes)
{
    // Floor division: a moment before day 0 still has its minute within the day.
    std::int64_t day = minutes / MinutesPerDay;
    std::int64_t minute = minutes % MinutesPerDay;
    if (minute < 0) {
        minute += MinutesPerDay;
        --day;
    }
    return {DayFromWhole(day), static_cast<int>(minute)};
}

LocalMoment MomentOf(const ClockReading& reading)
{
    return {EncodeDate(reading.date), reading.hour * 60 + reading.minute};
}

std::int64_t UtcMinuteOf(LocalMoment local, const ZoneRules& zone)
{
    const std::int64_t wanted = local.Minutes();
    const std::int64_t localSinceEpoch = wanted - UnixEpochMinutes;
    // The offsets in force well before and well after the moment (two days either way
    // is beyond any offset), and so the one or two instants the wall clock could read it.
    constexpr std::int64_t Probe = 2 * MinutesPerDay;
    const std::int64_t before = localSinceEpoch - zone.UtcOffsetMinutes(localSinceEpoch - Probe);
    const std::int64_t after = localSinceEpoch - zone.UtcOffsetMinutes(localSinceEpoch + Probe);
    std::int64_t low = std::min(before, after);
    std::int64_t high = std::max(before, after);
    // The earlier instant reads the moment unless the clocks jumped over it or changed
    // on another day; either way the wall clock only climbs from there to the later
    // instant, and the first instant it reads the moment or later is the answer.
    if (LocalMinutesAt(low, zone) == wanted)
        return low;
    while (low + 1 < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (LocalMinutesAt(middle, zone) >= wanted)
            high = middle;
        else
            low = middle;
    }
    return high;
}

LocalMoment LocalMomentAt(std::int64_t utcMinute, const ZoneRules& zone)
{
    return LocalMoment::FromMinutes(LocalMinutesAt(utcMinute, zone));
}

std::chrono::milliseconds DelayUntil(LocalMoment due, std::int64_t nowUtcMilliseconds, const ZoneRules& zone)
{
    const std::int64_t dueMilliseconds = UtcMinuteOf(due, zone) * 60 * 1000;
    return std::chrono::milliseconds{std::max<std::int64_t>(0, dueMilliseconds - nowUtcMilliseconds)};
}

} // namespace tenvik
