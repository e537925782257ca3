/*
 * Tests how the main window moves between dates and pages: month steps by button and key, with
 * clamping at both ends of the viewable range, day keys and clicks with the saved return point
 * that End goes back to, the routing of keys between grid, buttons and text fields, the footer
 * picker, page changes, and two windows in one process. Each test opens a window through the
 * WindowTest fixture, places it with GoTo or setup(), drives it with QTest clicks and keys or the
 * helper Do, and reads the result through probe(). The window opens on December 10, 2026, as the
 * expected dates show.
 */
#include "WindowFixture.h"

#include "ui/widgets/ArrowButton.h"
#include "ui/widgets/CellGrid.h"
#include "ui/widgets/ColorComboBox.h"
#include "ui/widgets/DateEdit.h"
#include "ui/widgets/DayCell.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/StateColorButton.h"
#include "ui/widgets/TabControl.h"
#include "ui/widgets/Text.h"

#include <QApplication>
#include <QLineEdit>

namespace tenvik::test {
namespace {

using namespace Main;

// Each way of stepping a month that the cases below use; Do turns one into the matching click or
// key press.
enum class Move { NextButton, PrevButton, PageDown, PageUp, CtrlPageDown };

// Widgets are looked up on each call, so Do drives whichever window it is given.
void Do(TMainForm& w, Move move)
{
    const MainWidgets ui = findWidgets(w);
    switch (move) {
    case Move::NextButton:
        QTest::mouseClick(ui.bNext, Qt::LeftButton);
        break;
    case Move::PrevButton:
        QTest::mouseClick(ui.bPrev, Qt::LeftButton);
        break;
    case Move::PageDown:
        QTest::keyClick(ui.gloCal, Qt::Key_PageDown);
        break;
    case Move::PageUp:
        QTest::keyClick(ui.gloCal, Qt::Key_PageUp);
        break;
    case Move::CtrlPageDown:
        // Ctrl held with PageDown; the case below expects the same one-month step as the plain
        // key.
        QTest::keyClick(ui.gloCal, Qt::Key_PageDown, Qt::ControlModifier);
        break;
    }
}

TEST_F(WindowTest, MonthStepsKeepTheDayWhereTheMonthAllowsAndStopAtTheEnds)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    struct Case {
        const char* name;
        DayNumber from;
        Move move;
        int times;
        DayNumber to;
        DayNumber saved; // 0: the buttons leave it alone
    };
    // A day past the month's end drops to its last day and stays lowered on later steps, so Jan
    // 31, 2024 goes to Feb 29 and then Mar 29, not 31. Buttons leave the saved date at 0 while
    // keys set it, and steps past the range stop at its edge; by key from Dec 15, 2060 the saved
    // date is the unclamped Jan 15, 2061 while the shown date stops at Dec 31, 2060.
    const Case cases[] = {
        {"31 Jan to leap February", Day(2024, 1, 31), Move::NextButton, 1, Day(2024, 2, 29), 0},
        {"the day stays lowered", Day(2024, 1, 31), Move::NextButton, 2, Day(2024, 3, 29), 0},
        {"31 Jan to February", Day(2021, 1, 31), Move::PageDown, 1, Day(2021, 2, 28), Day(2021, 2, 28)},
        {"31 Mar back", Day(2021, 3, 31), Move::PageUp, 1, Day(2021, 2, 28), Day(2021, 2, 28)},
        {"past 2060", Day(2060, 12, 15), Move::NextButton, 1, Day(2060, 12, 31), 0},
        {"past 2060 by key, saved before the clamp", Day(2060, 12, 15), Move::PageDown, 1, Day(2060, 12, 31),
         Day(2061, 1, 15)},
        {"before 1901", Day(1901, 1, 15), Move::PrevButton, 1, Day(1901, 1, 1), 0},
        {"Ctrl held", Day(2026, 12, 10), Move::CtrlPageDown, 1, Day(2027, 1, 10), Day(2027, 1, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from its own date with the saved date cleared to 0, so any saved value
        // seen afterwards was set by the moves themselves.
        GoTo(c.from);
        setup().setSavedDate(0);
        for (int i = 0; i < c.times; ++i)
            Do(w, c.move);
        EXPECT_EQ(probe().CurrentDate(), c.to);
        EXPECT_EQ(probe().SavedDate(), c.saved);
        // The grid shows the day, and only its cell is filled as the selection.
        const int cell = CellOf(probe().CurrentDate());
        // The ASSERT keeps a negative result out of the gT index below.
        ASSERT_GE(cell, 0);
        EXPECT_EQ(ui.gT[static_cast<std::size_t>(cell)]->text(), QString::number(CalendarDay(probe().CurrentDate())));
        // Exactly one cell may differ from the background colour: the comparison expects true for
        // the selected cell and false for every other one.
        for (std::size_t i = 0; i < ui.gR.size(); ++i)
            EXPECT_EQ(ui.gR[i]->fillColor() != probe().BkGrColor(), i == static_cast<std::size_t>(cell))
                << "cell " << i;
        // None of the moves leaves the calendar page.
        EXPECT_EQ(ui.tabCtrl->currentWidget(), ui.tabCalendar);
    }
}

// Each window keeps its own state: a step in one leaves the other where it was, and a
// window that closes takes nothing from the one that stays.
TEST_F(WindowTest, TwoWindowsInOneProcessKeepTheirOwnState)
{
    TMainForm& first = open();
    // Built from pinnedEnvironment(), so the second window starts from the same today as the
    // first.
    auto second = std::make_unique<TMainForm>(pinnedEnvironment());
    second->show();
    // Waits until the window is on screen so the click below reaches it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second.get()));

    QTest::mouseClick(findWidgets(*second).bNext, Qt::LeftButton);
    // A WindowProbe is made for each window, so each check reads that window's own state.
    EXPECT_EQ(WindowProbe(*second).CurrentDate(), Day(2027, 1, 10));
    EXPECT_EQ(WindowProbe(first).CurrentDate(), Today);
    EXPECT_EQ(CellOf(Today), 11);
    EXPECT_EQ(findWidgets(first).lblMonthName->rawText(), QStringLiteral("December"));

    // Destroying the second window must leave the first fully working: its Prev button, month
    // label and status line still update.
    second.reset();
    const MainWidgets ui = findWidgets(first);
    QTest::mouseClick(ui.bPrev, Qt::LeftButton);
    EXPECT_EQ(WindowProbe(first).CurrentDate(), Day(2026, 11, 10));
    EXPECT_EQ(ui.lblMonthName->rawText(), QStringLiteral("November"));
    // The status text begins with the date followed by a carriage return.
    EXPECT_TRUE(ui.lblStatus->rawText().startsWith(QStringLiteral("11/10/2026\r")));
}

TEST_F(WindowTest, DayKeysHomeEndAndClicksKeepTheirOwnReturnPoint)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    struct Step {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        DayNumber current;
        DayNumber saved;
    };
    // Steps run in order, each from where the last left off. Arrow keys move both dates by a day
    // or a week with or without a modifier; Home goes to today but keeps the saved date, and End
    // returns to the saved date, so after Home the current date goes back to Dec 11.
    const Step steps[] = {
        {"End before any move", Qt::Key_End, {}, Today, Today},
        {"Right", Qt::Key_Right, {}, Day(2026, 12, 11), Day(2026, 12, 11)},
        {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier, Day(2026, 12, 12), Day(2026, 12, 12)},
        {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier, Day(2026, 12, 19), Day(2026, 12, 19)},
        {"Up", Qt::Key_Up, {}, Day(2026, 12, 12), Day(2026, 12, 12)},
        {"Left", Qt::Key_Left, {}, Day(2026, 12, 11), Day(2026, 12, 11)},
        {"Home", Qt::Key_Home, {}, Today, Day(2026, 12, 11)},
        {"End", Qt::Key_End, {}, Day(2026, 12, 11), Day(2026, 12, 11)},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        QTest::keyClick(ui.gloCal, s.key, s.modifiers);
        EXPECT_EQ(probe().CurrentDate(), s.current);
        EXPECT_EQ(probe().SavedDate(), s.saved);
    }

    // A click selects a day of the shown month; End still returns to the keyboard's place.
    QTest::mouseClick(ui.gR[static_cast<std::size_t>(CellOf(Day(2026, 12, 24)))], Qt::LeftButton);
    EXPECT_EQ(probe().CurrentDate(), Day(2026, 12, 24));
    EXPECT_EQ(probe().SavedDate(), Day(2026, 12, 11));
    QTest::keyClick(ui.gloCal, Qt::Key_End);
    EXPECT_EQ(probe().CurrentDate(), Day(2026, 12, 11));
}

TEST_F(WindowTest, LeftOnTheFirstShownDayStaysButRemembersTheDayBefore)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    GoTo(MinViewDate);
    // On the earliest viewable date Left cannot move the view, yet the saved date still goes one
    // day back, out of the range; End then lands on the clamped first date, not on that saved day.
    QTest::keyClick(ui.gloCal, Qt::Key_Left);
    EXPECT_EQ(probe().CurrentDate(), MinViewDate);
    EXPECT_EQ(probe().SavedDate(), MinViewDate - 1);
    QTest::keyClick(ui.gloCal, Qt::Key_End);
    EXPECT_EQ(probe().CurrentDate(), MinViewDate);
}

TEST_F(WindowTest, UnlistedKeysOnlyRefresh)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    // Keys the grid has no action for: a letter, a function key and a modified key.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_A, {}}, {Qt::Key_F5, {}}, {Qt::Key_Insert, Qt::ControlModifier}};
    for (const auto& [key, modifiers] : keys) {
        SCOPED_TRACE(key);
        // Overwriting the toolbar text lets the check below prove the refresh pass ran, as it
        // writes the label back.
        ui.lblToolbar1->setRawText(QStringLiteral("stale"));
        // The focus is put elsewhere first, so the later check shows that the key left the grid
        // with the focus.
        ui.bToday->setFocus();
        QTest::keyClick(ui.gloCal, key, modifiers);
        EXPECT_EQ(probe().CurrentDate(), Today);
        EXPECT_EQ(ui.lblToolbar1->rawText(), QStringLiteral("Velmora Fire")); // the pass ran
        EXPECT_TRUE(ui.gloCal->hasFocus());
        EXPECT_EQ(ui.tabCtrl->currentWidget(), ui.tabCalendar);
    }
}

// Keys the date field and the agency field edit with stay with them; they once went on to
// the window, whose refresh took the focus away at the first press of Ctrl or Shift.
TEST_F(WindowTest, TextAndDateFieldsKeepTheKeysTheyEditWith)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    // Stale text marks a missing refresh: had the key gone on to the window, its refresh would
    // have rewritten the label.
    const auto fieldKeeps = [&](QWidget& field, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        ui.lblToolbar1->setRawText(QStringLiteral("stale"));
        QTest::keyClick(&field, key, modifiers);
        EXPECT_TRUE(field.hasFocus());
        EXPECT_EQ(ui.lblToolbar1->rawText(), QStringLiteral("stale")); // no refresh ran
        EXPECT_EQ(probe().CurrentDate(), Today);
    };
    // Bare modifier presses, Escape, and keys that select or move inside a field, several of which
    // the grid would use to change the date.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> editingKeys[] = {
        {Qt::Key_Shift, Qt::ShiftModifier},     {Qt::Key_Control, Qt::ControlModifier},
        {Qt::Key_Alt, Qt::AltModifier},         {Qt::Key_Escape, {}},
        {Qt::Key_Up, Qt::ShiftModifier},        {Qt::Key_End, Qt::ShiftModifier},
        {Qt::Key_PageDown, Qt::ControlModifier}};

    ui.deDate->setFocus();
    for (const auto& [key, modifiers] : editingKeys) {
        SCOPED_TRACE(::testing::Message() << "date field, key " << key);
        fieldKeeps(*ui.deDate, key, modifiers);
    }
    auto* dateText = ui.deDate->findChild<QLineEdit*>();
    ASSERT_NE(dateText, nullptr);
    // Ctrl+A in the date field selects its whole text, which must not be empty.
    QTest::keyClick(ui.deDate, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(dateText->selectedText(), dateText->text());
    EXPECT_FALSE(dateText->text().isEmpty());

    ui.tabCtrl->setCurrentWidget(ui.tabSettings);
    ui.edAgency->setFocus();
    for (const auto& [key, modifiers] : editingKeys) {
        SCOPED_TRACE(::testing::Message() << "agency field, key " << key);
        fieldKeeps(*ui.edAgency, key, modifiers);
    }
    // end(false) moves the cursor to the end without selecting, so the typed text is appended.
    ui.edAgency->end(false);
    QTest::keyClicks(ui.edAgency, QStringLiteral(" East"));
    // Two Shift+Left presses select the last two typed characters.
    QTest::keyClick(ui.edAgency, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(ui.edAgency, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(ui.edAgency->selectedText(), QStringLiteral("st"));
    // Ctrl+Z undoes the typing and brings back the text the field started with.
    QTest::keyClick(ui.edAgency, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ui.edAgency->text(), QStringLiteral("Velmora Fire"));
    QTest::keyClick(ui.edAgency, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(ui.edAgency->selectedText(), QStringLiteral("Velmora Fire"));
    EXPECT_TRUE(ui.edAgency->hasFocus());
}

TEST_F(WindowTest, NavigationKeysStillWorkFromTheGridAndTheButtons)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    ui.bToday->setFocus();
    // PageDown on the focused Today button still steps the month and hands the focus to the grid.
    QTest::keyClick(ui.bToday, Qt::Key_PageDown);
    EXPECT_EQ(probe().CurrentDate(), Day(2027, 1, 10));
    EXPECT_TRUE(ui.gloCal->hasFocus());
    QTest::keyClick(ui.gloCal, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(probe().CurrentDate(), Day(2027, 1, 11));
    ui.bNext->setFocus();
    // Home from the Next button returns to today.
    QTest::keyClick(ui.bNext, Qt::Key_Home);
    EXPECT_EQ(probe().CurrentDate(), Today);
}

TEST_F(WindowTest, FooterPickerClampsItsOwnDateToo)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    // A pick before 1901 or after 2060 is clamped to the viewable edge, while one inside the range
    // is kept as picked.
    const std::pair<DayNumber, DayNumber> picks[] = {
        {Day(1900, 1, 1), MinViewDate}, {Day(2070, 3, 5), MaxViewDate}, {Day(1990, 7, 4), Day(1990, 7, 4)}};
    for (const auto& [picked, shown] : picks) {
        SCOPED_TRACE(picked);
        // The field is set directly, then the picker is opened and closed so that closing it
        // applies the date to both dates and the field and takes the focus from the field.
        ui.deDate->setDayNumber(picked);
        ui.deDate->openPicker();
        ASSERT_TRUE(ui.deDate->isPickerOpen());
        ui.deDate->closePicker();
        EXPECT_EQ(probe().CurrentDate(), shown);
        EXPECT_EQ(probe().SavedDate(), shown);
        EXPECT_EQ(ui.deDate->dayNumber(), shown);
        EXPECT_FALSE(ui.deDate->hasFocus());
    }
}

TEST_F(WindowTest, ClicksOnNeighbouringMonthsAndTheLastRowDoNothing)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    ui.lblToolbar1->setRawText(QStringLiteral("stale"));
    QTest::mouseClick(ui.gR[0], Qt::LeftButton);  // 29 November
    QTest::mouseClick(ui.gR[34], Qt::LeftButton); // 2 January
    EXPECT_EQ(probe().CurrentDate(), Today);
    EXPECT_EQ(ui.lblToolbar1->rawText(), QStringLiteral("stale")); // no refresh ran
    // Cells 0 to 36 answer hit tests and the remaining 5 of the 42 do not; cells 0 and 34 do
    // answer, yet clicks on them change nothing because their days lie outside the shown month.
    for (int cell = 0; cell < 42; ++cell)
        EXPECT_EQ(ui.gR[static_cast<std::size_t>(cell)]->hitTest(), cell < 37) << cell;
}

TEST_F(WindowTest, PageChangesHideThePickersAndRestoreTheSettingsTitle)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    StateColorButton* backButtons[] = {ui.sbBack2, ui.sbBack3, ui.sbBack4};
    QWidget* pages[] = {ui.tabSettings, ui.tabHelp, ui.tabAbout};
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        SCOPED_TRACE(i);
        ui.tabCtrl->setCurrentWidget(pages[i]);
        // Each round shows the pickers, clears the title and sets a date out of range, so the back
        // button's return must undo all three.
        ui.dePPStart->show();
        ui.ccbColor->show();
        ui.lblToolbar2->setRawText(QString());
        setup().setCurrentDate(Day(1800, 1, 1)); // a page change clamps it again
        QTest::mouseClick(backButtons[i], Qt::LeftButton);
        EXPECT_EQ(ui.tabCtrl->currentWidget(), ui.tabCalendar);
        EXPECT_TRUE(ui.dePPStart->isHidden());
        EXPECT_TRUE(ui.ccbColor->isHidden());
        EXPECT_EQ(ui.lblToolbar2->rawText(), QStringLiteral("Tenvik\u00AE"));
        EXPECT_EQ(probe().CurrentDate(), MinViewDate);
    }
}

TEST_F(WindowTest, RefreshOnAnotherPageLeavesTheFocusWhereTheUserIs)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    ui.tabCtrl->setCurrentWidget(ui.tabSettings);
    ui.edAgency->setFocus();
    ASSERT_TRUE(ui.edAgency->hasFocus());
    // The resize runs a refresh while the Settings page is current; it must not pull the focus to
    // the grid.
    w.resize(w.width(), w.height() + 40);
    QApplication::processEvents();
    EXPECT_TRUE(ui.edAgency->hasFocus());
    // Going back to the calendar by the back button does give the grid the focus.
    QTest::mouseClick(ui.sbBack2, Qt::LeftButton);
    EXPECT_TRUE(ui.gloCal->hasFocus());
}

TEST_F(WindowTest, TodayButtonReturnsToTodayWithoutTouchingTheReturnPoint)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    // PageUp moves a month back and saves that date, Nov 10; the Today button then resets only the
    // current date.
    QTest::keyClick(ui.gloCal, Qt::Key_PageUp);
    QTest::mouseClick(ui.bToday, Qt::LeftButton);
    EXPECT_EQ(probe().CurrentDate(), Today);
    EXPECT_EQ(probe().SavedDate(), Day(2026, 11, 10));
}

} // namespace
} // namespace tenvik::test
