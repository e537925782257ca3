// The Settings page: colours, pay-period start, assignment, agency edit, the work periods
// and the pay, and Save.
#include "bridge/QtText.h"
#include "records/WorkPeriods.h"
#include "settings/IniFile.h"
#include "ui/CalendarState.h"
#include "ui/ColorButtonTags.h"
#include "ui/Main.h"
#include "ui/MainUnit.h"
#include "ui/widgets/ColorComboBox.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/DateEdit.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Notice.h"
#include "ui/widgets/StateColorButton.h"
#include "ui/widgets/Switch.h"
#include "ui/widgets/TabControl.h"
#include "ui/widgets/Tag.h"

#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tenvik {

using namespace Main;

namespace {

constexpr qreal AgencyIdleOpacity = 0.5;
constexpr qreal AgencyFocusedOpacity = 1.0;
constexpr int PromptAlphaOnFocus = 128; // Qt's own strength for a prompt
constexpr int PromptAlphaWhenFaded = 255;

QString saveErrorText(const EIniFileException& error)
{
    const QString path = QDir::toNativeSeparators(QString::fromUtf8(error.PathText()));
    switch (error.WhatFailed()) {
    case EIniFileException::Cause::Busy:
        return TMainForm::tr("Unable to write to %1: the file is busy, another Tenvik window is saving it. "
                             "Try again in a moment.")
            .arg(path);
    case EIniFileException::Cause::LinkTargetFolderMissing:
        return TMainForm::tr("Unable to write to %1: it is a link into the folder %2, which is missing.")
            .arg(path, QDir::toNativeSeparators(QString::fromUtf8(error.FolderText())));
    case EIniFileException::Cause::Failed:
        break;
    }
    return TMainForm::tr("Unable to write to %1").arg(path);
}

// A field's text as the settings file would hold it: a comma reads as the decimal point,
// whatever the locale, as in My Records.
std::string decimalText(const QLineEdit& field)
{
    return field.text().trimmed().replace(u',', u'.').toStdString();
}

QString hundredthsText(std::optional<std::int64_t> hundredths)
{
    return hundredths ? FromStd(FormatHundredths(*hundredths)) : QString();
}

QString moneyText(std::optional<Money> money)
{
    return money ? FromStd(FormatMoney(*money)) : QString();
}

// Reads a field into value: empty is unset, a text parse refuses leaves value as it was
// and is said in the window's notice. Whether the text was taken.
template<typename T, typename Parse>
bool takeField(const QLineEdit& field, std::optional<T>& value, Parse parse, Notice& notice, const QString& problem)
{
    const std::string text = decimalText(field);
    if (text.empty()) {
        value.reset();
        return true;
    }
    const std::optional<T> parsed = parse(text);
    if (!parsed) {
        notice.showMessage(problem.arg(field.text().trimmed()));
        return false;
    }
    value = parsed;
    return true;
}

} // namespace

void TMainForm::bAPltClick(StateColorButton* sender)
{
    const int tag = tagOf(*sender);
    setTag(*ccbColor, tag);
    if (const auto role = colorRoleForTag(tag)) {
        ccbColor->setColor(m_state->roleColor(*role));
        // A colour the list lacks (one written into the file by hand) leaves nothing
        // selected rather than the entry last chosen for another role, so closing the
        // list without a choice keeps it.
        if (ccbColor->color() != m_state->roleColor(*role))
            ccbColor->setCurrentIndex(-1);
    }
    if (!dePPStart->isHidden())
        dePPStart->hide();
    ccbColor->show();
    ccbColor->showPopup();
}

void TMainForm::ccbColorPopup()
{
    dePPStart->hide();
}

void TMainForm::ccbColorClosePopup()
{
    // "Null" is not a colour to paint with: choosing it, or closing the list with nothing
    // selected, leaves the role as it was.
    const TAlphaColor chosen = ccbColor->color();
    const int tag = tagOf(*ccbColor);
    const auto role = colorRoleForTag(tag);
    if (chosen != colors::Null && role) {
        m_state->roleColor(*role) = chosen;
        for (StateColorButton* button : {bAPlt, bBPlt, bXPlt, bLdTr, bBkGr}) {
            if (tagOf(*button) == tag)
                button->setTextColor(chosen);
        }
    }
    ccbColor->hide();
    if (dePPStart->isHidden())
        lblToolbar2->setRawText(settingsTitle());
}

void TMainForm::dePPStartOpenPicker()
{
    ccbColor->hide();
    // The picker always starts from the date in force, not from one typed beforehand.
    dePPStart->setDayNumber(m_state->PayPeriodStart);
}

void TMainForm::dePPStartClosePicker()
{
    m_state->PayPeriodStart = dePPStart->dayNumber();
    // A work period without a start of its own starts with a pay period.
    if (!m_state->workPay.periodStart)
        deWorkPeriodStart->setDayNumber(m_state->PayPeriodStart);
}

void TMainForm::cbPltClosePopup()
{
    if (cbPlt->currentIndex() < 0)
        cbPlt->setCurrentIndex(0);
}

// Reached by a long tap; a double tap arrives as a double-click.
void TMainForm::loSettingsGesture()
{
    loSettingsDblClick();
}

void TMainForm::loSettingsDblClick()
{
    lblToolbar2->setRawText(QString());
    dePPStart->show();
}

// The double-click's effect, and the keyboard goes on to the date.
void TMainForm::bPPStartClick()
{
    loSettingsDblClick();
    dePPStart->setFocus(Qt::OtherFocusReason);
}

void TMainForm::edAgencyEnter()
{
    Main::showAgencyFocus(*edAgency, true);
}

void TMainForm::edAgencyExit()
{
    Main::showAgencyFocus(*edAgency, false);
}

void TMainForm::bSaveClick()
{
    // The pay-period start is taken from its picker before the write, so the file holds
    // the date the calendar shows, also one typed into the picker without opening it.
    m_state->PayPeriodStart = dePPStart->dayNumber();
    // The same for a text field of the pay that still has the focus.
    takeWorkPayTexts();

    try {
        writeSettingsFile();
    } catch (const EIniFileException& error) {
        // Save stops here: the page, the pickers and the title stay as they are.
        reportError(saveErrorText(error));
        return;
    }

    dePPStart->hide();
    ccbColor->hide();
    lblToolbar2->setRawText(settingsTitle());
    updateView(*this);
    applyTraySetting();
    // The settings are saved whatever becomes of the desktop's entry; a problem with it
    // is told, and the page stays with the switch at hand.
    if (const QString problem = applyAutostart(); !problem.isEmpty()) {
        reportError(problem);
        return;
    }
    tabCtrl->setCurrentWidget(tabCalendar);
}

void TMainForm::showWorkPay()
{
    // The fields are given the state's values, which their handlers would only write back.
    const QSignalBlocker blockDays(cbWorkPeriodDays);
    const QSignalBlocker blockStart(deWorkPeriodStart);
    const QSignalBlocker blockPremium(cbOvertimePremium);
    const WorkPaySettings& pay = m_state->workPay;
    cbWorkPeriodDays->setCurrentIndex(std::max(0, cbWorkPeriodDays->findData(pay.PeriodDays())));
    deWorkPeriodStart->setDayNumber(pay.PeriodStart(m_state->PayPeriodStart));
    edOvertimeThreshold->setText(hundredthsText(pay.thresholdHundredths));
    edHourlyRate->setText(moneyText(pay.hourlyRate));
    cbOvertimePremium->setCurrentIndex(cbOvertimePremium->findData(static_cast<int>(pay.Premium())));
    edExtraMultiplier->setText(hundredthsText(pay.extraPayMultiplier));
    edBaseGross->setText(moneyText(pay.baseGross));
    showWorkPeriodFields();
}

void TMainForm::showWorkPeriodFields()
{
    const WorkPaySettings& pay = m_state->workPay;
    for (QWidget* field : {static_cast<QWidget*>(deWorkPeriodStart), static_cast<QWidget*>(edOvertimeThreshold),
                           static_cast<QWidget*>(cbOvertimePremium)})
        field->setEnabled(pay.PeriodsOn());
    const records::Hours federal = records::FederalThreshold(pay.PeriodsOn() ? pay.PeriodDays() : 28);
    //: The hours of the federal overtime threshold, shown in an empty field: "106 h"
    edOvertimeThreshold->setPlaceholderText(tr("%1 h").arg(FromStd(FormatHundredths(federal.hundredths))));
}

void TMainForm::cbWorkPeriodDaysChange()
{
    const int days = cbWorkPeriodDays->currentData().toInt();
    const bool wasOn = m_state->workPay.PeriodsOn();
    // Left unset while off and never chosen, so a Save keeps the file as it was.
    if (days != m_state->workPay.PeriodDays())
        m_state->workPay.periodDays = days;
    showWorkPeriodFields();
    // The cells' smaller label size makes room for "PP26 WP" only while work periods are on.
    if (m_state->workPay.PeriodsOn() != wasOn)
        FormResize();
    else
        updateView(*this);
}

void TMainForm::deWorkPeriodStartChange()
{
    // Without a start of its own a work period starts with a pay period; only a day the
    // user chooses apart from that becomes the period's own.
    const DayNumber day = deWorkPeriodStart->dayNumber();
    if (!SameDay(day, m_state->workPay.PeriodStart(m_state->PayPeriodStart)))
        m_state->workPay.periodStart = day;
    updateView(*this);
}

void TMainForm::edOvertimeThresholdExit()
{
    //: %1 the text of the field
    takeField(*edOvertimeThreshold, m_state->workPay.thresholdHundredths, ParseOvertimeThreshold, *lblNotice,
              tr("\u201C%1\u201D is no number of hours up to 672"));
}

void TMainForm::edHourlyRateExit()
{
    //: %1 the text of the field
    takeField(*edHourlyRate, m_state->workPay.hourlyRate, ParseMoney, *lblNotice,
              tr("\u201C%1\u201D is no amount such as 34.50"));
}

void TMainForm::cbOvertimePremiumChange()
{
    const auto premium = static_cast<OvertimePremium>(cbOvertimePremium->currentData().toInt());
    if (premium != m_state->workPay.Premium())
        m_state->workPay.premium = premium;
}

void TMainForm::edExtraMultiplierExit()
{
    //: %1 the text of the field
    takeField(*edExtraMultiplier, m_state->workPay.extraPayMultiplier, ParseExtraPayMultiplier, *lblNotice,
              tr("\u201C%1\u201D is no multiplier from 0 to 10, such as 1.5"));
}

void TMainForm::edBaseGrossExit()
{
    //: %1 the text of the field
    takeField(*edBaseGross, m_state->workPay.baseGross, ParseMoney, *lblNotice,
              tr("\u201C%1\u201D is no amount such as 34.50"));
}

void TMainForm::takeWorkPayTexts()
{
    edOvertimeThresholdExit();
    edHourlyRateExit();
    edExtraMultiplierExit();
    edBaseGrossExit();
}

namespace Main {

void showAgencyFocus(QLineEdit& edit, bool focused)
{
    // The fade is an opacity effect rather than a paler text colour: the refresh pass
    // owns the text colour, and at full opacity the effect draws the edit untouched, so
    // the text the user types is as crisp as anywhere else.
    if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(edit.graphicsEffect()))
        effect->setOpacity(focused ? AgencyFocusedOpacity : AgencyIdleOpacity);

    // Qt draws the prompt in the text colour at half strength; faded once more with the
    // edit it would be hard to read, so while faded it is drawn at full strength and
    // looks as it does when the edit has the focus.
    QPalette palette = edit.palette();
    QColor prompt = palette.color(QPalette::Text);
    prompt.setAlpha(focused ? PromptAlphaOnFocus : PromptAlphaWhenFaded);
    if (palette.color(QPalette::PlaceholderText) != prompt) {
        palette.setColor(QPalette::PlaceholderText, prompt);
        edit.setPalette(palette);
    }

    QFont font = edit.font();
    if (font.bold() != focused) {
        font.setBold(focused);
        edit.setFont(font);
    }
}

} // namespace Main
} // namespace tenvik
