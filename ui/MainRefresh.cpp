// The refresh pass: the one place that writes the state into the widgets. It recomputes
// everything on every call; the widgets' setters skip what did not change, so only what
// changed is repainted.
#include "bridge/QtText.h"
#include "core/Clock.h"
#include "core/DayMarks.h"
#include "records/EntryMarks.h"
#include "settings/LocaleDate.h"
#include "ui/CalendarState.h"
#include "ui/Main.h"
#include "ui/MainAccessibility.h"
#include "ui/MainGeometry.h"
#include "ui/MainUnit.h"
#include "ui/PaintTags.h"
#include "ui/widgets/CellGrid.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/DateEdit.h"
#include "ui/widgets/DayCell.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Rectangle.h"
#include "ui/widgets/StateColorButton.h"
#include "ui/widgets/Switch.h"
#include "ui/widgets/Tag.h"
#include "ui/widgets/Text.h"

#include <QLineEdit>
#include <QStringList>

namespace tenvik::Main {
namespace {

constexpr qreal CellBorder = 0.5;
const QChar LineBreak(u'\r');

TAlphaColor shiftColor(const CalendarState& state, ShiftCode code)
{
    switch (code) {
    case ShiftCode::A:
        return state.APltColor;
    case ShiftCode::B:
        return state.BPltColor;
    case ShiftCode::X:
        return state.XPltColor;
    case ShiftCode::Z:
        break;
    }
    return state.LdTrColor;
}

bool takesBlackBorder(TAlphaColor fill)
{
    return fill == colors::Slategray || fill == colors::Darkgray || fill == colors::Blue;
}

DayNumber cellDate(const CalendarState& state, int cell)
{
    return state.CellDates[static_cast<std::size_t>(cell)];
}

// Fills a rectangle by its tag and gives it its border; returns the fill.
TAlphaColor paintRectangle(Rectangle& rect, const CalendarState& state, const UserProfile& profile)
{
    const int tag = tagOf(rect);
    TAlphaColor fill = state.BkGrColor;
    if (tag == WhiteBackground) {
        fill = colors::White;
    } else if (tag >= 0 && tag < GridCellCount) {
        const DayNumber date = cellDate(state, tag);
        fill = CellFillColor(state, date, MarksFor(date, profile).shift);
    }
    rect.setFillColor(fill);
    if (tag == BackgroundNoBorder) {
        rect.setStrokeThickness(0);
    } else {
        rect.setStrokeThickness(CellBorder);
        rect.setStrokeColor(takesBlackBorder(fill) ? colors::Black : colors::Slategray);
    }
    return fill;
}

struct Switches {
    bool paydays;
    bool rdoLabels;
    bool payPeriodLabels;
    bool entryMarks;
    bool workPeriodLabels; // while work periods are on

    bool anyLabel() const { return rdoLabels || payPeriodLabels || workPeriodLabels; }
    // Two kinds of label may share a cell: each line is then set smaller.
    bool labelsShareCells() const
    {
        return static_cast<int>(rdoLabels) + static_cast<int>(payPeriodLabels) + static_cast<int>(workPeriodLabels) > 1;
    }
};

// A day's marks in the colour that stands out on its cell, as its small label does.
void paintEntryMarks(DayCell& cell, DayNumber date, TAlphaColor cellFill, const Switches& on,
                     const CalendarState& state)
{
    CellMarks shown;
    if (on.entryMarks) {
        const records::EntryMarks marks = records::EntryMarksOf(date, state.ShownEntries);
        const auto stub = state.ShownPayStubs.find(date);
        shown = {marks.trade, marks.leave, marks.extra, marks.note,
                 stub != state.ShownPayStubs.end() && stub->second.Differs()};
    }
    cell.setMarks(shown, ContrastColor(cellFill));
}

void paintDayNumber(Text& text, const CalendarState& state, DayNumber date, const DayMarks& marks, const Switches& on)
{
    text.setColor(DayNumberColor(state, date, marks.shift));
    text.setUnderline(on.paydays && marks.payday);
    if (on.anyLabel()) {
        // Room for the label in the corner: the number moves to the top left.
        text.setAlign(Text::Align::Leading, Text::Align::Leading);
        text.setMargins(CornerNumberMargins);
        text.setFontSize(state.DayCornerFontSize);
    } else {
        text.setAlign(Text::Align::Center, Text::Align::Center);
        text.setMargins(QMarginsF());
        text.setFontSize(state.DayFontSize);
    }
    text.setWordWrap(false);
    text.setBold(true);
    text.setText(QString::number(CalendarDay(date)));
}

void paintCellLabel(Text& text, const CalendarState& state, const DayMarks& marks, TAlphaColor cellFill,
                    const Switches& on)
{
    text.setColor(ContrastColor(cellFill));
    text.setWordWrap(false);
    // The periods that begin share the top line, the RDO group the bottom one; the label
    // sits in the bottom right corner, so that it never takes a third line up into the
    // day's number.
    QStringList lines;
    const QString periods = periodStartLine(marks, on.payPeriodLabels, on.workPeriodLabels);
    if (!periods.isEmpty())
        lines << periods;
    if (on.rdoLabels)
        lines << FromStd(marks.rdoGroup);
    if (on.anyLabel())
        text.setFontSize(on.labelsShareCells() ? state.LabelSmallFontSize : state.LabelFontSize);
    text.setText(lines.join(LineBreak));
}

void paintLegendLetter(Text& text, const QString& letter, TAlphaColor color, float pixels)
{
    text.setText(letter);
    text.setColor(color);
    text.setFontSize(pixels);
    text.setBold(true);
}

} // namespace

void updateView(TMainForm& form)
{
    CalendarState& state = form.state();
    state.SetViewDate(state.CurrentDate);
    RefreshAll(form);
}

UserProfile windowProfile(const TMainForm& form)
{
    return form.state().profile();
}

DayMarks marksOf(const TMainForm& form, DayNumber date)
{
    return MarksFor(date, windowProfile(form), form.state().workPeriods());
}

QString calendarTitle(const TMainForm& form)
{
    // The agency as the field holds it, saved or not, and empty if the user emptied it.
    return FromStd(ProfileTitle(windowProfile(form)));
}
QString settingsTitle()
{
    return QStringLiteral("Tenvik\u00AE");
}

void setFontColor(QWidget& widget, TAlphaColor color)
{
    const QColor wanted = toQColor(color);
    QPalette palette = widget.palette();
    if (palette.color(QPalette::Text) == wanted && palette.color(QPalette::WindowText) == wanted
        && palette.color(QPalette::ButtonText) == wanted)
        return;
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, wanted);
    widget.setPalette(palette);
}

TAlphaColor CellFillColor(const CalendarState& state, DayNumber date, ShiftCode code)
{
    if (SameDay(date, state.CurrentDate))
        return shiftColor(state, code);
    return state.BkGrColor;
}

TAlphaColor DayNumberColor(const CalendarState& state, DayNumber date, ShiftCode code)
{
    if (SameDay(date, state.CurrentDate)) {
        // The selected cell before the schedule's start reads as background on LdTr.
        if (code == ShiftCode::Z)
            return state.BkGrColor;
        return ContrastColor(shiftColor(state, code));
    }
    if (SameMonthNumber(date, state.CurrentDate))
        return shiftColor(state, code);
    return state.LdTrColor;
}

void PaintGrid(TMainForm& form)
{
    const MainWidgets& ui = widgetsOf(form);
    const CalendarState& state = form.state();
    const Switches on{state.showPaydays, state.showDebitDays, state.showPayPeriods, state.showEntryMarks,
                      state.workPay.PeriodsOn()};
    // The profile is built once for the whole pass.
    const UserProfile profile = windowProfile(form);
    const WorkPeriodCycle workPeriods = state.workPeriods();
    TAlphaColor lastFill = state.BkGrColor;
    for (QWidget* widget : form.paintOrder()) {
        if (auto* rect = qobject_cast<Rectangle*>(widget)) {
            lastFill = paintRectangle(*rect, state, profile);
            const int tag = tagOf(*rect);
            if (tag >= 0 && tag <= LastDayCell)
                paintEntryMarks(*ui.gR[static_cast<std::size_t>(tag)], cellDate(state, tag), lastFill, on, state);
        } else if (auto* text = qobject_cast<Text*>(widget)) {
            const int tag = tagOf(*text);
            if (tag >= 0 && tag <= LastDayCell) {
                const DayNumber date = cellDate(state, tag);
                paintDayNumber(*text, state, date, MarksFor(date, profile), on);
            } else if (tag >= CellLabelTagBase && tag <= LastDayLabelTag) {
                paintCellLabel(*text, state, MarksFor(cellDate(state, tag - CellLabelTagBase), profile, workPeriods),
                               lastFill, on);
            }
        }
    }
    paintLegendLetter(*ui.gT[LegendA], QStringLiteral("A"), state.APltColor, state.DayFontSize);
    paintLegendLetter(*ui.gT[LegendB], QStringLiteral("B"), state.BPltColor, state.DayFontSize);
}

void RefreshTitles(TMainForm& form)
{
    const MainWidgets& ui = widgetsOf(form);
    const CalendarState& state = form.state();
    for (Label* title : {ui.lblToolbar2, ui.lblToolbar3, ui.lblToolbar4})
        title->setFontSize(state.TitleFontSize);
    const TAlphaColor onBackground = ContrastColor(state.BkGrColor);
    for (Label* title : {ui.lblToolbar1, ui.lblToolbar2, ui.lblToolbar4})
        title->setColor(onBackground);
    ui.sbBack2->setTextColor(onBackground);
    ui.sbBack4->setTextColor(onBackground);
    const TAlphaColor onHelp = ContrastColor(ui.rectToolbar3->fillColor());
    ui.lblToolbar3->setColor(onHelp);
    ui.sbBack3->setTextColor(onHelp);
    setFontColor(*ui.dePPStart, colors::Black);
    const QString title = calendarTitle(form);
    const FittedTitle fitted = fitCalendarTitle(form, title);
    ui.lblToolbar1->setFontSize(fitted.pixels);
    ui.lblToolbar1->setRawText(fitted.text);
    // A title cut short is still read out whole.
    ui.lblToolbar1->setAccessibleName(fitted.text == title ? QString() : title);
}

void RefreshMonthTitle(TMainForm& form, DayNumber date)
{
    const MainWidgets& ui = widgetsOf(form);
    const CalendarState& state = form.state();
    ui.lblMonthName->setFontSize(state.MonthFontSize);
    ui.lblMonthName->setColor(ContrastColor(ui.rectMonthName->fillColor()));
    const int year = CalendarYear(date);
    ui.lblMonthName->setRawText(monthTitle(state.LocaleFormats, CalendarMonth(date),
                                           year == ClockYear(*state.TheClock) ? std::nullopt : std::optional(year)));
}

QString monthTitle(const FormatSettings& formats, int month, std::optional<int> year)
{
    const auto index = static_cast<std::size_t>(month - 1);
    if (!year)
        return FromStd(formats.LongMonthNames[index]);
    return FromStd(formats.ShortMonthNames[index]) + u' ' + QString::number(*year);
}

void RefreshWeekdays(TMainForm& form)
{
    const MainWidgets& ui = widgetsOf(form);
    const CalendarState& state = form.state();
    const TAlphaColor color = ContrastColor(ui.rectDaysOfWeek->fillColor());
    for (std::size_t i = 0; i < ui.lblDOW.size(); ++i) {
        Label& name = *ui.lblDOW[i];
        name.setFontSize(state.WeekdayFontSize);
        name.setColor(color);
        name.setRawText(FromStd(state.LocaleFormats.ShortDayNames[i]));
    }
}

void RefreshStatus(TMainForm& form)
{
    const MainWidgets& ui = widgetsOf(form);
    const CalendarState& state = form.state();
    setFontColor(*ui.deDate, colors::Black);

    // The button stands out only while another day than today is selected. Its tint is
    // never set, so the contrast of the null tint gives black.
    if (!SameDay(state.CurrentDate, TodayDate(*state.TheClock))) {
        const TAlphaColor normal = ContrastColor(colors::Null);
        ui.bToday->setTextColors({normal, normal, normal, colors::Blue});
        ui.bToday->setBold(true);
    } else {
        ui.bToday->setTextColors({colors::Dimgray, colors::Dimgray, colors::Dimgray, colors::Blue});
        ui.bToday->setBold(false);
    }

    ui.lblStatus->setFontSize(state.StatusFontSize);
    ui.lblStatus->setColor(ContrastColor(ui.rectFooter->fillColor()));

    // The second line always names the day's RDO group and, on a first day, its pay
    // period, whatever the switches show in the grid.
    const DayMarks marks = marksOf(form, state.CurrentDate);
    const QString second = statusSecondLine(marks.payPeriodStart ? FromStd(marks.payPeriodLabel) : QString(),
                                            FromStd(marks.rdoGroup), marks.ownRdo);
    ui.lblStatus->setRawText(FromStd(FormatShortDate(state.CurrentDate, state.LocaleFormats)) + LineBreak + second);
}

QString statusSecondLine(const QString& payPeriod, const QString& rdoGroup, bool ownRdo)
{
    QString line = payPeriod;
    if (!line.isEmpty() && !rdoGroup.isEmpty())
        line += QStringLiteral(" - ");
    line += rdoGroup;
    if (ownRdo)
        line += QStringLiteral(" *");
    return line;
}

QString periodStartLine(const DayMarks& marks, bool payPeriodLabels, bool workPeriodLabels)
{
    QStringList labels;
    if (payPeriodLabels && marks.payPeriodStart)
        labels << FromStd(marks.payPeriodLabel);
    if (workPeriodLabels && marks.workPeriodStart)
        labels << FromStd(WorkPeriodLabel);
    return labels.join(u' ');
}

void RefreshSettingsPage(TMainForm& form)
{
    const MainWidgets& ui = widgetsOf(form);
    const TAlphaColor c = ContrastColor(ui.rectSettings->fillColor());
    for (Label* label :
         {ui.lblPlatoon, ui.lblPaydays, ui.lblDebitDays, ui.lblPayPeriods, ui.lblEntryMarks, ui.lblShiftHours,
          ui.lblTrayReminders, ui.lblTray, ui.lblStartWithDesktop, ui.lblRemindShifts, ui.lblShiftReminderTime,
          ui.lblShiftStart, ui.lblShiftReminderHours, ui.lblRemindOf, ui.lblRemindTrades, ui.lblRemindLeave,
          ui.lblRemindPaydays, ui.lblRemindPayPeriods, ui.lblRemindNotes})
        label->setColor(c);
    // The edit draws its text on its own base colour, so that is what the text must stand
    // out against.
    setFontColor(*ui.edAgency, ContrastColor(toAlphaColor(ui.edAgency->palette().color(QPalette::Base))));
    ui.bSave->setTextColor(c == colors::Black ? colors::Navy : colors::Blue);
    ui.bPPStart->setTextColor(c);
}

void RefreshHelpPage(TMainForm&)
{
    // The Help page is white with black text whatever the user's colours: nothing to do.
}

void RefreshAboutPage(TMainForm& form)
{
    const MainWidgets& ui = widgetsOf(form);
    const TAlphaColor fill = ui.rectAbout->fillColor();
    const TAlphaColor c = ContrastColor(fill);
    ui.lblAbout->setColor(c);
    const TAlphaColor links = (fill == colors::Blue || fill == colors::Darkblue) ? c : colors::Blue;
    ui.sbHelp1->setTextColor(links);
    ui.sbHelp2->setTextColor(links);
}

void refreshEntries(TMainForm& form)
{
    form.readShownEntries();
    PaintGrid(form);
    refreshAccessibleTexts(form);
}

void RefreshAll(TMainForm& form)
{
    const MainWidgets& ui = widgetsOf(form);
    form.readShownEntries();
    // The grid comes first: the later steps read the fills it has just given.
    PaintGrid(form);
    RefreshTitles(form);
    RefreshMonthTitle(form, form.state().CurrentDate);
    RefreshWeekdays(form);
    RefreshStatus(form);
    RefreshSettingsPage(form);
    RefreshHelpPage(form);
    RefreshAboutPage(form);
    refreshAccessibleTexts(form);
    // The grid takes the keyboard unless another page hides it: a resize while the user
    // types on the Settings page must not send the keys to a grid they cannot see.
    if (ui.gloCal->isVisibleTo(&form))
        ui.gloCal->setFocus(Qt::OtherFocusReason);
    announceSelectedDay(form);
}

} // namespace tenvik::Main
