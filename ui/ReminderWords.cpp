#include "ui/ReminderWords.h"

#include "bridge/QtDate.h"
#include "export/NextEvents.h"
#include "translations/EntryWords.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace tenvik {
namespace {

// The locale's short date without its year ("M/d", "dd.MM", "MM-dd"), so that a weekday
// and the day stay short enough for a notification's title.
QString dayAndMonthFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression yearAfter(QStringLiteral("[^dMy]*y+"));
    static const QRegularExpression yearBefore(QStringLiteral("^y+[^dMy]*"));
    format.remove(yearBefore);
    format.remove(yearAfter);
    return format.isEmpty() ? QStringLiteral("d MMM") : format;
}

// The entry in a line of the day's list ("I worked for Dana Ruiz: 24 h"); a note is its
// own text, which the title already calls a note.
QString entryDetail(const records::Reminder& reminder, std::span<const records::Entry> entries)
{
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const records::Entry& entry) { return entry.id == reminder.entry; });
    if (found == entries.end())
        return {};
    return found->kind == records::EntryKind::Note ? QString::fromStdString(found->text) : EntryLine(*found);
}

QString platoonText(const UserProfile& profile)
{
    const std::optional<char> platoon = profile.Platoon();
    return platoon ? QString(QChar::fromLatin1(*platoon)) : QString();
}

} // namespace

QString reminderDayText(DayNumber day, DayNumber today, const QLocale& locale)
{
    const QString date = locale.toString(DayNumberToQDate(day), QStringLiteral("ddd ") + dayAndMonthFormat(locale));
    if (day == today)
        //: %1 a weekday and date: "Fri 12/11"
        return QCoreApplication::translate("tenvik::ReminderTray", "today, %1").arg(date);
    if (day == today + 1)
        //: %1 a weekday and date: "Fri 12/11"
        return QCoreApplication::translate("tenvik::ReminderTray", "tomorrow, %1").arg(date);
    return date;
}

ReminderNotice reminderNotice(const records::Reminder& reminder, DayNumber today, const UserProfile& profile,
                              const ReminderOptions& options, std::span<const records::Entry> entries,
                              const QLocale& locale)
{
    ReminderNotice notice;
    notice.day = reminder.day;
    const QString when = reminderDayText(reminder.day, today, locale);
    const QString start = QString::fromStdString(FormatTimeOfDay(options.shiftStart));
    const QString agency = QString::fromStdString(profile.agency);
    switch (reminder.kind) {
    case records::ReminderKind::Shift:
        //: %1 the day: "tomorrow, Fri 12/11"
        notice.title = QCoreApplication::translate("tenvik::ReminderTray", "On duty %1").arg(when);
        //: %1 the platoon's letter, %2 the time the shift starts: "A platoon, from 07:00"
        notice.body =
            QCoreApplication::translate("tenvik::ReminderTray", "%1 platoon, from %2").arg(platoonText(profile), start);
        break;
    case records::ReminderKind::Trade:
        //: %1 the day: "tomorrow, Fri 12/11"
        notice.title = QCoreApplication::translate("tenvik::ReminderTray", "Trade %1").arg(when);
        notice.body = entryDetail(reminder, entries);
        break;
    case records::ReminderKind::Leave:
        //: %1 the day: "tomorrow, Fri 12/11"
        notice.title = QCoreApplication::translate("tenvik::ReminderTray", "Leave %1").arg(when);
        notice.body = entryDetail(reminder, entries);
        break;
    case records::ReminderKind::Payday:
        //: %1 the day: "today, Fri 12/11"
        notice.title = QCoreApplication::translate("tenvik::ReminderTray", "Payday %1").arg(when);
        notice.body = agency;
        break;
    case records::ReminderKind::PayPeriod:
        //: %1 the day: "today, Fri 12/11"
        notice.title = QCoreApplication::translate("tenvik::ReminderTray", "A new pay period begins %1").arg(when);
        notice.body = agency;
        break;
    case records::ReminderKind::Note:
        //: %1 the day: "tomorrow, Fri 12/11"
        notice.title = QCoreApplication::translate("tenvik::ReminderTray", "Note for %1").arg(when);
        notice.body = entryDetail(reminder, entries);
        break;
    }
    return notice;
}

QString trayToolTip(DayNumber today, const UserProfile& profile, const QLocale& locale)
{
    QStringList lines{QGuiApplication::applicationDisplayName()};
    EventKinds kinds;
    kinds.payPeriodStart = false;
    const std::vector<NextEvent> next = NextEvents(today, today - 1, profile, kinds, EventPhrases{}, {});
    for (const NextEvent& event : next) {
        const QString when = reminderDayText(event.day, today, locale);
        switch (event.kind) {
        case NextKind::Shift:
            //: The tray's tooltip. %1 the day: "tomorrow, Fri 12/11", %2 the platoon's letter
            lines << QCoreApplication::translate("tenvik::ReminderTray", "On duty %1 \u2014 %2 platoon")
                         .arg(when, platoonText(profile));
            break;
        case NextKind::Rdo:
            //: The tray's tooltip. %1 the day: "Tue 12/15"
            lines << QCoreApplication::translate("tenvik::ReminderTray", "RDO %1").arg(when);
            break;
        case NextKind::Payday:
            //: The tray's tooltip. %1 the day: "Thu 12/17"
            lines << QCoreApplication::translate("tenvik::ReminderTray", "Payday %1").arg(when);
            break;
        default:
            break;
        }
    }
    return lines.join(u'\n');
}

} // namespace tenvik
