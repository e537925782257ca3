// The window's two passes over the settings file, side by side so that each stays the
// other's mirror: start-up reads the keys into the state and the Settings widgets, Save
// writes them back from there. Both go key by key in the file's order: agency, assignment,
// the three switches, the pay-period start, the marks switch, the shift length, the work
// period and pay keys and the tray and reminder keys (kept in the state, which their
// fields edit), the five colours.
#include "settings/IniFile.h"
#include "settings/Settings.h"
#include "settings/SettingsFolder.h"
#include "ui/Main.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/DateEdit.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/StateColorButton.h"
#include "ui/widgets/Switch.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>
#include <QTimeEdit>

#include <utility>

namespace tenvik {

using namespace Main;

SettingsRecord TMainForm::readSettingsFile()
{
    m_state.SettingsPath = FindSettingsPath(m_environment.configBase);
    const IniFile ini(m_state.SettingsPath, *m_environment.fileStore);
    const SettingsRecord stored = ReadSettings(ini, m_state.LocaleFormats);
    m_state.AgencyName = stored.agency;
    // The assignment is selected in cbPlt later in start-up, once the title can show it.
    swPaydays->setChecked(stored.showPaydays);
    swDebitDays->setChecked(stored.showDebit);
    swPayPeriods->setChecked(stored.showPayPeriods);
    swEntryMarks->setChecked(stored.showEntryMarks);
    spnShiftHours->setValue(stored.shiftHours);
    m_state.PayPeriodStart = stored.payPeriodStart;
    m_state.workPay = stored.workPay; // into its fields once the date fields have their format
    m_state.reminders = stored.reminders;
    for (const ColorRoleInfo& info : ColorRoles)
        m_state.roleColor(info.role) = stored.Color(info.role);
    m_unreadableSettings = unreadableSettingsText(stored.unreadable);
    return stored;
}

// Each value by the name the Settings page gives it, with the text the file holds.
QString TMainForm::unreadableSettingsText(const std::vector<UnreadableValue>& values) const
{
    const std::pair<std::string_view, QString> names[] = {
        {"RDO", lblPlatoon->rawText()},
        {"ShowPaydays", lblPaydays->rawText()},
        {"ShowDebit", lblDebitDays->rawText()},
        {"ShowPayPeriods", lblPayPeriods->rawText()},
        {"PPStart", dePPStart->accessibleName()},
        {"APlt", bAPlt->accessibleName()},
        {"BPlt", bBPlt->accessibleName()},
        {"XPlt", bXPlt->accessibleName()},
        {"LdTr", bLdTr->accessibleName()},
        {"BkGr", bBkGr->accessibleName()},
        {"EntryMarks", lblEntryMarks->rawText()},
        {"ShiftHours", lblShiftHours->rawText()},
        {"WorkPeriodDays", lblWorkPeriodDays->rawText()},
        {"WorkPeriodStart", deWorkPeriodStart->accessibleName()},
        {"OvertimeThreshold", edOvertimeThreshold->accessibleName()},
        {"HourlyRate", lblHourlyRate->rawText()},
        {"OvertimePremium", lblOvertimePremium->rawText()},
        {"ExtraPayMultiplier", edExtraMultiplier->accessibleName()},
        {"BaseGross", edBaseGross->accessibleName()},
        {"Tray", lblTray->rawText()},
        {"StartWithDesktop", lblStartWithDesktop->rawText()},
        {"RemindShifts", lblRemindShifts->rawText()},
        {"ShiftReminderTime", teShiftReminderTime->accessibleName()},
        {"ShiftStart", teShiftStart->accessibleName()},
        {"ShiftReminderHours", sbShiftReminderHours->accessibleName()},
        {"RemindTrades", swRemindTrades->accessibleName()},
        {"RemindLeave", swRemindLeave->accessibleName()},
        {"RemindPaydays", swRemindPaydays->accessibleName()},
        {"RemindPayPeriods", swRemindPayPeriods->accessibleName()},
        {"RemindNotes", swRemindNotes->accessibleName()},
    };
    QStringList items;
    for (const UnreadableValue& value : values) {
        QString name = QString::fromStdString(value.key);
        for (const auto& [key, shown] : names) {
            if (key == value.key)
                name = shown;
        }
        //: One setting that could not be read: %1 its name on the Settings page, %2 the text the
        //: settings file holds for it
        items << tr("%1 \u201C%2\u201D").arg(name, QString::fromStdString(value.text));
    }
    if (items.isEmpty())
        return {};
    //: %1 lists the settings, each with the text the file holds
    return tr("Some settings could not be read and use their defaults until you save: %1")
        .arg(items.join(QStringLiteral(", ")));
}

void TMainForm::writeSettingsFile()
{
    SettingsRecord values;
    // An agency left as the field was given it stays the bytes the file holds, which
    // need not be UTF-8; only an edited one is taken from the field.
    const QString agency = edAgency->text();
    values.agency = agency == m_state.AgencyShown ? m_state.AgencyName : agency.toStdString();
    values.assignment = cbPlt->currentText().toStdString();
    values.showPaydays = swPaydays->isChecked();
    values.showDebit = swDebitDays->isChecked();
    values.showPayPeriods = swPayPeriods->isChecked();
    values.payPeriodStart = m_state.PayPeriodStart;
    values.showEntryMarks = swEntryMarks->isChecked();
    values.shiftHours = spnShiftHours->value();
    values.workPay = m_state.workPay;
    values.reminders = m_state.reminders;
    for (const ColorRoleInfo& info : ColorRoles)
        values.Color(info.role) = m_state.roleColor(info.role);

    IniFile ini(m_state.SettingsPath, *m_environment.fileStore);
    // AgencyName follows the file: an agency typed back after another was saved is
    // written again.
    WriteSettings(ini, values, m_state.AgencyName);
    m_state.AgencyShown = agency;
}

} // namespace tenvik
