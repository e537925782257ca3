#pragma once

#include "core/Profile.h"
#include "core/ReminderOptions.h"
#include "core/WallClock.h"
#include "records/Entry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// When the program reminds the user of a day: before the user's own shifts, trades, leave
// and notes, and on paydays and the first days of pay periods (records/README.md says
// when each comes). Pure rules on the local wall clock: the caller reads the clock and the
// entries, and turns a due moment into a timer's wait with DelayUntil (core/WallClock.h).
namespace tenvik::records {

enum class ReminderKind { Shift, Trade, Leave, Payday, PayPeriod, Note };

struct Reminder {
    ReminderKind kind = ReminderKind::Shift;
    DayNumber day = 0;      // the day it is about
    LocalMoment due;        // when it is due on the local wall clock
    std::int64_t entry = 0; // the trade, leave or note it is about; 0 for the others

    friend bool operator==(const Reminder&, const Reminder&) = default;
};

// Paydays and the first days of pay periods are told the morning of.
inline constexpr TimeOfDay PayReminderTime{8, 0};
// The most reminders MissedSince gives: a start after a long absence shows a few, not a
// flood. The reminders still relevant then are those of today and the next two days,
// seldom more than this.
inline constexpr std::size_t MaxMissedReminders = 5;

// The first and last day whose entries can give a reminder due within a span of time.
struct DaySpan {
    DayNumber first = 0;
    DayNumber last = 0;
};

class ReminderRules {
public:
    // The entries are the user's, of any days; only trades, leave and notes remind. The
    // rules know no other entries than these: the caller reads those of ReminderDays.
    ReminderRules(UserProfile profile, ReminderOptions options, std::span<const Entry> entries);

    // The days whose entries can remind within (after, upTo].
    static DaySpan ReminderDays(LocalMoment after, LocalMoment upTo);

    // Every reminder due after `after` and no later than `upTo`, in the order they fall
    // due (then by kind, day and entry).
    std::vector<Reminder> DueIn(LocalMoment after, LocalMoment upTo) const;
    // The first moment after `after` that any reminder falls due; nothing when none will
    // (every reminder off, or nothing to remind of before the end of the calendar).
    std::optional<LocalMoment> NextDue(LocalMoment after) const;
    // What the program's one timer waits for: the next due moment or the next midnight,
    // whichever comes first, so that an idle program wakes no more often than that.
    LocalMoment NextWake(LocalMoment after) const;
    // The reminders that fell due after lastRun and by now while the program was not
    // running (or the computer slept) and still matter: the shift or trade has not
    // started, or the day of the leave, payday, pay period or note is today or later. One
    // per kind and day, newest first, at most MaxMissedReminders. Nothing when lastRun is
    // not before now.
    std::vector<Reminder> MissedSince(LocalMoment lastRun, LocalMoment now) const;

private:
    void AddRemindersAbout(DayNumber day, std::vector<Reminder>& out) const;
    std::span<const Entry> EntriesOn(DayNumber day) const;
    LocalMoment ShiftReminderDue(DayNumber day) const;
    bool StillRelevant(const Reminder& reminder, LocalMoment now) const;

    UserProfile m_profile;
    ReminderOptions m_options;
    std::vector<Entry> m_entries; // by day, then id
};

} // namespace tenvik::records
