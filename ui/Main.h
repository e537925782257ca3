#pragma once

#include "core/Clock.h"
#include "core/WallClock.h"
#include "platform/Autostart.h"
#include "platform/FileStore.h"
#include "records/Entry.h"
#include "settings/LocaleDate.h"
#include "ui/MainWidgets.h"

#include <QLocale>
#include <QWidget>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QAction;
class QDialog;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPrinter;
class QSpinBox;
class QSystemTrayIcon;

namespace tenvik {

struct CalendarState;

namespace records {
class EntryStore;
struct OpenReport;
} // namespace records

class ArrowButton;
class ColorComboBox;
class ComboBox;
class DateEdit;
class DayCell;
class CellGrid;
class Image;
class Label;
class TapArea;
class Notice;
class ReminderNotifier;
class ReminderTray;
class Rectangle;
struct ReminderSettings;
struct SettingsRecord;
class StateColorButton;
class Switch;
class TabControl;
class Text;
struct UnreadableValue;

// What the window takes from its surroundings: the clock, the locale, where the user's
// configuration folder is and how files are written. The program passes the system's;
// tests pass pinned ones.
struct StartupEnvironment {
    std::shared_ptr<const Clock> clock;
    FormatSettings locale;
    std::filesystem::path configBase;
    std::shared_ptr<FileStore> fileStore; // the settings file's bytes go through it
    // Shows a failed write (Save, an export) to the user; tests replace the dialog.
    std::function<void(QWidget* parent, const QString& message)> reportError;
    // Asks where to save a file (caption, suggested path, name filter); empty when the user
    // cancels. Unset, it is Qt's save dialog; tests answer for the user.
    std::function<QString(QWidget* parent, const QString& caption, const QString& suggestedPath, const QString& filter)>
        chooseSaveFile;
    // Lets the user choose a printer, or a PDF file, for the printer set up for a print;
    // false when the user cancels. Unset, it is Qt's print dialog (the platform's own
    // where there is one); tests answer for the user.
    std::function<bool(QWidget* parent, QPrinter& printer)> choosePrinter;
    // Whose long dates the screen-reader texts speak ("Tuesday, 17 January 2012"); the
    // default locale as it is when the environment is made.
    QLocale longDateLocale;
    // The translation the window's texts are in ("es", "fr_CA"); empty for English. The Help
    // page shows its pictures drawn in that language where they exist.
    QString language;
    // Runs one of the window's own dialogs (the day's entries) until the user closes it.
    // Unset, it is the dialog's exec(); tests act in the user's place and return.
    std::function<void(QDialog& dialog)> runDialog;
    // Asks the user a question to be answered yes or no; true for yes. Unset, a message
    // box; tests answer for the user.
    std::function<bool(QWidget* parent, const QString& question)> askYesNo;
    // The reminders' clock: the instant (milliseconds since 1970 UTC) and the zone's rules,
    // which together give the wall clock the reminders are planned on. Unset, the system's;
    // tests pin both, at the moment they pin `clock` to.
    std::function<std::int64_t()> utcMilliseconds;
    std::shared_ptr<const ZoneRules> zone;
    // Whether the desktop has a tray for the icon. Unset, Qt's answer; a window whose
    // desktop has none behaves as with the Tray setting off.
    std::function<bool()> trayAvailable;
    // What shows the reminders for the tray icon. Unset, the desktop's own notifications
    // (makeDesktopNotifier); tests record them instead.
    std::function<std::unique_ptr<ReminderNotifier>(QSystemTrayIcon& tray)> makeNotifier;
    // Where the entry that starts the program with the desktop is kept: the user's own
    // (UserAutostartPlace), or a test's. Unset, Save leaves every such entry alone.
    std::optional<AutostartPlace> autostart;
};

class TMainForm;

namespace Main {
// The window's widgets, for the window unit's own free routines (the refresh pass, the
// sizing, the accessibility). Tests and tools find a widget by its objectName instead.
const MainWidgets& widgetsOf(const TMainForm& form);
} // namespace Main

// The calendar window. Its handlers are named after the widget and the event they serve;
// the routines that compute one rule or repaint one part of the window are free functions
// of the unit that are handed the window, or only the state they read.
class TMainForm : public QWidget, private MainWidgets {
    Q_OBJECT
    friend const MainWidgets& Main::widgetsOf(const TMainForm& form);

public:
    explicit TMainForm(StartupEnvironment environment, QWidget* parent = nullptr);
    ~TMainForm() override;

    const StartupEnvironment& environment() const { return m_environment; }
    // What the window shows. The window's events change it and the refresh pass
    // (Main::RefreshAll) writes it into the widgets; a test or tool that changes it runs
    // that pass after.
    CalendarState& state() { return *m_state; }
    const CalendarState& state() const { return *m_state; }

    // The user's records, opened (or made) beside the settings file at their first need,
    // never at start-up. Null when they cannot be opened; the user has been told why.
    records::EntryStore* recordsStore();
    bool recordsOpened() const { return m_records != nullptr; }
    // From now on every refresh reads the shown days' entries, opening the records if
    // their file is there and sound (never making one); then it refreshes them. The window
    // calls it once its first frame is on screen, so that start-up never waits for them.
    void readRecordsFromNowOn();
    // The entries of the days the grid shows into ShownEntries, read again, and the
    // paychecks of the pay stubs among them into ShownPayStubs; none when there are no
    // records to read yet. Part of every refresh.
    void readShownEntries();
    // The user's entries of the days first to last for the reminders, opening the records
    // quietly when their file is there and sound, as the refresh does; none otherwise.
    std::vector<records::Entry> entriesForReminders(DayNumber first, DayNumber last);

    // The tray icon, with the reminders, while the Tray setting is on and the desktop has a
    // tray; then closing the window leaves the program running there. Made, dropped or
    // brought up to date as the setting and the entries change.
    bool inTray() const { return m_tray != nullptr; }
    // At the program's start the tray also shows the reminders missed while it was away; a
    // tray turned on later starts from then.
    void applyTraySetting(bool programStart = false);
    // The window back from the tray, raised, on the day it shows.
    void showFromTray();
    // The window back from the tray on a day, with that day's entries open: a reminder's
    // action and the tray menu's "Today's Entries".
    void openDayFromTray(DayNumber day);

    // Every rectangle and text of the window in creation order (each cell's rectangle right
    // before its two texts): the order the refresh pass paints them in.
    const std::vector<QWidget*>& paintOrder() const { return m_paintOrder; }

    // Handlers (calendar)
    void FormCreate();
    void FormResize();
    void FormKeyDown(QKeyEvent* event);
    void FormKeyUp(QKeyEvent* event);
    void tabCtrlChange();
    void bPrevClick();
    void bNextClick();
    void bTodayClick();
    void deDateOpenPicker();
    void deDateClosePicker();
    void deDateKeyDown(); // Enter
    void deDateExit();    // the focus left after typing
    void gR00Click(Rectangle* sender);
    void gloCalGesture();
    void sbBack2Click();
    void gloCalContextMenu(const QPoint& position);
    void miExportCalendarClick();
    void miPrintYearClick();
    void gR00DblClick(Rectangle* sender);
    void miDayEntriesClick();
    void miMyRecordsClick();

    // Handlers (settings, help, about)
    void bSaveClick();
    void bAPltClick(StateColorButton* sender);
    void ccbColorPopup();
    void ccbColorClosePopup();
    void dePPStartOpenPicker();
    void dePPStartClosePicker();
    void cbPltClosePopup();
    void loSettingsGesture();
    void loSettingsDblClick();
    void bPPStartClick();
    void edAgencyEnter();
    void edAgencyExit();
    void sbHelp1Click();
    void sbHelp2Click();
    void cbWorkPeriodDaysChange();
    void deWorkPeriodStartChange();
    void edOvertimeThresholdExit();
    void edHourlyRateExit();
    void cbOvertimePremiumChange();
    void edExtraMultiplierExit();
    void edBaseGrossExit();
    // Serves the seven switches of the tray and the reminders, each telling which by the
    // value it edits.
    void swTrayChange(std::optional<bool> ReminderSettings::*value, bool on);
    void cbRemindShiftsChange();
    void teShiftReminderTimeChange();
    void teShiftStartChange();
    void sbShiftReminderHoursChange();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // ShownPayStubs for the days first to last, whose entries ShownEntries holds.
    void checkShownPayStubs(DayNumber first, DayNumber last);
    // One builder per page and band; they fill the fields above and m_paintOrder.
    void buildCalendarPage();
    void buildSettingsPage();
    void buildSettingsToolbar();
    void buildProfileControls();
    void buildRecordsControls();
    void buildWorkPayControls();
    void buildReminderControls();
    void buildHelpPage();
    void buildAboutPage();
    void buildExportMenu();
    // Connects every handler to its widget's signal; builds nothing.
    void bindHandlers();
    // The date typed into deDate, as if picked; a text that is no date in the calendar's
    // range stays in the field and is said to be none.
    void goToTypedDate();

    // The read pass of start-up and the write pass of Save, mirror images of each other:
    // the settings file into the state and the Settings widgets, and back. The read
    // returns what it read for the steps of start-up that follow; the write throws
    // EIniFileException when the file cannot be written, and then changes nothing.
    SettingsRecord readSettingsFile();
    void writeSettingsFile();
    // What the window says when the file holds values it could not read; empty when none.
    QString unreadableSettingsText(const std::vector<UnreadableValue>& values) const;
    // The work period and pay values of the state into their fields, as start-up reads them.
    void showWorkPay();
    // Which of those fields apply: the first day, the threshold and the premium only while
    // work periods are on; the threshold's placeholder is the federal figure for the length.
    void showWorkPeriodFields();
    // Takes what the text fields hold into the state, as leaving each does.
    void takeWorkPayTexts();
    // The tray and reminder values of the state into their fields, as start-up reads them.
    void showReminders();
    // Which of those fields apply: the start with the desktop only with the tray, the
    // evening time while a reminder comes the evening before, the shift start and the
    // hours only while shifts are told hours before.
    void showReminderFields();
    // After a Save: the entry that starts the program with the desktop made or removed as
    // the switches say. What went wrong, in words; empty when nothing did.
    QString applyAutostart() const;
    // Widgets the refresh pass paints, recorded as they are made.
    Rectangle* addRectangle(QWidget* parent, const char* name, int tag);
    // A rectangle of the grid: a day cell, which also draws the day's marks.
    DayCell* addDayCell(const char* name, int cell);
    Text* addText(QWidget* parent, const char* name, int tag);

    // The window's outer size, frame and caption included, as far as the platform has
    // told Qt about the frame yet.
    void setOuterSize(int width, int height);
    // Below this size the buttons docked in the bands would overlap or cut their captions.
    void setMinimumWindowSize();

    // The file and print dialogs of the exports, or what the environment answers in their
    // place.
    QString chooseSaveFile(const QString& caption, const QString& suggestedPath, const QString& filter);
    bool choosePrinter(QPrinter& printer);
    // Writes an export through the file store; a failure is reported, never silent.
    // Whether it was written.
    bool saveExport(const QString& path, std::string_view bytes);
    void reportError(const QString& message);
    // yesByDefault: which button Enter presses.
    bool askYesNo(const QString& question, bool yesByDefault = true);
    // After damage set the records aside: restore the newest sound backup, or start afresh
    // with empty records, or neither yet. Whether the records are ready for use.
    bool chooseAfterSetAside(records::EntryStore& store, const records::OpenReport& report);
    // A notice that today's backup of the records could not be made, when it could not.
    void sayBackupProblem(const std::string& problem);
    // Opens the records when their file is there and sound, never making one, as the
    // refresh and the reminders read them. Whether they are open.
    bool openRecordsIfThere();
    // The reminders' timer and tooltip anew, when the entries or settings may have changed.
    void remindersChanged();
    // The selected day's entries, in their dialog.
    void openDayEntries();

    StartupEnvironment m_environment;
    std::unique_ptr<CalendarState> m_state;
    std::vector<QWidget*> m_paintOrder;
    // Said once the window shows, so that it is seen and heard.
    QString m_unreadableSettings;
    bool m_frameKnown = false;
    QSize m_sizedFor; // the inside and the outside size the bands and fonts were last sized for
    QSize m_sizedForOutside;
    std::unique_ptr<records::EntryStore> m_records;
    bool m_readsRecords = false;
    // A records file that would not open quietly (damaged, or a later program's) is left
    // for the user's own opening, which says what became of it.
    bool m_recordsUnreadable = false;
    std::unique_ptr<ReminderTray> m_tray;
};

} // namespace tenvik
