#pragma once

#include "core/DayNumber.h"

// The local clock as the calendar sees it: today's civil date and the wall-clock time.
// The programs are handed a Clock, so tests pin "now" with a FixedClock instead of
// reading the system's.
namespace tenvik {

// The local wall clock to the second: the day names the day's backup of the records, the
// whole reading a damaged file set aside.
struct ClockReading {
    CivilDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual ClockReading LocalTime() const = 0;
    CivilDate LocalDate() const { return LocalTime().date; }
};

class SystemClock final : public Clock {
public:
    ClockReading LocalTime() const override;
};

// Stands still at the moment it is given; midnight unless a time is named.
class FixedClock final : public Clock {
public:
    explicit FixedClock(CivilDate today) : m_now{today} {}
    FixedClock(CivilDate today, int hour, int minute = 0, int second = 0) : m_now{today, hour, minute, second} {}
    ClockReading LocalTime() const override { return m_now; }
    void SetToday(CivilDate today) { m_now.date = today; }
    void SetTime(ClockReading now) { m_now = now; }

private:
    ClockReading m_now;
};

// A whole day; a clock reading that is no valid date of the years 1 to 9999 gives day 0,
// which the view raises to its first shown day.
DayNumber TodayDate(const Clock& clock);
int ClockYear(const Clock& clock);

} // namespace tenvik
