/*
 * UI tests that drive the main form's settings page with real mouse clicks, key presses and focus
 * moves, then check three things: the widgets, the in-memory state() and the bytes of the settings
 * file. Each test opens the form through the fixture, selects the settings tab, edits, calls
 * save() and often reopens with open(Show::No) to see what a restart reads back. The fixture's
 * helpers route colour choices through the one shared colour list, so the wiring between a button
 * and that list is exercised as well. Three fixture members let tests watch reported errors, swap
 * the file store and answer a modal dialog: m_reportedErrors, m_fileStore and m_dialogHand.
 */
#include "DialogWidgets.h"
#include "WindowFixture.h"

#include "SettingsTestSupport.h"

#include "bridge/FilePath.h"
#include "bridge/QtDate.h"
#include "ui/ColorButtonTags.h"
#include "ui/widgets/CellGrid.h"
#include "ui/widgets/ColorComboBox.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/DateEdit.h"
#include "ui/widgets/DayCell.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Notice.h"
#include "ui/widgets/StateColorButton.h"
#include "ui/widgets/Switch.h"
#include "ui/widgets/TabControl.h"
#include "ui/widgets/Tag.h"
#include "ui/widgets/TapArea.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>

#include <future>
#include <thread>

namespace tenvik::test {
namespace {

using namespace Main;

// The text the second toolbar label shows while no picker occupies it. Tests compare rawText()
// against it to see that a picker or colour list has given the title back.
const QString settingsTitle = QStringLiteral("Tenvik\u00AE");
// The ARGB value the tests expect after choosing the list's "Aqua" entry.
constexpr TAlphaColor Aqua = 0xFF00FFFF;

#ifndef _WIN32
// The desktop's start-up entry as a file: Linux only.
QByteArray ReadWhole(const QString& path)
{
    QFile file(path);
    // An unreadable or missing file yields an empty array, so a later contains() or equality check
    // fails with a message instead of the helper throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
#endif

// Fixture for the settings page. Its helpers act through the visible controls rather than setting
// state directly, so the form's own handlers run.
class SettingsWindowTest : public WindowTest {
protected:
    // Uses open() with no argument, unlike the open(Show::No) restarts, so the window is shown.
    // The form is returned so a test can call its handlers such as loSettingsDblClick().
    TMainForm& openSettings()
    {
        TMainForm& w = open();
        const MainWidgets ui = findWidgets(w);
        // Saving moves the form to the calendar tab, so tests that save twice select this tab
        // again before the second save.
        ui.tabCtrl->setCurrentWidget(ui.tabSettings);
        return w;
    }

    // The colour list as the user works it: a button drops it down, a key closes it.
    void chooseColor(StateColorButton& button, const char* name)
    {
        // Clicking a colour button drops down the shared list; the assertion fails early if the
        // click did not open it.
        QTest::mouseClick(&button, Qt::LeftButton);
        // One ColorComboBox serves every colour button, and the role it edits is that of the
        // button clicked last. It is looked up again through m_form on each call.
        ColorComboBox& list = *findWidgets(*m_form).ccbColor;
        ASSERT_TRUE(list.view()->isVisible());
        // An exact, case-sensitive match, so a name differing only in case does not select a
        // neighbour. A missing name gives -1, and the failure message names it.
        const int index = list.findText(QString::fromLatin1(name), Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(index, 0) << name;
        // The choice is made in the popup view and confirmed with Return, as a keyboard user
        // would. This runs the list's activation path, not a plain setCurrentIndex on the combo.
        list.view()->setCurrentIndex(list.model()->index(index, 0));
        QTest::keyClick(list.view(), Qt::Key_Return);
        QApplication::processEvents(); // the close is reported from the event loop
    }

    // Opens the list and closes it with Escape without choosing. Tests use it to check that such a
    // close keeps the colour and restores the title.
    void dismissColorList(StateColorButton& button)
    {
        QTest::mouseClick(&button, Qt::LeftButton);
        ASSERT_TRUE(findWidgets(*m_form).ccbColor->view()->isVisible());
        QTest::keyClick(findWidgets(*m_form).ccbColor->view(), Qt::Key_Escape);
        QApplication::processEvents();
    }

    // Presses the Save button. Success switches to the calendar tab, and a failure is recorded in
    // m_reportedErrors instead.
    void save() { QTest::mouseClick(findWidgets(*m_form).bSave, Qt::LeftButton); }
};

// Saving the untouched defaults must produce exactly testing::DefaultSettingsFile. On success the
// calendar tab is shown, its grid has focus and no error is reported.
TEST_F(SettingsWindowTest, FirstSaveOfTheDefaultsWritesEveryKeyButTheAgencyAndShowsTheCalendar)
{
    TMainForm& w = openSettings();
    const MainWidgets ui = findWidgets(w);
    save();

    EXPECT_EQ(settingsText().toStdString(), testing::DefaultSettingsFile);
    EXPECT_EQ(ui.tabCtrl->currentWidget(), ui.tabCalendar);
    EXPECT_TRUE(ui.gloCal->hasFocus());
    EXPECT_TRUE(m_reportedErrors.empty());
}

// Changes one setting of each kind: assignment, the three switches, agency text, five colours and
// the pay period start. It then reopens the form hidden and checks that each came back.
TEST_F(SettingsWindowTest, EverySettingSurvivesSaveAndRestart)
{
    TMainForm& w = openSettings();
    const MainWidgets ui = findWidgets(w);
    ui.cbPlt->setCurrentIndex(ui.cbPlt->findText(QStringLiteral("B3")));
    for (Switch* sw : {ui.swPaydays, ui.swDebitDays, ui.swPayPeriods})
        QTest::mouseClick(sw, Qt::LeftButton);
    ui.edAgency->setText(QStringLiteral("Station 9 \u00C6gir"));
    chooseColor(*ui.bAPlt, "Green");
    chooseColor(*ui.bBPlt, "Navy");
    chooseColor(*ui.bXPlt, "Orange");
    chooseColor(*ui.bLdTr, "Gray");
    chooseColor(*ui.bBkGr, "Ivory");
    // The double-click handler reveals the pay period date field, which is otherwise hidden.
    // Opening and then closing its picker is what stores the day into the state.
    w.loSettingsDblClick();
    ui.dePPStart->openPicker();
    ui.dePPStart->setDayNumber(Day(2021, 1, 3));
    ui.dePPStart->closePicker();
    save();
    ASSERT_TRUE(m_reportedErrors.empty());

    // The new form reads the file the save wrote, so every check below uses againUi and the state
    // it loaded.
    TMainForm& again = open(Show::No);
    const MainWidgets againUi = findWidgets(again);
    EXPECT_EQ(againUi.cbPlt->currentText(), QStringLiteral("B3"));
    EXPECT_TRUE(againUi.swPaydays->isChecked());
    EXPECT_TRUE(againUi.swDebitDays->isChecked());
    EXPECT_TRUE(againUi.swPayPeriods->isChecked());
    EXPECT_EQ(againUi.edAgency->text(), QStringLiteral("Station 9 \u00C6gir"));
    EXPECT_EQ(state().PayPeriodStart, Day(2021, 1, 3));
    EXPECT_EQ(againUi.dePPStart->dayNumber(), Day(2021, 1, 3));
    // The expected ARGB values for the names chosen above, in the same order: Green, Navy, Orange,
    // Gray and Ivory.
    const std::pair<StateColorButton*, TAlphaColor> colours[] = {{againUi.bAPlt, 0xFF008000},
                                                                 {againUi.bBPlt, colors::Navy},
                                                                 {againUi.bXPlt, 0xFFFFA500},
                                                                 {againUi.bLdTr, 0xFF808080},
                                                                 {againUi.bBkGr, 0xFFFFFFF0}};
    for (const auto& [button, colour] : colours) {
        SCOPED_TRACE(button->objectName().toStdString());
        // The button's tag maps to a colour role, and the role's colour in the state must match
        // the choice. So must the button's normal text colour.
        EXPECT_EQ(state().roleColor(colorRoleForTag(tagOf(*button)).value()), colour);
        EXPECT_EQ(button->textColors().normal, colour);
    }
}

// The marks switch and the shift length: by keyboard after the controls of old, saved,
// read back, in force before any Save, and named when the file holds what cannot be read.
TEST_F(SettingsWindowTest, MarksSwitchAndShiftLengthAreSavedAndReadLikeTheOthers)
{
    TMainForm& w = openSettings();
    const MainWidgets ui = findWidgets(w);
    // Defaults: marks on, and a shift length of 24 hours within the range 1 to 48.
    EXPECT_TRUE(ui.swEntryMarks->isChecked());
    EXPECT_EQ(ui.spnShiftHours->value(), 24);
    EXPECT_EQ(ui.spnShiftHours->minimum(), 1);
    EXPECT_EQ(ui.spnShiftHours->maximum(), 48);
    // Buddies let each label's mnemonic move focus to its control.
    EXPECT_EQ(ui.lblEntryMarks->buddy(), ui.swEntryMarks);
    EXPECT_EQ(ui.lblShiftHours->buddy(), ui.spnShiftHours);
    // From the pay period button, Tab must reach the marks switch and then the shift length, in
    // that order.
    ui.bPPStart->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui.swEntryMarks);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui.spnShiftHours);

    QTest::mouseClick(ui.swEntryMarks, Qt::LeftButton);
    // setValue emits valueChanged, which is enough for the form to put the new length into the
    // state.
    ui.spnShiftHours->setValue(12);
    // A trade starts at the new length at once, saved or not.
    QString startsAt;
    // Called with the modal dialog the menu action opens. It records the dialog's hours field; the
    // static_cast relies on that dialog being a DayEntriesDialog.
    m_dialogHand = [&startsAt](QDialog& dialog) {
        startsAt = Widgets(static_cast<DayEntriesDialog&>(dialog)).edHours->text();
    };
    // No save has happened yet, so a field showing "12" proves the spin box's value reached the
    // state at once.
    ui.miDayEntries->trigger();
    EXPECT_EQ(startsAt, QStringLiteral("12"));

    ui.tabCtrl->setCurrentWidget(ui.tabSettings);
    save();
    ASSERT_TRUE(m_reportedErrors.empty());
    const QString file = QString::fromUtf8(settingsText());
    // The two keys follow PPStart, here still at its default date, in this order. A switch that is
    // off is written as 0.
    EXPECT_TRUE(file.contains(QStringLiteral("PPStart=2020-12-20\nEntryMarks=0\nShiftHours=12\n")))
        << file.toStdString();

    TMainForm& again = open(Show::No);
    const MainWidgets againUi = findWidgets(again);
    EXPECT_FALSE(againUi.swEntryMarks->isChecked());
    EXPECT_EQ(againUi.spnShiftHours->value(), 12);

    // "off" is not a readable switch value and 72 is above the maximum of 48. Both fall back to
    // their defaults, on and 24, and the notice names each setting with the text it held in curly
    // quotes.
    writeSettings("[Config]\nEntryMarks=off\nShiftHours=72\n");
    // Shown, not Show::No, because isVisible() on the notice is false while its window is hidden.
    TMainForm& unread = open();
    const MainWidgets unreadUi = findWidgets(unread);
    EXPECT_TRUE(unreadUi.swEntryMarks->isChecked());
    EXPECT_EQ(unreadUi.spnShiftHours->value(), 24);
    ASSERT_TRUE(unreadUi.lblNotice->isVisible());
    const QString said = unreadUi.lblNotice->text();
    for (const char* part : {"Entry Marks \u201Coff\u201D", "Shift Hours \u201C72\u201D"})
        EXPECT_TRUE(said.contains(QString::fromUtf8(part))) << said.toStdString();
}

// The work period and pay keys: their fields show what start-up read, a Save from the page
// with other settings changed writes it back, and the keys the user never set stay out.
TEST_F(SettingsWindowTest, SaveKeepsTheWorkPeriodAndPayKeys)
{
    // Kept as one string so that find() proves all seven keys are written together, in this order
    // and with these exact spellings.
    const std::string keys = "WorkPeriodDays=14\nWorkPeriodStart=2026-01-04\nOvertimeThreshold=106\n"
                             "HourlyRate=34.50\nOvertimePremium=time-and-a-half\nExtraPayMultiplier=2\n"
                             "BaseGross=3120.00\n";
    writeSettings("[Config]\nRDO=A2\n" + keys);
    TMainForm& w = openSettings();
    const MainWidgets ui = findWidgets(w);
    EXPECT_EQ(ui.cbWorkPeriodDays->currentData().toInt(), 14);
    EXPECT_EQ(ui.deWorkPeriodStart->dayNumber(), Day(2026, 1, 4));
    EXPECT_EQ(ui.edOvertimeThreshold->text(), QStringLiteral("106"));
    EXPECT_EQ(ui.edHourlyRate->text(), QStringLiteral("34.50"));
    // The file's "time-and-a-half" appears in the combo as "Time and a half".
    EXPECT_EQ(ui.cbOvertimePremium->currentText(), QStringLiteral("Time and a half"));
    EXPECT_EQ(ui.edExtraMultiplier->text(), QStringLiteral("2"));
    EXPECT_EQ(ui.edBaseGross->text(), QStringLiteral("3120.00"));
    // An unrelated change makes this a real save. The work period and pay keys must still be
    // written back unchanged.
    QTest::mouseClick(ui.swPaydays, Qt::LeftButton);
    save();
    ASSERT_TRUE(m_reportedErrors.empty());
    const std::string file = settingsText().toStdString();
    EXPECT_NE(file.find("ShowPaydays=1\n"), std::string::npos) << file;
    EXPECT_NE(file.find(keys), std::string::npos) << file;

    // A file without these keys, saved with nothing touched, must not gain them.
    writeSettings("[Config]\nRDO=A2\n");
    openSettings();
    save();
    // Prefixes cover several keys: "WorkPeriod" matches both WorkPeriodDays and WorkPeriodStart,
    // and "Overtime" matches both OvertimeThreshold and OvertimePremium.
    for (const char* key : {"WorkPeriod", "Overtime", "HourlyRate", "ExtraPayMultiplier", "BaseGross"})
        EXPECT_EQ(settingsText().toStdString().find(key), std::string::npos) << key;
}

// The tray and reminder keys: their fields show what start-up read, a Save from the page
// with other settings changed writes it back, an unreadable one is named as the page names
// it and saved as its default, and the keys the user never set stay out.
TEST_F(SettingsWindowTest, SaveKeepsTheReminderKeys)
{
    // One string again, so find() checks that the eleven keys stay contiguous and ordered after a
    // save.
    const std::string keys = "Tray=1\nStartWithDesktop=0\nRemindShifts=hours\nShiftReminderTime=21:15\n"
                             "ShiftStart=06:30\nShiftReminderHours=9\nRemindTrades=1\nRemindLeave=1\n"
                             "RemindPaydays=0\nRemindPayPeriods=1\nRemindNotes=1\n";
    writeSettings("[Config]\nRDO=B3\n" + keys);
    TMainForm& w = openSettings();
    const MainWidgets shown = findWidgets(w);
    EXPECT_TRUE(shown.swTray->isChecked());
    EXPECT_FALSE(shown.swStartWithDesktop->isChecked());
    EXPECT_EQ(shown.cbRemindShifts->currentText(), QStringLiteral("Hours before the shift"));
    EXPECT_EQ(shown.teShiftReminderTime->time(), QTime(21, 15));
    EXPECT_EQ(shown.teShiftStart->time(), QTime(6, 30));
    EXPECT_EQ(shown.sbShiftReminderHours->value(), 9);
    const std::pair<Switch*, bool> switches[] = {{shown.swRemindTrades, true},
                                                 {shown.swRemindLeave, true},
                                                 {shown.swRemindPaydays, false},
                                                 {shown.swRemindPayPeriods, true},
                                                 {shown.swRemindNotes, true}};
    for (const auto& [sw, on] : switches)
        EXPECT_EQ(sw->isChecked(), on) << sw->objectName().toStdString();
    QTest::mouseClick(shown.swPayPeriods, Qt::LeftButton);
    save();
    ASSERT_TRUE(m_reportedErrors.empty());
    const std::string file = settingsText().toStdString();
    EXPECT_NE(file.find("ShowPayPeriods=1\n"), std::string::npos) << file;
    EXPECT_NE(file.find(keys), std::string::npos) << file;

    // One unreadable value of each kind: a mode, a time and a switch.
    writeSettings("[Config]\nRDO=B3\nRemindShifts=sometimes\nShiftStart=7h\nRemindNotes=yes please\n");
    TMainForm& unread = open();
    const MainWidgets ui = findWidgets(unread);
    ASSERT_TRUE(ui.lblNotice->isVisible());
    const QString said = ui.lblNotice->text();
    for (const char* part : {"Shift reminders \u201Csometimes\u201D", "Time a shift starts \u201C7h\u201D",
                             "Remind me of notes \u201Cyes please\u201D"})
        EXPECT_TRUE(said.contains(QString::fromUtf8(part))) << said.toStdString();
    // The unreadable mode falls back to "No reminders" and the unreadable time to 07:00, the same
    // defaults the next test sees on a fresh page.
    EXPECT_EQ(ui.cbRemindShifts->currentText(), QStringLiteral("No reminders"));
    EXPECT_EQ(ui.teShiftStart->time(), QTime(7, 0));
    ui.tabCtrl->setCurrentWidget(ui.tabSettings);
    // The save writes those fallbacks in the file's own forms: mode 0, a zero-padded time and
    // switch 0.
    save();
    EXPECT_NE(settingsText().toStdString().find("RemindShifts=0\nShiftStart=07:00\nRemindNotes=0\n"), std::string::npos)
        << settingsText().toStdString();

    writeSettings("[Config]\nRDO=B3\n");
    openSettings();
    save();
    // "Remind" matches every RemindXxx key, and "ShiftReminder" matches both ShiftReminderTime and
    // ShiftReminderHours.
    for (const char* key : {"Tray", "StartWithDesktop", "Remind", "ShiftReminder", "ShiftStart"})
        EXPECT_EQ(settingsText().toStdString().find(key), std::string::npos) << key;
}

// Every reminder off at first and the fields of the shift reminders waiting; each mode and
// switch enables the fields its reminders use, every change lands in the state at once,
// and Save writes what the fields hold.
TEST_F(SettingsWindowTest, TheReminderFieldsFollowTheModeAndAreSaved)
{
    TMainForm& w = openSettings();
    const MainWidgets ui = findWidgets(w);
    EXPECT_EQ(ui.cbRemindShifts->currentText(), QStringLiteral("No reminders"));
    // Defaults: evening reminder at 20:00, shift start 07:00, and 12 hours before, within the
    // range 1 to 48.
    EXPECT_EQ(ui.teShiftReminderTime->time(), QTime(20, 0));
    EXPECT_EQ(ui.teShiftStart->time(), QTime(7, 0));
    EXPECT_EQ(ui.sbShiftReminderHours->value(), 12);
    EXPECT_EQ(ui.sbShiftReminderHours->minimum(), 1);
    EXPECT_EQ(ui.sbShiftReminderHours->maximum(), 48);
    const std::pair<Label*, QWidget*> buddies[] = {
        {ui.lblTray, ui.swTray},
        {ui.lblStartWithDesktop, ui.swStartWithDesktop},
        {ui.lblRemindShifts, ui.cbRemindShifts},
        {ui.lblShiftReminderTime, ui.teShiftReminderTime},
        {ui.lblShiftStart, ui.teShiftStart},
        {ui.lblShiftReminderHours, ui.sbShiftReminderHours},
        {ui.lblRemindTrades, ui.swRemindTrades},
        {ui.lblRemindLeave, ui.swRemindLeave},
        {ui.lblRemindPaydays, ui.swRemindPaydays},
        {ui.lblRemindPayPeriods, ui.swRemindPayPeriods},
        {ui.lblRemindNotes, ui.swRemindNotes},
    };
    for (const auto& [label, field] : buddies) {
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_EQ(label->buddy(), field);
        // Every field needs an accessible name, so a screen reader can announce it.
        EXPECT_FALSE(field->accessibleName().isEmpty());
    }
    // From the last field of the pay, the keyboard goes on into the group.
    ui.edBaseGross->setFocus();
    QTest::keyClick(ui.edBaseGross, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui.swTray);

    // It starts in the tray, so only with the tray.
    EXPECT_FALSE(ui.swStartWithDesktop->isEnabled());
    QTest::mouseClick(ui.swTray, Qt::LeftButton);
    EXPECT_TRUE(ui.swStartWithDesktop->isEnabled());
    EXPECT_EQ(state().reminders.tray, true);
    QTest::mouseClick(ui.swStartWithDesktop, Qt::LeftButton);
    EXPECT_EQ(state().reminders.startWithDesktop, true);

    // One row of the table: a mode, optionally one switch turned on, and the enabled state
    // expected for the evening time field and for the two hours fields.
    struct Case {
        ShiftReminderMode mode;
        // Set to a switch when this row tests that switch; nullptr when every switch stays off for
        // the row.
        Switch* eveningSwitch; // one of the reminders that come the evening before; none: all off
        // Whether the evening reminder time field is expected to be enabled.
        bool eveningTime;
        // Whether the shift start and hours-before fields are expected to be enabled.
        bool hoursFields;
    };
    // Read together, the rows say when each field is enabled. The evening time field is on for
    // Evening mode, and also in Off mode when the leave, notes or trades switch is on. The hours
    // fields are on only for Hours mode, where trades stop needing the evening time but leave
    // still needs it. Paydays and pay periods enable neither.
    const Case cases[] = {
        {ShiftReminderMode::Off, nullptr, false, false},
        {ShiftReminderMode::Evening, nullptr, true, false},
        {ShiftReminderMode::Hours, nullptr, false, true},
        {ShiftReminderMode::Off, ui.swRemindLeave, true, false},
        {ShiftReminderMode::Off, ui.swRemindNotes, true, false},
        {ShiftReminderMode::Off, ui.swRemindTrades, true, false},
        // A trade then comes with its shift's reminder, hours before.
        {ShiftReminderMode::Hours, ui.swRemindTrades, false, true},
        {ShiftReminderMode::Hours, ui.swRemindLeave, true, true},
        {ShiftReminderMode::Off, ui.swRemindPaydays, false, false},
        {ShiftReminderMode::Off, ui.swRemindPayPeriods, false, false},
    };
    // The mode is chosen through findData on its int value. The row's switch is unchecked again at
    // the end so it does not leak into the next row.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.mode) << ' '
                                          << (c.eveningSwitch ? c.eveningSwitch->objectName().toStdString() : ""));
        ui.cbRemindShifts->setCurrentIndex(ui.cbRemindShifts->findData(static_cast<int>(c.mode)));
        // setChecked rather than a click, so the enabling must follow the switch's state change
        // itself.
        if (c.eveningSwitch)
            c.eveningSwitch->setChecked(true);
        EXPECT_EQ(state().reminders.Options().shifts, c.mode);
        EXPECT_EQ(ui.teShiftReminderTime->isEnabled(), c.eveningTime);
        EXPECT_EQ(ui.teShiftStart->isEnabled(), c.hoursFields);
        EXPECT_EQ(ui.sbShiftReminderHours->isEnabled(), c.hoursFields);
        if (c.eveningSwitch)
            c.eveningSwitch->setChecked(false);
    }

    ui.cbRemindShifts->setFocus();
    // One Down from "No reminders" gives Evening, so the keyboard path updates the state just as
    // setCurrentIndex does.
    QTest::keyClick(ui.cbRemindShifts, Qt::Key_Down);
    EXPECT_EQ(state().reminders.shifts, ShiftReminderMode::Evening);
    ui.teShiftReminderTime->setTime(QTime(19, 30));
    EXPECT_EQ(state().reminders.shiftReminderTime, (TimeOfDay{19, 30}));
    // Hours mode enables the shift start and hours fields before they are set.
    ui.cbRemindShifts->setCurrentIndex(ui.cbRemindShifts->findData(static_cast<int>(ShiftReminderMode::Hours)));
    ui.teShiftStart->setTime(QTime(6, 0));
    ui.sbShiftReminderHours->setValue(10);
    EXPECT_EQ(state().reminders.shiftReminderHours, 10);
    // Only the pay period reminder ends up on; the loop above unchecked every other switch, which
    // is why the file expects 0 for them.
    QTest::mouseClick(ui.swRemindPayPeriods, Qt::LeftButton);
    save();
    ASSERT_TRUE(m_reportedErrors.empty()) << m_reportedErrors.front().toStdString();
    const std::string file = settingsText().toStdString();
    // The full reminder block, in file order, including the tray and start-with-desktop switches
    // clicked earlier.
    EXPECT_NE(file.find("Tray=1\nStartWithDesktop=1\nRemindShifts=hours\nShiftReminderTime=19:30\n"
                        "ShiftStart=06:00\nShiftReminderHours=10\nRemindTrades=0\nRemindLeave=0\n"
                        "RemindPaydays=0\nRemindPayPeriods=1\nRemindNotes=0\n"),
              std::string::npos)
        << file;
}

// Save makes the entry that starts the program in the tray at log-in while both switches
// are on, and removes it once either is off; an entry the user made stays, and a problem
// with the entry is told after the settings are saved.
TEST_F(SettingsWindowTest, SaveMakesAndRemovesTheEntryThatStartsWithTheDesktop)
{
    // Built with the same names and place the form uses, and used here only to ask IsEnabled().
    const Autostart autostart({"Tenvik", "org.example.Tenvik"}, autostartPlace());
    TMainForm& w = openSettings();
    const MainWidgets ui = findWidgets(w);
    // The tray switch must come first, since the start-with-desktop switch is disabled until the
    // tray is on.
    QTest::mouseClick(ui.swTray, Qt::LeftButton);
    QTest::mouseClick(ui.swStartWithDesktop, Qt::LeftButton);
    save();
    ASSERT_TRUE(m_reportedErrors.empty()) << m_reportedErrors.front().toStdString();
    EXPECT_TRUE(autostart.IsEnabled());
    EXPECT_EQ(ui.tabCtrl->currentWidget(), ui.tabCalendar);
#ifndef _WIN32
    // On Linux the entry is a .desktop file under the config directory's autostart folder. It must
    // run this very executable with --tray.
    const QByteArray entry = ReadWhole(configPath(QStringLiteral("autostart/org.example.Tenvik.desktop")));
    const QByteArray program = QCoreApplication::applicationFilePath().toUtf8();
    EXPECT_TRUE(entry.contains(QByteArray("\nExec=" + program + " --tray\n"))) << entry.toStdString();
#endif

    // Without the tray nothing would start, though the switch keeps the user's choice.
    ui.tabCtrl->setCurrentWidget(ui.tabSettings);
    // Turning the tray off disables the other switch but leaves it checked. The save removes the
    // entry and still writes StartWithDesktop=1.
    QTest::mouseClick(ui.swTray, Qt::LeftButton);
    EXPECT_FALSE(ui.swStartWithDesktop->isEnabled());
    EXPECT_TRUE(ui.swStartWithDesktop->isChecked());
    save();
    ASSERT_TRUE(m_reportedErrors.empty()) << m_reportedErrors.front().toStdString();
    EXPECT_FALSE(autostart.IsEnabled());
    EXPECT_NE(settingsText().indexOf("Tray=0\nStartWithDesktop=1\n"), -1) << settingsText().toStdString();

    // A start with the desktop that cannot be made: the settings are saved all the same.
    ui.tabCtrl->setCurrentWidget(ui.tabSettings);
    QTest::mouseClick(ui.swTray, Qt::LeftButton);
#ifdef _WIN32
    GTEST_SKIP() << "the registry has no place a test can make unwritable for the user";
#else
    // Replaces the autostart directory with an ordinary file of the same name, so the entry cannot
    // be created beneath it.
    QDir(configPath(QStringLiteral("autostart"))).removeRecursively();
    QFile blocker(configPath(QStringLiteral("autostart")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    save();
    // Exactly one error, starting with the fixed sentence and the entry's path. The page stays on
    // settings, and the settings file is still written.
    ASSERT_EQ(m_reportedErrors.size(), 1u);
    EXPECT_TRUE(m_reportedErrors[0].startsWith(
        QStringLiteral("Your settings are saved, but Tenvik could not write %1 to start with the desktop: ")
            .arg(configPath(QStringLiteral("autostart/org.example.Tenvik.desktop")))))
        << m_reportedErrors[0].toStdString();
    EXPECT_EQ(ui.tabCtrl->currentWidget(), ui.tabSettings);
    EXPECT_NE(settingsText().indexOf("Tray=1\nStartWithDesktop=1\n"), -1) << settingsText().toStdString();

    // The user's own entry of that name: told, and left as it is.
    m_reportedErrors.clear();
    // Restores the directory and writes an entry with different content, as if the user had made
    // it. The save must report its path and must not overwrite it.
    blocker.remove();
    QDir().mkpath(configPath(QStringLiteral("autostart")));
    const QString own = configPath(QStringLiteral("autostart/org.example.Tenvik.desktop"));
    const QByteArray ownEntry = "[Desktop Entry]\nType=Application\nName=Tenvik\nExec=tenvik\n";
    QFile ownFile(own);
    ASSERT_TRUE(ownFile.open(QIODevice::WriteOnly));
    ownFile.write(ownEntry);
    ownFile.close();
    save();
    ASSERT_EQ(m_reportedErrors.size(), 1u);
    EXPECT_TRUE(m_reportedErrors[0].contains(own)) << m_reportedErrors[0].toStdString();
    // Switching start-with-desktop off must leave that entry byte for byte, with no second error.
    QTest::mouseClick(ui.swStartWithDesktop, Qt::LeftButton);
    save();
    EXPECT_EQ(m_reportedErrors.size(), 1u) << "turning it off leaves the user's entry quietly";
    EXPECT_EQ(ReadWhole(own), ownEntry);
#endif
}

// Off at first, the fields that only work periods use waiting; from the keyboard the user
// turns them on and fills in every field, a bad text is said and changes nothing, and Save
// writes what the fields hold, also a text still being typed.
TEST_F(SettingsWindowTest, TheWorkPeriodFieldsEditTheStateAndAreSaved)
{
    TMainForm& w = openSettings();
    const MainWidgets ui = findWidgets(w);
    // The fields only a work period uses. Hourly rate, multiplier and base gross are left out
    // because they stay enabled with the period off.
    QWidget* const periodOnly[] = {ui.deWorkPeriodStart, ui.edOvertimeThreshold, ui.cbOvertimePremium};
    EXPECT_EQ(ui.cbWorkPeriodDays->currentText(), QStringLiteral("Off"));
    for (QWidget* field : periodOnly)
        EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
    // The placeholder shows the threshold in force for the current period length: "212 h" with the
    // period off and "106 h" at 14 days.
    EXPECT_EQ(ui.edOvertimeThreshold->placeholderText(), QStringLiteral("212 h"));
    // The work period starts with a pay period until the user gives it a day of its own.
    EXPECT_EQ(ui.deWorkPeriodStart->dayNumber(), state().PayPeriodStart);

    // From the shift length, one Tab must land on the work period combo.
    ui.spnShiftHours->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ui.cbWorkPeriodDays);
    // Eight Downs from Off reach 14; currentData holds the day count and the state takes it at
    // once.
    for (int i = 0; i < 8; ++i) // Off, 7, … 14
        QTest::keyClick(ui.cbWorkPeriodDays, Qt::Key_Down);
    EXPECT_EQ(ui.cbWorkPeriodDays->currentData().toInt(), 14);
    EXPECT_EQ(state().workPay.periodDays, 14);
    EXPECT_EQ(ui.edOvertimeThreshold->placeholderText(), QStringLiteral("106 h"));
    for (QWidget* field : periodOnly)
        EXPECT_TRUE(field->isEnabled()) << field->objectName().toStdString();
    const QWidget* const order[] = {ui.deWorkPeriodStart, ui.edOvertimeThreshold, ui.edHourlyRate,
                                    ui.cbOvertimePremium, ui.edExtraMultiplier,   ui.edBaseGross};
    // Each Tab must reach the next field of the order. The date edit keeps focus while Tab steps
    // through its sections, so up to three extra presses move focus out of it.
    for (const QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Tab goes through the date's parts before it leaves the date field.
        for (int part = 0;
             part < 3 && next != ui.deWorkPeriodStart && QApplication::focusWidget() == ui.deWorkPeriodStart; ++part)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    for (const QWidget* field : order)
        EXPECT_FALSE(field->accessibleName().isEmpty()) << field->objectName().toStdString();

    ui.deWorkPeriodStart->setDayNumber(Day(2026, 1, 4));
    // Selecting all first makes the typed keys replace what the field holds.
    const auto type = [](QLineEdit* field, const char* text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::fromUtf8(text));
    };
    // A comma is accepted as the decimal mark. Return commits 100.5 hours, stored in hundredths as
    // 10050.
    type(ui.edOvertimeThreshold, "100,5");
    QTest::keyClick(ui.edOvertimeThreshold, Qt::Key_Return);
    EXPECT_EQ(state().workPay.thresholdHundredths, 10050);
    // Two decimal points cannot be read: the rate is cleared in the state, and the notice quotes
    // the typed text.
    type(ui.edHourlyRate, "34.5.0");
    QTest::keyClick(ui.edHourlyRate, Qt::Key_Return);
    EXPECT_FALSE(state().workPay.hourlyRate);
    ASSERT_TRUE(ui.lblNotice->isVisible());
    EXPECT_TRUE(ui.lblNotice->text().contains(QStringLiteral("\u201C34.5.0\u201D")))
        << ui.lblNotice->text().toStdString();
    type(ui.edHourlyRate, "34.5");
    QTest::keyClick(ui.edHourlyRate, Qt::Key_Return);
    // 34.5 is stored as Money in cents, 3450.
    EXPECT_EQ(state().workPay.hourlyRate, Money{3450});
    // Index 1 is the premium saved as "time-and-a-half" in the file checked below.
    ui.cbOvertimePremium->setCurrentIndex(1);
    type(ui.edExtraMultiplier, "11");
    QTest::keyClick(ui.edExtraMultiplier, Qt::Key_Return);
    EXPECT_FALSE(state().workPay.extraPayMultiplier); // beyond 10 times the rate
    // No Return follows these two fields, yet the file below holds 2 and 3120.00. So Save takes
    // the texts as they stand.
    type(ui.edExtraMultiplier, "2");
    type(ui.edBaseGross, "3120");
    save();
    ASSERT_TRUE(m_reportedErrors.empty());
    const std::string file = settingsText().toStdString();
    // The threshold is written with a point and without a trailing zero. Money is written with two
    // decimals.
    EXPECT_NE(file.find("WorkPeriodDays=14\nWorkPeriodStart=2026-01-04\nOvertimeThreshold=100.5\nHourlyRate=34.50\n"
                        "OvertimePremium=time-and-a-half\nExtraPayMultiplier=2\nBaseGross=3120.00\n"),
              std::string::npos)
        << file;

    // An emptied threshold is the federal figure again.
    TMainForm& again = openSettings();
    const MainWidgets againUi = findWidgets(again);
    EXPECT_EQ(againUi.edOvertimeThreshold->text(), QStringLiteral("100.5"));
    // Clearing alone changes nothing. The field acts on editingFinished, so the test emits it
    // directly, and the empty text drops the threshold from the state.
    againUi.edOvertimeThreshold->clear();
    emit againUi.edOvertimeThreshold->editingFinished();
    EXPECT_FALSE(state().workPay.thresholdHundredths);
}

TEST_F(SettingsWindowTest, ColourListChangesOnlyTheRoleOfItsButtonAndOnlyForARealColour)
{
    // One row: an optional stored APlt line, the list entry to pick (or nullptr to dismiss the
    // list) and the colour role A must end up with.
    struct Case {
        const char* name;
        const char* stored; // the "APlt" line of the settings file
        const char* choice; // nullptr: the list is closed without a choice
        TAlphaColor expected;
    };
    // Role A's preset is Red. "Null" is a list entry that must not change the colour. A
    // half-transparent colour that no list entry matches must survive a plain close, and be
    // replaced only by a real choice.
    const Case cases[] = {
        {"a colour", "", "Lime", 0xFF00FF00},
        {"Null changes nothing", "", "Null", colors::Red},
        {"closing without a choice keeps the preset", "", nullptr, colors::Red},
        {"a colour the list lacks survives a close without a choice", "APlt=#80FF0000\n", nullptr, 0x80FF0000},
        {"a colour the list lacks is replaced by a choice", "APlt=#80FF0000\n", "Teal", 0xFF008080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With an empty stored line the [Colors] section is empty and every preset applies.
        writeSettings(std::string("[Colors]\n") + c.stored);
        TMainForm& w = openSettings();
        const MainWidgets ui = findWidgets(w);
        // The list still shows the last colour chosen for another role.
        chooseColor(*ui.bBPlt, "Aqua");
        if (c.choice)
            chooseColor(*ui.bAPlt, c.choice);
        else
            dismissColorList(*ui.bAPlt);

        EXPECT_EQ(state().APltColor, c.expected);
        EXPECT_EQ(ui.bAPlt->textColors().normal, c.expected);
        EXPECT_EQ(state().BPltColor, Aqua);
        // Roles B and X must be untouched by A's list: Aqua from the step above and the Fuchsia
        // preset.
        EXPECT_EQ(state().XPltColor, colors::Fuchsia);
        // After every row the list is hidden, the title is back, and the page has not changed.
        EXPECT_TRUE(ui.ccbColor->isHidden());
        EXPECT_EQ(ui.lblToolbar2->rawText(), settingsTitle);
        EXPECT_EQ(ui.tabCtrl->currentWidget(), ui.tabSettings);
    }
}

TEST_F(SettingsWindowTest, AnEditedColourShowsOnTheCalendarAndIsGoneAfterARestartWithoutSave)
{
    TMainForm& w = openSettings();
    const MainWidgets ui = findWidgets(w);
    chooseColor(*ui.bBkGr, "Navy");
    EXPECT_EQ(ui.rectSettings->fillColor(), colors::White); // the page follows at the next refresh
    // Going back to the calendar shows the new background in its grid.
    ui.sbBack2->click();
    EXPECT_EQ(ui.rectGloCal->fillColor(), colors::Navy);

    // Reopening without a save loads the file again, so the edit is gone and the background is the
    // White preset.
    open(Show::No);
    EXPECT_EQ(state().BkGrColor, colors::White);
}

TEST_F(SettingsWindowTest, DoubleClickOrLongTapRevealsThePayPeriodPicker)
{
    // The two ways to reveal the picker: a double-click inside the settings layout at a fixed
    // point, and the layout's longTapped signal emitted directly.
    const std::pair<const char*, std::function<void(TMainForm&)>> reveals[] = {
        {"double-click",
         [](TMainForm& w) { QTest::mouseDClick(findWidgets(w).loSettings, Qt::LeftButton, {}, QPoint(300, 400)); }},
        {"long tap", [](TMainForm& w) { emit findWidgets(w).loSettings->longTapped(); }},
    };
    for (const auto& [name, reveal] : reveals) {
        SCOPED_TRACE(name);
        // A fresh form for each way, so the first reveal cannot hide a failure of the second.
        TMainForm& w = openSettings();
        const MainWidgets ui = findWidgets(w);
        reveal(w);
        EXPECT_FALSE(ui.dePPStart->isHidden());
        // The revealed date field takes the title's place, leaving the label empty.
        EXPECT_EQ(ui.lblToolbar2->rawText(), QString());
    }
}

TEST_F(SettingsWindowTest, PayPeriodPickerStartsFromTheDateInForceAndStoresWhatIsPicked)
{
    TMainForm& w = openSettings();
    const MainWidgets ui = findWidgets(w);
    w.loSettingsDblClick();
    // Typing changes only the field. Opening the picker resets it to the start in force, 44185,
    // the default written to the file as 2020-12-20, and the calendar selects the same day.
    ui.dePPStart->setDayNumber(Day(2019, 6, 2)); // typed, not picked
    ui.dePPStart->openPicker();
    ASSERT_TRUE(ui.dePPStart->isPickerOpen());
    EXPECT_EQ(ui.dePPStart->dayNumber(), 44185);
    EXPECT_EQ(DayNumberToQDate(44185), ui.dePPStart->calendarWidget()->selectedDate());

    // Closing the picker stores the picked day in the state, and the field stays shown.
    ui.dePPStart->setDayNumber(Day(2022, 1, 2));
    ui.dePPStart->closePicker();
    EXPECT_EQ(state().PayPeriodStart, Day(2022, 1, 2));
    EXPECT_FALSE(ui.dePPStart->isHidden());
    EXPECT_EQ(ui.lblToolbar2->rawText(), QString());

    // A colour button takes the title's place; the title is back once the list closes.
    dismissColorList(*ui.bAPlt);
    EXPECT_TRUE(ui.dePPStart->isHidden());
    EXPECT_EQ(ui.lblToolbar2->rawText(), settingsTitle);
}

TEST_F(SettingsWindowTest, LeavingThePageHidesBothPickersAndRestoresTheTitle)
{
    TMainForm& w = openSettings();
    const MainWidgets ui = findWidgets(w);
    w.loSettingsDblClick();
    // The back button hides the pay period field and the colour list and puts the title back.
    ui.sbBack2->click();
    EXPECT_TRUE(ui.dePPStart->isHidden());
    EXPECT_TRUE(ui.ccbColor->isHidden());
    EXPECT_EQ(ui.lblToolbar2->rawText(), settingsTitle);
}

TEST_F(SettingsWindowTest, SaveWritesAPayPeriodStartTypedWithoutThePicker)
{
    TMainForm& w = openSettings();
    const MainWidgets ui = findWidgets(w);
    w.loSettingsDblClick();
    ui.dePPStart->setFocus();
    // Only the year section is typed over, so the default 20 December stays and the date becomes
    // 2021-12-20 without the picker being opened.
    ui.dePPStart->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(ui.dePPStart, QStringLiteral("2021"));
    ASSERT_EQ(ui.dePPStart->dayNumber(), Day(2021, 12, 20));
    save();

    EXPECT_EQ(state().PayPeriodStart, Day(2021, 12, 20));
    // A successful save hides the field, and the typed date is both in force and written.
    EXPECT_TRUE(ui.dePPStart->isHidden());
    EXPECT_TRUE(settingsText().contains("PPStart=2021-12-20\n"));
    open(Show::No);
    EXPECT_EQ(state().PayPeriodStart, Day(2021, 12, 20));
}

TEST_F(SettingsWindowTest, TheFileEndsWithTheAgencyLastSaved)
{
    struct Step {
        const char* typed;
        const char* onFile; // nullptr: no "Agency" line
    };
    // The default agency is written only once the user has typed into the field; retyping the
    // default still counts. An empty field writes an empty value.
    const Step steps[] = {
        {"Velmora Fire", nullptr}, // the untouched default is not written
        {"Station 9", "Agency=Station 9\n"},
        {"Velmora Fire", "Agency=Velmora Fire\n"}, // typed back: written again
        {"Velmora Fire", "Agency=Velmora Fire\n"},
        {"", "Agency=\n"},
    };
    TMainForm& w = openSettings();
    const MainWidgets ui = findWidgets(w);
    // One form for every step; each save moves to the calendar, so the step selects the settings
    // tab again first.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed);
        ui.tabCtrl->setCurrentWidget(ui.tabSettings);
        ui.edAgency->setText(QString::fromUtf8(step.typed));
        save();
        const QByteArray text = settingsText();
        if (step.onFile)
            EXPECT_TRUE(text.contains(step.onFile)) << text.toStdString();
        else
            EXPECT_FALSE(text.contains("Agency=")) << text.toStdString();
    }
    // Cleared and saved, the next start shows the default again.
    TMainForm& again = open(Show::No);
    const MainWidgets againUi = findWidgets(again);
    EXPECT_EQ(againUi.edAgency->text(), QStringLiteral("Velmora Fire"));
}

// A file saved in a Windows code page holds bytes that are no UTF-8: the field shows them as
// replacement characters, and only an agency the user edited may replace them.
TEST_F(SettingsWindowTest, AnAgencyTheUserDidNotEditIsNeverRewritten)
{
    // The value holds bytes that are not valid UTF-8. The field shows each as U+FFFD, and an
    // untouched save writes the original bytes back.
    writeSettings("[Config]\nAgency=Caf\xE9 \xA7 9\n");
    TMainForm& w = openSettings();
    const MainWidgets ui = findWidgets(w);
    EXPECT_EQ(ui.edAgency->text(), QStringLiteral("Caf\uFFFD \uFFFD 9"));
    save();
    EXPECT_TRUE(settingsText().contains("Agency=Caf\xE9 \xA7 9\n")) << settingsText().toStdString();

    ui.tabCtrl->setCurrentWidget(ui.tabSettings);
    // Once edited, the field's text is written as UTF-8, two bytes for each of these characters.
    ui.edAgency->setText(QStringLiteral("Caf\u00E9 \u00A7 9"));
    save();
    EXPECT_TRUE(settingsText().contains("Agency=Caf\xC3\xA9 \xC2\xA7 9\n")) << settingsText().toStdString();
}

// The date field holds the years 100 to 9999; a start outside them must not show one date
// in the grid and another in the field, nor be saved as a date nobody chose.
TEST_F(SettingsWindowTest, ThePayPeriodStartOfTheFileAndOfTheFieldAgree)
{
    struct Case {
        const char* stored;
        DayNumber read;
        const char* saved;
    };
    // Stored dates are month/day/year. A year before 100 is read as the default start 44185 and
    // saved as 2020-12-20; the edges 100 and 9999 are kept and saved in year-month-day form with
    // four-digit years.
    const Case cases[] = {
        {"1/1/0050", 44185, "PPStart=2020-12-20\n"},
        {"12/31/0099", 44185, "PPStart=2020-12-20\n"},
        {"1/1/0100", Day(100, 1, 1), "PPStart=0100-01-01\n"},
        {"12/31/9999", Day(9999, 12, 31), "PPStart=9999-12-31\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        writeSettings(std::string("[Config]\nPPStart=") + c.stored + "\n");
        TMainForm& w = openSettings();
        const MainWidgets ui = findWidgets(w);
        EXPECT_EQ(state().PayPeriodStart, c.read);
        EXPECT_EQ(ui.dePPStart->dayNumber(), c.read);
        save();
        EXPECT_TRUE(settingsText().contains(c.saved)) << settingsText().toStdString();
    }
}

TEST_F(SettingsWindowTest, AFailedWriteIsReportedAndLeavesThePageAndTheFileAsTheyWere)
{
    writeSettings("[Config]\nRDO=A1\n[Colors]\nAPlt=Green\n");
    // The store is swapped before the form opens, so this form saves through it. Replaces() then
    // counts the one attempt the save made.
    auto failing = std::make_shared<testing::FailingFileStore>(1);
    m_fileStore = failing;
    TMainForm& w = openSettings();
    const MainWidgets ui = findWidgets(w);
    ui.cbPlt->setCurrentIndex(ui.cbPlt->findText(QStringLiteral("B2")));
    chooseColor(*ui.bAPlt, "Maroon");
    // A start-with-desktop request too, to show that a failed write also makes no desktop entry.
    QTest::mouseClick(ui.swTray, Qt::LeftButton);
    QTest::mouseClick(ui.swStartWithDesktop, Qt::LeftButton);
    w.loSettingsDblClick();
    ui.dePPStart->setDayNumber(Day(2021, 1, 3));
    save();

    const QString path = configPath(QStringLiteral("Quorvell/Tenvik/Tenvik.ini"));
    ASSERT_EQ(m_reportedErrors.size(), 1u);
    // The exact message, with the path in the platform's separators.
    EXPECT_EQ(m_reportedErrors[0], QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(path));
    EXPECT_EQ(ui.tabCtrl->currentWidget(), ui.tabSettings);
    EXPECT_EQ(state().PayPeriodStart, Day(2021, 1, 3)); // in force, as every other edit
    // The picker stays open and keeps the title's place, as if no save had been pressed.
    EXPECT_FALSE(ui.dePPStart->isHidden());
    EXPECT_EQ(ui.lblToolbar2->rawText(), QString());
    EXPECT_EQ(failing->Replaces(), 1);
    // The file keeps its bytes from before the save.
    EXPECT_EQ(settingsText(), QByteArray("[Config]\nRDO=A1\n[Colors]\nAPlt=Green\n"));
    // Nor does the desktop start what the file does not say.
    EXPECT_FALSE(Autostart({"Tenvik", "org.example.Tenvik"}, autostartPlace()).IsEnabled());
}

// Another window in the middle of its Save: this one waits a moment, then says so.
TEST_F(SettingsWindowTest, ASaveThatFindsTheFileBusySaysSo)
{
    writeSettings("[Config]\nRDO=A1\n");
    // A store given 50 ms, so the save's wait for a busy file stays short.
    m_fileStore = std::make_shared<DiskFileStore>(std::chrono::milliseconds{50});
    TMainForm& w = openSettings();
    const MainWidgets ui = findWidgets(w);
    const QString path = configPath(QStringLiteral("Quorvell/Tenvik/Tenvik.ini"));

    std::promise<void> locked;
    std::promise<void> release;
    // A second thread holds the file inside Update's callback until released. It returns the bytes
    // unchanged, so the file is the same afterwards.
    std::thread otherWindow{[&] {
        DiskFileStore().Update(FilePathOf(path), [&](std::optional<std::string> bytes) {
            locked.set_value();
            release.get_future().wait();
            return bytes.value_or("");
        });
    }};
    // Waiting for the lock before saving ensures the save finds the file busy.
    locked.get_future().wait();
    save();
    // The release must come after the save, or the save could succeed. The join must come after
    // the release, or the thread would never end.
    release.set_value();
    otherWindow.join();

    ASSERT_EQ(m_reportedErrors.size(), 1u);
    // The busy message extends the plain write failure with a reason and advice.
    EXPECT_EQ(m_reportedErrors[0],
              QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(path)
                  + QStringLiteral(": the file is busy, another Tenvik window is saving it. "
                                   "Try again in a moment."));
    EXPECT_EQ(ui.tabCtrl->currentWidget(), ui.tabSettings);
    EXPECT_EQ(settingsText(), QByteArray("[Config]\nRDO=A1\n"));
}

TEST_F(SettingsWindowTest, AssignmentListClosedWithNoItemSelectsRdo)
{
    TMainForm& w = openSettings();
    const MainWidgets ui = findWidgets(w);
    // Closing the list with no item selected picks index 0; a real item such as index 5 is kept.
    ui.cbPlt->setCurrentIndex(-1);
    w.cbPltClosePopup();
    EXPECT_EQ(ui.cbPlt->currentIndex(), 0);
    ui.cbPlt->setCurrentIndex(5);
    w.cbPltClosePopup();
    EXPECT_EQ(ui.cbPlt->currentIndex(), 5);
}

TEST_F(SettingsWindowTest, AgencyEditIsBoldAndOpaqueOnlyWhileFocused)
{
    TMainForm& w = openSettings();
    const MainWidgets ui = findWidgets(w);
    // qobject_cast returns null unless the field's graphics effect is a QGraphicsOpacityEffect.
    const auto opacity = [&ui] {
        return qobject_cast<QGraphicsOpacityEffect*>(ui.edAgency->graphicsEffect())->opacity();
    };
    // Unfocused, the field is half transparent and not bold, with a prompt shown while it is
    // empty.
    EXPECT_EQ(opacity(), 0.5);
    EXPECT_FALSE(ui.edAgency->font().bold());
    EXPECT_EQ(ui.edAgency->placeholderText(), QStringLiteral("Enter agency name"));

    // Focus alone makes the field fully opaque and bold.
    ui.edAgency->setFocus();
    EXPECT_EQ(opacity(), 1.0);
    EXPECT_TRUE(ui.edAgency->font().bold());

    // Moving focus to another control fades the field again.
    ui.swPaydays->setFocus();
    EXPECT_EQ(opacity(), 0.5);
    EXPECT_FALSE(ui.edAgency->font().bold());
    // Faded, the prompt is drawn at full strength so that it stays readable.
    EXPECT_EQ(ui.edAgency->palette().color(QPalette::PlaceholderText).alpha(), 255);
}

} // namespace
} // namespace tenvik::test
