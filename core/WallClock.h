#pragma once

#include "core/Clock.h"
#include "core/DayNumber.h"

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Moments of the local wall clock, and the one step that turns such a moment into a wait
// of real time. Reminders are planned on the wall clock alone (a civil day and a minute
// of it), so that a daylight-saving change or a new time zone never moves one: only the
// last step asks the zone's rules, and asks them again each time a timer is set.
namespace tenvik {

inline constexpr int MinutesPerDay = 24 * 60;

// A time of day to the minute, as the settings file spells it: "07:00", "20:00".
struct TimeOfDay {
    int hour = 0;   // 0 to 23
    int minute = 0; // 0 to 59

    constexpr int Minutes() const { return hour * 60 + minute; }
    friend constexpr auto operator<=>(const TimeOfDay&, const TimeOfDay&) = default;
};

// "H:MM" or "HH:MM" from 0:00 to 23:59; nothing for any other text.
std::optional<TimeOfDay> ParseTimeOfDay(std::string_view text);
// Always "HH:MM".
std::string FormatTimeOfDay(TimeOfDay time);

// A moment of the local wall clock: a whole day number and the minute of that day. Two
// moments compare as the wall clock reads them, whatever the zone did in between.
struct LocalMoment {
    DayNumber day = 0; // a whole day number
    int minute = 0;    // 0 to MinutesPerDay - 1

    // Minutes since day 0's midnight; the order of moments.
    std::int64_t Minutes() const { return WholeDay(day) * MinutesPerDay + minute; }
    static LocalMoment FromMinutes(std::int64_t minutes);
    friend constexpr auto operator<=>(const LocalMoment&, const LocalMoment&) = default;
};

constexpr LocalMoment MomentOn(DayNumber day, TimeOfDay time)
{
    return {day, time.Minutes()};
}
// The moment a clock reading names, its seconds dropped: a reminder due at 20:00 is due
// all through the minute 20:00.
LocalMoment MomentOf(const ClockReading& reading);
// The next midnight after a moment: the start of the following day.
constexpr LocalMoment NextMidnight(LocalMoment after)
{
    return {after.day + 1, 0};
}

// The zone's rules as they stand now: the offset from UTC in force at an instant, in
// minutes east of Greenwich. Asked of an instant rather than of a wall-clock reading,
// which has no single answer on the night the clocks change (02:30 may not exist, 01:30
// may come twice); the answers for a wall-clock reading are worked out below from this
// one question. The program answers it from the system's zone; tests pin one.
class ZoneRules {
public:
    virtual ~ZoneRules() = default;
    // utcMinute counts minutes since 1 January 1970, 00:00 UTC.
    virtual int UtcOffsetMinutes(std::int64_t utcMinute) const = 0;
};

// The instant the wall clock first reads `local` or later: the moment itself on an
// ordinary day, its first pass when the clocks go back (so that it comes once), and the
// instant the clocks jump forward past it when they skip it. Offsets that change twice
// within a day of the moment are not foreseen; no zone has them.
std::int64_t UtcMinuteOf(LocalMoment local, const ZoneRules& zone);
// The wall clock at an instant, in minutes since 1970 UTC.
LocalMoment LocalMomentAt(std::int64_t utcMinute, const ZoneRules& zone);

// How long a timer set at nowUtc (milliseconds since 1970 UTC, the system clock) waits
// until the wall clock reaches `due` under the zone's rules; zero for a moment already
// passed. Worked out again whenever a timer is set, so that a changed zone counts.
std::chrono::milliseconds DelayUntil(LocalMoment due, std::int64_t nowUtcMilliseconds, const ZoneRules& zone);

} // namespace tenvik
