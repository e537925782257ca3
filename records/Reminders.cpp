#include "records/Reminders.h"

#include "core/DayNumber.h"
#include "core/Payday.h"
#include "core/Rotation.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace tenvik::records {
namespace {

// The calendar's days: no reminder is about a day the calendar cannot show.
constexpr DayNumber FirstDay = MinViewDate;
constexpr DayNumber LastDay = MaxViewDate;

// Every reminder about a day falls due from two days before it (a shift 48 hours ahead
// of a midnight start) to the end of the day itself.
constexpr int EarliestLead = 2;

bool FallsBefore(const Reminder& a, const Reminder& b)
{
    return std::tie(a.due, a.kind, a.day, a.entry) < std::tie(b.due, b.kind, b.day, b.entry);
}

bool OnDuty(DayNumber day, const UserProfile& profile)
{
    const auto platoon = profile.Platoon();
    return platoon && ShiftCodeFor(day, profile.group) == static_cast<ShiftCode>(*platoon);
}

} // namespace

ReminderRules::ReminderRules(UserProfile profile, ReminderOptions options, std::span<const Entry> entries)
    : m_profile{std::move(profile)}, m_options{options}
{
    // Extra hours neither remind nor change whether a shift is worked.
    for (const Entry& entry : entries) {
        if (entry.kind != EntryKind::Extra)
            m_entries.push_back(entry);
    }
    std::sort(m_entries.begin(), m_entries.end(),
              [](const Entry& a, const Entry& b) { return std::tie(a.day, a.id) < std::tie(b.day, b.id); });
}

DaySpan ReminderRules::ReminderDays(LocalMoment after, LocalMoment upTo)
{
    return {after.day, upTo.day + EarliestLead};
}

std::span<const Entry> ReminderRules::EntriesOn(DayNumber day) const
{
    const auto first = std::lower_bound(m_entries.begin(), m_entries.end(), day,
                                        [](const Entry& entry, DayNumber d) { return entry.day < d; });
    const auto last =
        std::upper_bound(first, m_entries.end(), day, [](DayNumber d, const Entry& entry) { return d < entry.day; });
    return {first, last};
}

LocalMoment ReminderRules::ShiftReminderDue(DayNumber day) const
{
    if (m_options.shifts == ShiftReminderMode::Hours) {
        // Hours of the wall clock: on the night the clocks change, the real wait is an hour
        // more or less, and the reminder still comes at the time of day the user expects.
        const int hours = std::clamp(m_options.shiftReminderHours, MinShiftReminderHours, MaxShiftReminderHours);
        return LocalMoment::FromMinutes(MomentOn(day, m_options.shiftStart).Minutes() - std::int64_t{hours} * 60);
    }
    return MomentOn(day - 1, m_options.shiftReminderTime);
}

void ReminderRules::AddRemindersAbout(DayNumber day, std::vector<Reminder>& out) const
{
    if (day < FirstDay || day > LastDay)
        return;
    const std::span<const Entry> entries = EntriesOn(day);
    // A shift someone else works for the user, or one the user takes leave from, is not
    // worked: its trade or leave reminder speaks for the day instead.
    const bool notWorked = std::any_of(entries.begin(), entries.end(), [](const Entry& entry) {
        return entry.kind == EntryKind::Leave
            || (entry.kind == EntryKind::Trade && entry.direction == TradeDirection::TheyWorkedForMe);
    });
    const LocalMoment eveningBefore = MomentOn(day - 1, m_options.shiftReminderTime);
    if (m_options.shifts != ShiftReminderMode::Off && !notWorked && OnDuty(day, m_profile))
        out.push_back({ReminderKind::Shift, day, ShiftReminderDue(day), 0});
    for (const Entry& entry : entries) {
        if (entry.kind == EntryKind::Trade && m_options.trades)
            out.push_back({ReminderKind::Trade, day, ShiftReminderDue(day), entry.id});
        else if (entry.kind == EntryKind::Leave && m_options.leave)
            out.push_back({ReminderKind::Leave, day, eveningBefore, entry.id});
        else if (entry.kind == EntryKind::Note && m_options.notes)
            out.push_back({ReminderKind::Note, day, eveningBefore, entry.id});
    }
    if (m_options.paydays && IsPayday(day))
        out.push_back({ReminderKind::Payday, day, MomentOn(day, PayReminderTime), 0});
    if (m_options.payPeriods && IsPayPeriodStart(day, m_profile.payPeriodStart))
        out.push_back({ReminderKind::PayPeriod, day, MomentOn(day, PayReminderTime), 0});
}

std::vector<Reminder> ReminderRules::DueIn(LocalMoment after, LocalMoment upTo) const
{
    std::vector<Reminder> due;
    if (!(after < upTo) || !m_options.Any())
        return due;
    const DaySpan days = ReminderDays(after, upTo);
    for (DayNumber day = std::max(days.first, FirstDay); day <= std::min(days.last, LastDay); day += 1)
        AddRemindersAbout(day, due);
    std::erase_if(due, [&](const Reminder& reminder) { return reminder.due <= after || upTo < reminder.due; });
    std::sort(due.begin(), due.end(), FallsBefore);
    return due;
}

std::optional<LocalMoment> ReminderRules::NextDue(LocalMoment after) const
{
    if (!m_options.Any())
        return std::nullopt;
    std::optional<LocalMoment> next;
    std::vector<Reminder> about;
    for (DayNumber day = std::max(after.day, FirstDay); day <= LastDay; day += 1) {
        // No later day has a reminder due before the one found.
        if (next && next->day < day - EarliestLead)
            break;
        about.clear();
        AddRemindersAbout(day, about);
        for (const Reminder& reminder : about) {
            if (after < reminder.due && (!next || reminder.due < *next))
                next = reminder.due;
        }
    }
    return next;
}

LocalMoment ReminderRules::NextWake(LocalMoment after) const
{
    const LocalMoment midnight = NextMidnight(after);
    const std::optional<LocalMoment> due = NextDue(after);
    return due && *due < midnight ? *due : midnight;
}

bool ReminderRules::StillRelevant(const Reminder& reminder, LocalMoment now) const
{
    if (reminder.kind == ReminderKind::Shift || reminder.kind == ReminderKind::Trade)
        return now < MomentOn(reminder.day, m_options.shiftStart);
    return reminder.day >= now.day;
}

std::vector<Reminder> ReminderRules::MissedSince(LocalMoment lastRun, LocalMoment now) const
{
    std::vector<Reminder> missed;
    if (!(lastRun < now) || !m_options.Any())
        return missed;
    // Only today's days and the next two can still matter, and only their reminders can
    // have fallen due by now, however long the program was away.
    for (DayNumber day = now.day; day <= now.day + EarliestLead; day += 1)
        AddRemindersAbout(day, missed);
    std::erase_if(missed, [&](const Reminder& reminder) {
        return reminder.due <= lastRun || now < reminder.due || !StillRelevant(reminder, now);
    });
    std::sort(missed.begin(), missed.end(), [](const Reminder& a, const Reminder& b) { return FallsBefore(b, a); });
    // One per kind and day: two notes of a day are one reminder of that day's notes.
    std::vector<Reminder> shown;
    for (const Reminder& reminder : missed) {
        const bool seen = std::any_of(shown.begin(), shown.end(), [&](const Reminder& other) {
            return other.kind == reminder.kind && other.day == reminder.day;
        });
        if (!seen && shown.size() < MaxMissedReminders)
            shown.push_back(reminder);
    }
    return shown;
}

} // namespace tenvik::records
