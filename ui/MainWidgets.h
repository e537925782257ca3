#pragma once

#include <array>

class QAction;
class QLineEdit;
class QMenu;
class QSpinBox;
class QTimeEdit;
class QWidget;

namespace tenvik {

class ArrowButton;
class CellGrid;
class ColorComboBox;
class ComboBox;
class DateEdit;
class DayCell;
class Image;
class Label;
class Notice;
class Rectangle;
class StateColorButton;
class Switch;
class TabControl;
class TapArea;
class Text;

// The calendar window's widgets, each named as its objectName, as the window's layout code
// makes them. The window keeps them to itself (a private base of TMainForm); the unit's
// free routines reach them through Main::widgetsOf, and tests and tools find them by
// their objectName (findWidgets, ui/WindowWidgets.h).
struct MainWidgets {
    // Calendar page
    TabControl* tabCtrl = nullptr;
    QWidget* tabCalendar = nullptr;
    QWidget* tabSettings = nullptr;
    QWidget* tabHelp = nullptr;
    QWidget* tabAbout = nullptr;

    QWidget* tbCalendar = nullptr;
    Rectangle* rectToolbar1 = nullptr;
    Label* lblToolbar1 = nullptr;
    QWidget* loMonthName = nullptr;
    Rectangle* rectMonthName = nullptr;
    Label* lblMonthName = nullptr;
    ArrowButton* bPrev = nullptr;
    ArrowButton* bNext = nullptr;
    QWidget* loDaysOfWeek = nullptr;
    Rectangle* rectDaysOfWeek = nullptr;
    CellGrid* gloDOW = nullptr;
    std::array<Label*, 7> lblDOW{}; // lblDOW1 … lblDOW7
    QWidget* loCalendar = nullptr;
    Rectangle* rectGloCal = nullptr;
    CellGrid* gloCal = nullptr;
    std::array<DayCell*, 42> gR{}; // gR00 … gR41
    std::array<Text*, 42> gT{};    // gT00 … gT41
    std::array<Text*, 42> gX{};    // gX00 … gX41
    QWidget* loFooter = nullptr;
    Rectangle* rectFooter = nullptr;
    Label* lblStatus = nullptr;
    StateColorButton* bToday = nullptr;
    DateEdit* deDate = nullptr;
    // The grid's context menu: the calendar file and the printed year.
    QMenu* pmCalendar = nullptr;
    QAction* miExportCalendar = nullptr;
    QAction* miPrintYear = nullptr;
    QAction* miDayEntries = nullptr; // the selected day's trades, leave, extra hours and notes
    QAction* miMyRecords = nullptr;  // what the records add up to; Ctrl+R anywhere in the window
    // Says over the window that an export was written; goes away by itself.
    Notice* lblNotice = nullptr;
    // Says over the foot of the grid, right above deDate, that its text is no date.
    Notice* lblDateNotice = nullptr;

    // Settings page
    QWidget* tbSettings = nullptr;
    Rectangle* rectToolbar2 = nullptr;
    Label* lblToolbar2 = nullptr;
    StateColorButton* sbBack2 = nullptr;
    StateColorButton* bSave = nullptr;
    ColorComboBox* ccbColor = nullptr;
    DateEdit* dePPStart = nullptr;
    Rectangle* rectSettings = nullptr;
    TapArea* loSettings = nullptr;
    Label* lblPlatoon = nullptr;
    ComboBox* cbPlt = nullptr;
    Label* lblPaydays = nullptr;
    Switch* swPaydays = nullptr;
    Label* lblDebitDays = nullptr;
    Switch* swDebitDays = nullptr;
    Label* lblPayPeriods = nullptr;
    Switch* swPayPeriods = nullptr;
    StateColorButton* bAPlt = nullptr;
    StateColorButton* bBPlt = nullptr;
    StateColorButton* bXPlt = nullptr;
    StateColorButton* bLdTr = nullptr;
    StateColorButton* bBkGr = nullptr;
    QLineEdit* edAgency = nullptr;
    StateColorButton* bPPStart = nullptr; // shows dePPStart, as a double-click on the page does
    Label* lblEntryMarks = nullptr;
    Switch* swEntryMarks = nullptr; // the marks of the user's entries on the grid's days
    Label* lblShiftHours = nullptr;
    QSpinBox* spnShiftHours = nullptr; // the hours of one shift: a new trade's, the summary's
    // The work periods and the pay that My Records checks a pay stub against.
    Label* lblWorkPeriods = nullptr; // the group's heading
    Label* lblWorkPeriodDays = nullptr;
    ComboBox* cbWorkPeriodDays = nullptr; // Off, or 7 to 28 days
    Label* lblWorkPeriodStart = nullptr;
    DateEdit* deWorkPeriodStart = nullptr; // the first day of any one work period
    Label* lblOvertimeThreshold = nullptr;
    QLineEdit* edOvertimeThreshold = nullptr; // empty: the federal figure for the length
    Label* lblHourlyRate = nullptr;
    QLineEdit* edHourlyRate = nullptr;
    Label* lblOvertimePremium = nullptr;
    ComboBox* cbOvertimePremium = nullptr; // half time, or time and a half
    Label* lblExtraMultiplier = nullptr;
    QLineEdit* edExtraMultiplier = nullptr; // what a paid extra hour earns, times the rate
    Label* lblBaseGross = nullptr;
    QLineEdit* edBaseGross = nullptr; // one normal paycheck
    // The tray, the start with the desktop, and what the reminders tell of.
    Label* lblTrayReminders = nullptr; // the group's heading
    Label* lblTray = nullptr;
    Switch* swTray = nullptr;
    Label* lblStartWithDesktop = nullptr;
    Switch* swStartWithDesktop = nullptr; // only while swTray is on: it starts in the tray
    Label* lblRemindShifts = nullptr;
    ComboBox* cbRemindShifts = nullptr; // off, the evening before, or hours before the shift
    Label* lblShiftReminderTime = nullptr;
    QTimeEdit* teShiftReminderTime = nullptr; // the evening before: shifts, trades, leave, notes
    Label* lblShiftStart = nullptr;
    QTimeEdit* teShiftStart = nullptr;
    Label* lblShiftReminderHours = nullptr;
    QSpinBox* sbShiftReminderHours = nullptr; // before teShiftStart
    Label* lblRemindOf = nullptr;             // above the five switches below
    Label* lblRemindTrades = nullptr;
    Switch* swRemindTrades = nullptr;
    Label* lblRemindLeave = nullptr;
    Switch* swRemindLeave = nullptr;
    Label* lblRemindPaydays = nullptr;
    Switch* swRemindPaydays = nullptr;
    Label* lblRemindPayPeriods = nullptr;
    Switch* swRemindPayPeriods = nullptr; // the first day of a pay period
    Label* lblRemindNotes = nullptr;
    Switch* swRemindNotes = nullptr;

    // Help page
    Rectangle* rectHelp = nullptr;
    QWidget* tbHelp = nullptr;
    Rectangle* rectToolbar3 = nullptr;
    Label* lblToolbar3 = nullptr;
    StateColorButton* sbBack3 = nullptr;
    Image* imgHelp = nullptr;         // the Settings page explained
    Image* imgHelpCalendar = nullptr; // the key to the Calendar page's marks

    // About page
    QWidget* tbAbout = nullptr;
    Rectangle* rectToolbar4 = nullptr;
    Label* lblToolbar4 = nullptr;
    StateColorButton* sbBack4 = nullptr;
    Rectangle* rectAbout = nullptr;
    QWidget* loLinks = nullptr;
    StateColorButton* sbHelp1 = nullptr;
    StateColorButton* sbHelp2 = nullptr;
    Label* lblAbout = nullptr;
    Image* imgSextant = nullptr;
};

} // namespace tenvik
