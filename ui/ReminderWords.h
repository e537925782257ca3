#pragma once

#include "core/Profile.h"
#include "core/ReminderOptions.h"
#include "records/Entry.h"
#include "records/Reminders.h"
#include "ui/ReminderNotifier.h"

#include <QLocale>
#include <QString>

#include <span>

// The reminders and the tray's tooltip in the user's language.
namespace tenvik {

// A day as the reminders name it: "today, Fri 12/11", "tomorrow, Fri 12/11", "Fri 12/11",
// the day and month in the locale's order.
QString reminderDayText(DayNumber day, DayNumber today, const QLocale& locale);

// What a reminder shows: what and when in the title, the detail in the body. The entries
// are those the reminder may be about (a trade, leave or note names its own).
ReminderNotice reminderNotice(const records::Reminder& reminder, DayNumber today, const UserProfile& profile,
                              const ReminderOptions& options, std::span<const records::Entry> entries,
                              const QLocale& locale);

// The tray icon's tooltip: the program's name, then the next own shift, RDO and payday
// from today on, one a line; those the profile has none of are left out.
QString trayToolTip(DayNumber today, const UserProfile& profile, const QLocale& locale);

} // namespace tenvik
