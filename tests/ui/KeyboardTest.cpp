// What the keyboard reaches beyond the calendar's own keys: a date typed into the footer's
// field, the pay-period start, the page-switch keys and the scrolling of the pages that
// scroll.
#include "WindowFixture.h"

#include "ui/widgets/CellGrid.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/DateEdit.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Notice.h"
#include "ui/widgets/ScrollPage.h"
#include "ui/widgets/StateColorButton.h"
#include "ui/widgets/TabControl.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace tenvik::test {
namespace {

using namespace Main;

// A key as the user presses it: to the widget with the focus, else to the window.
void Press(TMainForm& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // QTest::keyClick delivers straight to the widget it is given, bypassing focus, which is why
    // the focus widget is looked up first and the key sent there.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &w, key, modifiers);
}

// Selects only the year section, so the typed digits replace the year and keep the day and month
// already in the field: year 2031 typed over December 10 gives December 10, 2031.
void TypeYear(DateEdit& field, const QString& year)
{
    // The field needs the focus first so the key clicks reach its editor.
    field.setFocus();
    field.setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(&field, year);
}

TEST_F(WindowTest, ADateTypedIntoTheFooterFieldIsGoneToOnEnterOrOnLeavingTheField)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);

    TypeYear(*ui.deDate, QStringLiteral("2031"));
    // Return commits the typed date: the current and saved dates both move to it and the month
    // label follows.
    QTest::keyClick(ui.deDate, Qt::Key_Return);
    EXPECT_EQ(probe().CurrentDate(), Day(2031, 12, 10));
    EXPECT_EQ(probe().SavedDate(), Day(2031, 12, 10));
    EXPECT_EQ(ui.lblMonthName->rawText(), QStringLiteral("Dec 2031"));
    EXPECT_TRUE(ui.gloCal->hasFocus()); // as after the picker

    TypeYear(*ui.deDate, QStringLiteral("2032"));
    // Tab commits the same way, by the field losing the focus, and the focus then lands on the
    // grid rather than on the next control in tab order.
    QTest::keyClick(ui.deDate, Qt::Key_Tab);
    EXPECT_EQ(probe().CurrentDate(), Day(2032, 12, 10));
    EXPECT_EQ(probe().SavedDate(), Day(2032, 12, 10));
    EXPECT_TRUE(ui.gloCal->hasFocus());
    // A valid date leaves the date notice hidden.
    EXPECT_FALSE(ui.lblDateNotice->isVisible());
}

TEST_F(WindowTest, ATypedTextThatIsNoDateInRangeIsSaidToBeNoneAndStays)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    GoTo(Day(2027, 3, 1));
    // The field's inner line edit holds the literal text, read below to see that a rejected entry
    // is left as typed.
    auto* text = ui.deDate->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);

    // Before the calendar's first year, by Enter and by leaving the field.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(key);
        // Hidden before each round, so the visibility check proves this key showed it again.
        ui.lblDateNotice->hide();
        TypeYear(*ui.deDate, QStringLiteral("1850"));
        QTest::keyClick(ui.deDate, key);
        EXPECT_EQ(text->text(), QStringLiteral("12/10/1850"));
        // Neither date moves: the current date stays at the GoTo target and the saved date stays
        // today's.
        EXPECT_EQ(probe().CurrentDate(), Day(2027, 3, 1));
        EXPECT_EQ(probe().SavedDate(), Today);
        EXPECT_TRUE(ui.lblDateNotice->isVisible());
        EXPECT_TRUE(ui.lblDateNotice->text().contains(QStringLiteral("12/10/1850")));
        // The notice names both the rejected text and the first allowed date.
        EXPECT_TRUE(ui.lblDateNotice->text().contains(QStringLiteral("1/1/1901")));
        // Only Return is checked to keep the focus in the field; after Tab the test does not look
        // at where the focus went.
        if (key == Qt::Key_Return) {
            EXPECT_TRUE(ui.deDate->hasFocus()); // to mend it
        }
    }

    // No date at all: the year deleted. The notice sits over the grid, clear of the field.
    ui.deDate->setFocus();
    ui.deDate->setSelectedSection(QDateTimeEdit::YearSection);
    // Backspace with the year selected clears the year, leaving text that is no date at all; the
    // ASSERT stops if the editor left something else.
    QTest::keyClick(ui.deDate, Qt::Key_Backspace);
    ASSERT_EQ(text->text(), QStringLiteral("12/10/"));
    QTest::keyClick(ui.deDate, Qt::Key_Return);
    EXPECT_EQ(text->text(), QStringLiteral("12/10/"));
    EXPECT_EQ(probe().CurrentDate(), Day(2027, 3, 1));
    EXPECT_TRUE(ui.lblDateNotice->text().contains(QStringLiteral("12/10/")));
    // Both rectangles are mapped into window coordinates, so the comparison holds whatever parent
    // each widget has.
    const QRect notice(ui.lblDateNotice->mapTo(&w, QPoint(0, 0)), ui.lblDateNotice->size());
    const QRect field(ui.deDate->mapTo(&w, QPoint(0, 0)), ui.deDate->size());
    EXPECT_FALSE(notice.intersects(field));
}

TEST_F(WindowTest, ThePayPeriodStartIsReachedByTabAndShownFromTheKeyboard)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    ui.tabCtrl->setCurrentWidget(ui.tabSettings);
    ui.edAgency->setFocus();
    // One Tab from the agency field must land on a named control inside the Settings layout, while
    // the pay-period editor itself is still hidden.
    QTest::keyClick(ui.edAgency, Qt::Key_Tab);
    QWidget* reached = QApplication::focusWidget();
    ASSERT_NE(reached, nullptr);
    EXPECT_TRUE(ui.loSettings->isAncestorOf(reached));
    EXPECT_FALSE(reached->accessibleName().isEmpty());
    EXPECT_TRUE(ui.dePPStart->isHidden());

    // Space on that control reveals the editor, moves the focus into it and leaves the second
    // toolbar label empty.
    QTest::keyClick(reached, Qt::Key_Space);
    EXPECT_TRUE(ui.dePPStart->isVisible());
    EXPECT_TRUE(ui.dePPStart->hasFocus());
    EXPECT_TRUE(ui.lblToolbar2->rawText().isEmpty());

    TypeYear(*ui.dePPStart, QStringLiteral("2021"));
    // Saving stores the typed year, with the day and month the editor already held, as the
    // pay-period start.
    QTest::mouseClick(ui.bSave, Qt::LeftButton);
    EXPECT_EQ(probe().PayPeriodStart(), Day(2021, 12, 20));
}

TEST_F(WindowTest, CtrlTabSwitchesPagesBothWaysAndWrapsWhateverHasTheFocus)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    // Ctrl+Tab from the calendar page steps forward through the three other pages and wraps back
    // to the calendar.
    QWidget* const forward[] = {ui.tabSettings, ui.tabHelp, ui.tabAbout, ui.tabCalendar};
    for (QWidget* page : forward) {
        SCOPED_TRACE(page->objectName().toStdString());
        if (page == ui.tabHelp)
            ui.edAgency->setFocus(); // a field on the page that keeps Ctrl with its own keys
        Press(w, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(ui.tabCtrl->currentWidget(), page);
    }
    // From the calendar, Ctrl+Shift+Backtab wraps back to About, then steps on to Help.
    QWidget* const backward[] = {ui.tabAbout, ui.tabHelp};
    for (QWidget* page : backward) {
        SCOPED_TRACE(page->objectName().toStdString());
        Press(w, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(ui.tabCtrl->currentWidget(), page);
    }
    // None of the page switches moved the date.
    EXPECT_EQ(probe().CurrentDate(), Today);
}

TEST_F(WindowTest, ThePagesThatScrollTakeTheScrollKeysAndLeaveTheCalendarWhereItIs)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    // At the minimum size the Help, Settings and About pages all overflow, so each has a range to
    // scroll through.
    w.resize(w.minimumSize());
    QApplication::processEvents();
    const std::pair<QWidget*, QWidget*> pages[] = {
        {ui.tabHelp, ui.sbBack3}, {ui.tabSettings, ui.sbBack2}, {ui.tabAbout, ui.sbBack4}};
    for (const auto& [page, back] : pages) {
        SCOPED_TRACE(page->objectName().toStdString());
        ui.tabCtrl->setCurrentWidget(page);
        QApplication::processEvents();
        back->setFocus(); // a control that leaves these keys unused
        // Takes the first ScrollPage under the page; the ASSERT guards the steps below, which need
        // a range above zero.
        const QScrollBar& bar = *page->findChild<ScrollPage*>()->verticalScrollBar();
        ASSERT_GT(bar.maximum(), 0);
        const struct {
            Qt::Key key;
            int value;
        } steps[] = {{Qt::Key_PageDown, std::min(bar.pageStep(), bar.maximum())},
                     {Qt::Key_End, bar.maximum()},
                     {Qt::Key_PageUp, std::max(0, bar.maximum() - bar.pageStep())},
                     {Qt::Key_Home, 0},
                     {Qt::Key_Down, bar.singleStep()},
                     {Qt::Key_Up, 0}};
        for (const auto& step : steps) {
            SCOPED_TRACE(step.key);
            // The arrows of a focused button move the focus, as Qt's buttons do.
            if (step.key == Qt::Key_Down || step.key == Qt::Key_Up)
                QTest::keyClick(&w, step.key);
            else
                Press(w, step.key);
            EXPECT_EQ(bar.value(), step.value);
        }
    }
    // All this scrolling left both dates at today.
    EXPECT_EQ(probe().CurrentDate(), Today);
    EXPECT_EQ(probe().SavedDate(), Today);

    // A focused control does with its keys what it always does.
    ui.tabCtrl->setCurrentWidget(ui.tabSettings);
    ui.cbPlt->setFocus();
    // The platoon box takes Down to change its entry while the Settings page stays at the top, so
    // the page scrolls only with keys the focused control leaves unused.
    QTest::keyClick(ui.cbPlt, Qt::Key_Down);
    EXPECT_EQ(ui.cbPlt->currentText(), QStringLiteral("A1"));
    EXPECT_EQ(ui.tabSettings->findChild<ScrollPage*>()->verticalScrollBar()->value(), 0);
}

} // namespace
} // namespace tenvik::test
