// The Settings page's tray and reminders: the fields that show the state's values, the
// handlers that change them, and the entry that starts the program with the desktop,
// made or removed after a Save.
#include "bridge/FilePath.h"
#include "platform/Autostart.h"
#include "platform/SystemErrorText.h"
#include "settings/Settings.h"
#include "ui/AppIdentity.h"
#include "ui/Main.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/Switch.h"

#include <QCoreApplication>
#include <QDir>
#include <QSpinBox>
#include <QTimeEdit>

namespace tenvik {
namespace {

// What the desktop starts: the window in the tray, out of the way of the user's session.
constexpr const char* StartInTrayOption = "--tray";

// A value the user chose; left unset while it is the one in force and never chosen, so
// that a Save keeps the file of a user who never asked for a reminder as it was.
template<typename T>
void choose(std::optional<T>& value, const T& chosen, const T& inForce)
{
    if (chosen != inForce)
        value = chosen;
}

TimeOfDay timeOfDayOf(const QTime& time)
{
    return {time.hour(), time.minute()};
}

QTime qTimeOf(TimeOfDay time)
{
    return {time.hour, time.minute};
}

QString autostartProblemText(const AutostartProblem& problem)
{
    const QString where = QDir::toNativeSeparators(QString::fromStdString(problem.where));
    const QString reason = QString::fromStdString(SystemErrorText(problem.error));
    switch (problem.kind) {
    case AutostartProblem::Kind::WriteFailed:
        //: %1 the file (or the Windows registry value) that starts Tenvik when the user logs in, %2 why
        return TMainForm::tr("Your settings are saved, but Tenvik could not write %1 to start with the desktop: %2")
            .arg(where, reason);
    case AutostartProblem::Kind::RemoveFailed:
        //: %1 the file (or the Windows registry value) that starts Tenvik when the user logs in, %2 why
        return TMainForm::tr("Your settings are saved, but Tenvik could not remove %1 and still starts with the "
                             "desktop: %2")
            .arg(where, reason);
    case AutostartProblem::Kind::NotOurs:
        break;
    }
    //: %1 the file that starts Tenvik when the user logs in
    return TMainForm::tr("Your settings are saved. The desktop starts Tenvik from %1, a file of your own, which "
                         "Tenvik left as it is.")
        .arg(where);
}

} // namespace

void TMainForm::showReminders()
{
    // Each handler takes only a value that differs from the one in force, so the fields
    // given the state's values write nothing back.
    const ReminderSettings& reminders = m_state.reminders;
    const ReminderOptions options = reminders.Options();
    swTray->setChecked(reminders.Tray());
    swStartWithDesktop->setChecked(reminders.StartWithDesktop());
    cbRemindShifts->setCurrentIndex(cbRemindShifts->findData(static_cast<int>(options.shifts)));
    teShiftReminderTime->setTime(qTimeOf(options.shiftReminderTime));
    teShiftStart->setTime(qTimeOf(options.shiftStart));
    sbShiftReminderHours->setValue(options.shiftReminderHours);
    swRemindTrades->setChecked(options.trades);
    swRemindLeave->setChecked(options.leave);
    swRemindPaydays->setChecked(options.paydays);
    swRemindPayPeriods->setChecked(options.payPeriods);
    swRemindNotes->setChecked(options.notes);
    showReminderFields();
}

void TMainForm::showReminderFields()
{
    const ReminderSettings& reminders = m_state.reminders;
    const ReminderOptions options = reminders.Options();
    swStartWithDesktop->setEnabled(reminders.Tray());
    // Leave and notes are told the evening before whatever the shifts do, and trades are
    // while shift reminders are off.
    const bool shiftsOff = options.shifts == ShiftReminderMode::Off;
    teShiftReminderTime->setEnabled(options.shifts == ShiftReminderMode::Evening || options.leave || options.notes
                                    || (options.trades && shiftsOff));
    const bool hoursBefore = options.shifts == ShiftReminderMode::Hours;
    teShiftStart->setEnabled(hoursBefore);
    sbShiftReminderHours->setEnabled(hoursBefore);
}

void TMainForm::swTrayChange(std::optional<bool> ReminderSettings::*value, bool on)
{
    std::optional<bool>& setting = m_state.reminders.*value;
    choose(setting, on, setting.value_or(false));
    showReminderFields();
}

void TMainForm::cbRemindShiftsChange()
{
    const auto mode = static_cast<ShiftReminderMode>(cbRemindShifts->currentData().toInt());
    choose(m_state.reminders.shifts, mode, m_state.reminders.Options().shifts);
    showReminderFields();
}

void TMainForm::teShiftReminderTimeChange()
{
    choose(m_state.reminders.shiftReminderTime, timeOfDayOf(teShiftReminderTime->time()),
           m_state.reminders.Options().shiftReminderTime);
}

void TMainForm::teShiftStartChange()
{
    choose(m_state.reminders.shiftStart, timeOfDayOf(teShiftStart->time()), m_state.reminders.Options().shiftStart);
}

void TMainForm::sbShiftReminderHoursChange()
{
    choose(m_state.reminders.shiftReminderHours, sbShiftReminderHours->value(),
           m_state.reminders.Options().shiftReminderHours);
}

QString TMainForm::applyAutostart() const
{
    if (!m_environment.autostart)
        return {};
    const Autostart autostart({ApplicationName, DesktopFileId}, *m_environment.autostart);
    // It starts in the tray, so without the tray there is nothing to start.
    const ReminderSettings& reminders = m_state.reminders;
    const std::optional<AutostartProblem> problem = reminders.Tray() && reminders.StartWithDesktop()
        ? autostart.Enable({FilePathOf(QCoreApplication::applicationFilePath()), {StartInTrayOption}})
        : autostart.Disable();
    return problem ? autostartProblemText(*problem) : QString();
}

} // namespace tenvik
