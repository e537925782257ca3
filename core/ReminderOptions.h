#pragma once

#include "core/WallClock.h"

// What the user asked to be reminded of, and when: the values the settings file gives
// and the reminder rules (records/Reminders.h) take. Every reminder is off until the
// user turns it on.
namespace tenvik {

// How a shift is announced: not at all, the evening before at a time of day, or a
// number of hours before the shift starts.
enum class ShiftReminderMode { Off, Evening, Hours };

inline constexpr TimeOfDay DefaultShiftReminderTime{20, 0}; // the evening before
inline constexpr TimeOfDay DefaultShiftStart{7, 0};
// Twelve hours before a 07:00 start is 19:00 the evening before: time to get ready, and
// never a reminder in the night for the usual start.
inline constexpr int DefaultShiftReminderHours = 12;
inline constexpr int MinShiftReminderHours = 1;
inline constexpr int MaxShiftReminderHours = 48;

struct ReminderOptions {
    ShiftReminderMode shifts = ShiftReminderMode::Off;
    TimeOfDay shiftReminderTime = DefaultShiftReminderTime;
    TimeOfDay shiftStart = DefaultShiftStart;
    int shiftReminderHours = DefaultShiftReminderHours; // MinShiftReminderHours to MaxShiftReminderHours
    bool trades = false;
    bool leave = false;
    bool paydays = false;
    bool payPeriods = false;
    bool notes = false;

    bool Any() const { return shifts != ShiftReminderMode::Off || trades || leave || paydays || payPeriods || notes; }
    friend bool operator==(const ReminderOptions&, const ReminderOptions&) = default;
};

} // namespace tenvik
