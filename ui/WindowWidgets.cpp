/*
 * Resolves the calendar window's widgets from their objectName strings into one MainWidgets record
 * of typed pointers, so tests and picture tools need no access to the window's members. Find does
 * one typed findChild lookup per name, and findNumbered builds zero-padded numbered names for the
 * arrays of weekday labels and grid cells. findWidgets runs every lookup against the same window
 * and returns the record; nothing is cached, so calling it again after the window rebuilds its
 * children gives fresh pointers.
 */
#include "ui/WindowWidgets.h"

#include "ui/widgets/ArrowButton.h"
#include "ui/widgets/CellGrid.h"
#include "ui/widgets/ColorComboBox.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/DateEdit.h"
#include "ui/widgets/DayCell.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Notice.h"
#include "ui/widgets/Rectangle.h"
#include "ui/widgets/StateColorButton.h"
#include "ui/widgets/Switch.h"
#include "ui/widgets/TabControl.h"
#include "ui/widgets/TapArea.h"
#include "ui/widgets/Text.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTimeEdit>
#include <QWidget>

namespace tenvik {
namespace {

// findChild searches every descendant, not just direct children, and casts with qobject_cast, so a
// widget with the right name but another class gives null, just as a missing name does. If two
// descendants share a name Qt returns one of them, so each name here should be unique in the
// window.
template<typename T>
T* Find(const QWidget& window, const char* name)
{
    // The names are ASCII literals, so reading them as Latin-1 converts them exactly.
    return window.findChild<T*>(QString::fromLatin1(name));
}

// The cells of the grid and the weekday names: their stem and their number.
template<typename T, std::size_t N>
void findNumbered(const QWidget& window, std::array<T*, N>& widgets, const char* stem, int first, int digits)
{
    // N is the size of the array in MainWidgets, so that size alone sets how many names are tried;
    // every slot is written, with null where no widget has that name.
    for (std::size_t i = 0; i < N; ++i) {
        // The number is i + first, zero-padded to at least digits places: stem gR, first 0, digits
        // 2 gives gR00, gR01, up to gR09, then gR10. A wider number is not cut, so with digits 1 a
        // count reaching 10 gives lblDOW10.
        const QString name = QString::fromLatin1(stem)
            + QStringLiteral("%1").arg(static_cast<int>(i) + first, digits, 10, QLatin1Char('0'));
        widgets[i] = window.findChild<T*>(name);
    }
}

} // namespace

// Each field is looked up on its own, so a missing or renamed widget leaves just that field null
// while the rest still resolve. The window's children must already exist and be named when this
// runs. The pointers are not owned and dangle once the window deletes those widgets.
MainWidgets findWidgets(const QWidget& window)
{
    MainWidgets widgets;
    // The lookups are grouped under tbCalendar, tbSettings, tbHelp and tbAbout; their order does
    // not matter, since none depends on another.
    widgets.tabCtrl = Find<TabControl>(window, "tabCtrl");
    widgets.tabCalendar = Find<QWidget>(window, "tabCalendar");
    widgets.tabSettings = Find<QWidget>(window, "tabSettings");
    widgets.tabHelp = Find<QWidget>(window, "tabHelp");
    widgets.tabAbout = Find<QWidget>(window, "tabAbout");
    widgets.tbCalendar = Find<QWidget>(window, "tbCalendar");
    widgets.rectToolbar1 = Find<Rectangle>(window, "rectToolbar1");
    widgets.lblToolbar1 = Find<Label>(window, "lblToolbar1");
    widgets.loMonthName = Find<QWidget>(window, "loMonthName");
    widgets.rectMonthName = Find<Rectangle>(window, "rectMonthName");
    widgets.lblMonthName = Find<Label>(window, "lblMonthName");
    widgets.bPrev = Find<ArrowButton>(window, "bPrev");
    widgets.bNext = Find<ArrowButton>(window, "bNext");
    widgets.loDaysOfWeek = Find<QWidget>(window, "loDaysOfWeek");
    widgets.rectDaysOfWeek = Find<Rectangle>(window, "rectDaysOfWeek");
    // gloDOW and gloCal must be CellGrid objects; a plain widget with either name comes back null.
    widgets.gloDOW = Find<CellGrid>(window, "gloDOW");
    widgets.loCalendar = Find<QWidget>(window, "loCalendar");
    widgets.rectGloCal = Find<Rectangle>(window, "rectGloCal");
    widgets.gloCal = Find<CellGrid>(window, "gloCal");
    widgets.loFooter = Find<QWidget>(window, "loFooter");
    widgets.rectFooter = Find<Rectangle>(window, "rectFooter");
    widgets.lblStatus = Find<Label>(window, "lblStatus");
    widgets.bToday = Find<StateColorButton>(window, "bToday");
    widgets.deDate = Find<DateEdit>(window, "deDate");
    // The menu and its actions are found the same way. findChild walks QObject children, so an
    // action is found only if it is parented somewhere under the window, not merely added to a
    // menu.
    widgets.pmCalendar = Find<QMenu>(window, "pmCalendar");
    widgets.miExportCalendar = Find<QAction>(window, "miExportCalendar");
    widgets.miPrintYear = Find<QAction>(window, "miPrintYear");
    widgets.miDayEntries = Find<QAction>(window, "miDayEntries");
    widgets.miMyRecords = Find<QAction>(window, "miMyRecords");
    widgets.lblNotice = Find<Notice>(window, "lblNotice");
    widgets.lblDateNotice = Find<Notice>(window, "lblDateNotice");
    widgets.tbSettings = Find<QWidget>(window, "tbSettings");
    widgets.rectToolbar2 = Find<Rectangle>(window, "rectToolbar2");
    widgets.lblToolbar2 = Find<Label>(window, "lblToolbar2");
    widgets.sbBack2 = Find<StateColorButton>(window, "sbBack2");
    widgets.bSave = Find<StateColorButton>(window, "bSave");
    widgets.ccbColor = Find<ColorComboBox>(window, "ccbColor");
    widgets.dePPStart = Find<DateEdit>(window, "dePPStart");
    widgets.rectSettings = Find<Rectangle>(window, "rectSettings");
    // loSettings is looked up as a TapArea, unlike the other lo widgets, so it stays null unless
    // that widget really is one.
    widgets.loSettings = Find<TapArea>(window, "loSettings");
    widgets.lblPlatoon = Find<Label>(window, "lblPlatoon");
    widgets.cbPlt = Find<ComboBox>(window, "cbPlt");
    widgets.lblPaydays = Find<Label>(window, "lblPaydays");
    widgets.swPaydays = Find<Switch>(window, "swPaydays");
    widgets.lblDebitDays = Find<Label>(window, "lblDebitDays");
    widgets.swDebitDays = Find<Switch>(window, "swDebitDays");
    widgets.lblPayPeriods = Find<Label>(window, "lblPayPeriods");
    widgets.swPayPeriods = Find<Switch>(window, "swPayPeriods");
    widgets.bAPlt = Find<StateColorButton>(window, "bAPlt");
    widgets.bBPlt = Find<StateColorButton>(window, "bBPlt");
    widgets.bXPlt = Find<StateColorButton>(window, "bXPlt");
    widgets.bLdTr = Find<StateColorButton>(window, "bLdTr");
    widgets.bBkGr = Find<StateColorButton>(window, "bBkGr");
    widgets.edAgency = Find<QLineEdit>(window, "edAgency");
    widgets.bPPStart = Find<StateColorButton>(window, "bPPStart");
    widgets.lblEntryMarks = Find<Label>(window, "lblEntryMarks");
    widgets.swEntryMarks = Find<Switch>(window, "swEntryMarks");
    widgets.lblShiftHours = Find<Label>(window, "lblShiftHours");
    // A QDoubleSpinBox named spnShiftHours would not cast to QSpinBox and would read as missing.
    widgets.spnShiftHours = Find<QSpinBox>(window, "spnShiftHours");
    widgets.lblWorkPeriods = Find<Label>(window, "lblWorkPeriods");
    widgets.lblWorkPeriodDays = Find<Label>(window, "lblWorkPeriodDays");
    widgets.cbWorkPeriodDays = Find<ComboBox>(window, "cbWorkPeriodDays");
    widgets.lblWorkPeriodStart = Find<Label>(window, "lblWorkPeriodStart");
    widgets.deWorkPeriodStart = Find<DateEdit>(window, "deWorkPeriodStart");
    widgets.lblOvertimeThreshold = Find<Label>(window, "lblOvertimeThreshold");
    widgets.edOvertimeThreshold = Find<QLineEdit>(window, "edOvertimeThreshold");
    widgets.lblHourlyRate = Find<Label>(window, "lblHourlyRate");
    widgets.edHourlyRate = Find<QLineEdit>(window, "edHourlyRate");
    widgets.lblOvertimePremium = Find<Label>(window, "lblOvertimePremium");
    widgets.cbOvertimePremium = Find<ComboBox>(window, "cbOvertimePremium");
    widgets.lblExtraMultiplier = Find<Label>(window, "lblExtraMultiplier");
    widgets.edExtraMultiplier = Find<QLineEdit>(window, "edExtraMultiplier");
    widgets.lblBaseGross = Find<Label>(window, "lblBaseGross");
    widgets.edBaseGross = Find<QLineEdit>(window, "edBaseGross");
    widgets.lblTrayReminders = Find<Label>(window, "lblTrayReminders");
    widgets.lblTray = Find<Label>(window, "lblTray");
    widgets.swTray = Find<Switch>(window, "swTray");
    widgets.lblStartWithDesktop = Find<Label>(window, "lblStartWithDesktop");
    widgets.swStartWithDesktop = Find<Switch>(window, "swStartWithDesktop");
    widgets.lblRemindShifts = Find<Label>(window, "lblRemindShifts");
    widgets.cbRemindShifts = Find<ComboBox>(window, "cbRemindShifts");
    widgets.lblShiftReminderTime = Find<Label>(window, "lblShiftReminderTime");
    // QTimeEdit is a subclass of QDateTimeEdit; a widget created as a plain QDateTimeEdit under
    // these names fails the cast and reads as null.
    widgets.teShiftReminderTime = Find<QTimeEdit>(window, "teShiftReminderTime");
    widgets.lblShiftStart = Find<Label>(window, "lblShiftStart");
    widgets.teShiftStart = Find<QTimeEdit>(window, "teShiftStart");
    widgets.lblShiftReminderHours = Find<Label>(window, "lblShiftReminderHours");
    widgets.sbShiftReminderHours = Find<QSpinBox>(window, "sbShiftReminderHours");
    widgets.lblRemindOf = Find<Label>(window, "lblRemindOf");
    widgets.lblRemindTrades = Find<Label>(window, "lblRemindTrades");
    widgets.swRemindTrades = Find<Switch>(window, "swRemindTrades");
    widgets.lblRemindLeave = Find<Label>(window, "lblRemindLeave");
    widgets.swRemindLeave = Find<Switch>(window, "swRemindLeave");
    widgets.lblRemindPaydays = Find<Label>(window, "lblRemindPaydays");
    widgets.swRemindPaydays = Find<Switch>(window, "swRemindPaydays");
    widgets.lblRemindPayPeriods = Find<Label>(window, "lblRemindPayPeriods");
    widgets.swRemindPayPeriods = Find<Switch>(window, "swRemindPayPeriods");
    widgets.lblRemindNotes = Find<Label>(window, "lblRemindNotes");
    widgets.swRemindNotes = Find<Switch>(window, "swRemindNotes");
    widgets.rectHelp = Find<Rectangle>(window, "rectHelp");
    widgets.tbHelp = Find<QWidget>(window, "tbHelp");
    widgets.rectToolbar3 = Find<Rectangle>(window, "rectToolbar3");
    widgets.lblToolbar3 = Find<Label>(window, "lblToolbar3");
    widgets.sbBack3 = Find<StateColorButton>(window, "sbBack3");
    widgets.imgHelp = Find<Image>(window, "imgHelp");
    widgets.imgHelpCalendar = Find<Image>(window, "imgHelpCalendar");
    widgets.tbAbout = Find<QWidget>(window, "tbAbout");
    widgets.rectToolbar4 = Find<Rectangle>(window, "rectToolbar4");
    widgets.lblToolbar4 = Find<Label>(window, "lblToolbar4");
    widgets.sbBack4 = Find<StateColorButton>(window, "sbBack4");
    widgets.rectAbout = Find<Rectangle>(window, "rectAbout");
    widgets.loLinks = Find<QWidget>(window, "loLinks");
    widgets.sbHelp1 = Find<StateColorButton>(window, "sbHelp1");
    widgets.sbHelp2 = Find<StateColorButton>(window, "sbHelp2");
    widgets.lblAbout = Find<Label>(window, "lblAbout");
    widgets.imgSextant = Find<Image>(window, "imgSextant");
    // Weekday labels count from 1 with one digit: lblDOW1, lblDOW2 and on, for as many slots as
    // lblDOW has.
    findNumbered(window, widgets.lblDOW, "lblDOW", 1, 1);
    // The three per-cell arrays count from 0 with two digits, so slot 0 is gR00 and slot 12 is
    // gR12. A missing cell leaves only that slot null; the others keep their positions.
    findNumbered(window, widgets.gR, "gR", 0, 2);
    findNumbered(window, widgets.gT, "gT", 0, 2);
    findNumbered(window, widgets.gX, "gX", 0, 2);
    return widgets;
}

} // namespace tenvik
