// What a screen reader learns from the window, read through Qt's accessibility interfaces
// as the desktop's bridge reads them, with the notifications caught on their way there.
#include "AccessibleNotices.h"
#include "WindowFixture.h"

#include "bridge/QtDate.h"
#include "ui/widgets/CellGrid.h"
#include "ui/widgets/ColorComboBox.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/DayCell.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/StateColorButton.h"
#include "ui/widgets/Switch.h"
#include "ui/widgets/TabControl.h"
#include "ui/widgets/Text.h"

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QTabBar>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace tenvik::test {
namespace {

using namespace Main;

// A fresh window with a screen reader listening.
class AccessibilityTest : public WindowTest {
protected:
    // The notice list is emptied before each test, and tests that measure one action empty it
    // again right before that action, so the notices sent while the window opens never count.
    void SetUp() override { AccessibleNotices().clear(); }

    // May return null when Qt has no accessible interface for the object; Name below checks for
    // that, while the tests that call this directly assert or dereference the result.
    static QAccessibleInterface* Interface(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

    static QString Name(QObject* object)
    {
        // A missing interface gives an empty name, so an expectation fails with a readable
        // mismatch instead of crashing on a null pointer.
        QAccessibleInterface* iface = Interface(object);
        return iface ? iface->text(QAccessible::Name) : QString();
    }

    bool IsCell(const QObject* object) const
    {
        // Identity check: the object counts as a cell only if its pointer is one of the window's
        // gR entries.
        const auto& cells = findWidgets(*m_form).gR;
        return std::find(cells.begin(), cells.end(), object) != cells.end();
    }

    // The grid cells the screen reader was told have the focus, oldest first.
    std::vector<QObject*> FocusedCells() const
    {
        // Focus notices for any other widget are dropped, so moving focus to the grid itself or to
        // another control doesn't show up in the cell count.
        std::vector<QObject*> cells;
        for (const AccessibleNotice& n : AccessibleNotices())
            if (n.type == QAccessible::Focus && IsCell(n.object))
                cells.push_back(n.object);
        return cells;
    }

    static int Count(QAccessible::Event type, const QSet<QObject*>& among)
    {
        // Each notice adds the bool result, 0 or 1, so only notices of the given type on one of
        // the given objects are counted.
        int count = 0;
        for (const AccessibleNotice& n : AccessibleNotices())
            count += n.type == type && among.contains(n.object);
        return count;
    }

    static void Choose(TMainForm& w, const char* assignment)
    {
        // Sets the assignment box by its text; the assert records a fatal failure when the text
        // didn't take, so a case never silently runs with the previous assignment.
        const MainWidgets ui = findWidgets(w);
        ui.cbPlt->setCurrentText(QString::fromLatin1(assignment));
        ASSERT_EQ(ui.cbPlt->currentText(), QString::fromLatin1(assignment));
    }

    QString CellText(DayNumber date) const
    {
        // CellOf gives a negative index for a date the grid doesn't show; that case returns a
        // marker text rather than indexing gR out of range.
        const int cell = CellOf(date);
        return cell < 0 ? QStringLiteral("(not shown)") : Name(findWidgets(*m_form).gR[static_cast<std::size_t>(cell)]);
    }
};

bool IsControl(const QAccessibleInterface& iface)
{
    // The listed roles count as controls even when not focusable; any other role, such as a plain
    // label, counts only if the screen reader can move focus to it.
    switch (iface.role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::PageTab:
    case QAccessible::Table:
    case QAccessible::Cell:
    case QAccessible::Graphic:
    case QAccessible::Link:
        return true;
    default:
        return iface.state().focusable;
    }
}

// Depth first through what a screen reader can reach from the window, every page
// included; popups are windows of their own and are not visited.
void CollectUnnamedControls(const QWidget& window, QAccessibleInterface& iface, QSet<QAccessibleInterface*>& seen,
                            QStringList& unnamed)
{
    // An interface reachable from two parents is checked once; the seen set also lets the test
    // prove afterwards which widgets the walk reached.
    if (seen.contains(&iface))
        return;
    seen.insert(&iface);
    // Stops at a widget whose top-level window is not this one, cutting off that branch, so a
    // popup list is judged on its own; an interface whose object is not a widget is still walked.
    if (const auto* widget = qobject_cast<const QWidget*>(iface.object()); widget && widget->window() != &window)
        return;
    // The name is trimmed, so a control named only with spaces counts as unnamed.
    if (IsControl(iface) && iface.text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject* object = iface.object();
        // Each entry reads like "objectName (ClassName, role 43)", with "?" and an empty class
        // when the interface has no object.
        unnamed << QStringLiteral("%1 (%2, role %3)")
                       .arg(object ? object->objectName() : QStringLiteral("?"),
                            object ? QString::fromLatin1(object->metaObject()->className()) : QString())
                       .arg(iface.role());
    }
    // A null child is skipped rather than walked.
    for (int i = 0; i < iface.childCount(); ++i)
        if (QAccessibleInterface* child = iface.child(i))
            CollectUnnamedControls(window, *child, seen, unnamed);
}

TEST_F(AccessibilityTest, EveryControlOnEveryPageHasAName)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    QAccessibleInterface* window = Interface(&w);
    ASSERT_NE(window, nullptr);
    QSet<QAccessibleInterface*> seen;
    QStringList unnamed;
    CollectUnnamedControls(w, *window, seen, unnamed);
    // The failure message lists every unnamed control, one per line, so one run shows all of them.
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u'\n').toStdString();
    // The walk reached all four pages.
    for (QWidget* deep : std::initializer_list<QWidget*>{ui.gR[41], ui.bBkGr, ui.imgHelp, ui.sbHelp2})
        EXPECT_TRUE(seen.contains(Interface(deep))) << deep->objectName().toStdString();
}

TEST_F(AccessibilityTest, EachDayCellSaysTheWholeDayInWords)
{
    struct Case {
        const char* what;
        DayNumber date;
        DayNumber selected; // the grid shows its month
        const char* assignment;
        bool paydays;
        const char* words;
    };
    // All cases share one window and run in order, so each sets the assignment, the payday switch
    // and the shown month anew rather than relying on what the case before left.
    const Case cases[] = {
        {"own RDO on the schedule's first day", Day(2012, 1, 17), Day(2012, 1, 17), "A1", false,
         "Tuesday, January 17, 2012, A platoon, your RDO, RDO group A1"},
        {"payday shown", Day(2012, 1, 20), Day(2012, 1, 17), "RDO", true,
         "Friday, January 20, 2012, A platoon, RDO group A2, payday"},
        {"payday hidden", Day(2012, 1, 20), Day(2012, 1, 17), "RDO", false,
         "Friday, January 20, 2012, A platoon, RDO group A2"},
        {"before the schedule", Day(2012, 1, 1), Day(2012, 1, 17), "A1", true, "Sunday, January 1, 2012"},
        {"first day of a pay period", Day(2026, 12, 13), Today, "A3", false,
         "Sunday, December 13, 2026, A platoon, your RDO, RDO group A3, pay period 1 begins"},
        {"today", Today, Today, "B5", true, "Thursday, December 10, 2026, today, B platoon, RDO group B2"},
        {"a day of the next month", Day(2027, 1, 1), Today, "RDO", true,
         "Friday, January 1, 2027, A platoon, RDO group A4, payday"},
    };
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The assignment and payday switch are set before moving to the month, so the cell's words
        // are read after the case's settings have taken effect.
        Choose(w, c.assignment);
        ui.swPaydays->setChecked(c.paydays);
        GoTo(c.selected);
        EXPECT_EQ(CellText(c.date), QString::fromLatin1(c.words));
        // The tooltip must carry the same words, so a mouse user hovering a cell reads what a
        // screen reader says.
        EXPECT_EQ(ui.gR[static_cast<std::size_t>(CellOf(c.date))]->toolTip(), QString::fromLatin1(c.words));
    }
    // While work periods are on, their first days say so.
    ui.cbWorkPeriodDays->setCurrentIndex(ui.cbWorkPeriodDays->findData(28));
    EXPECT_EQ(CellText(Day(2026, 12, 13)),
              QStringLiteral("Sunday, December 13, 2026, A platoon, RDO group A3, "
                             "pay period 1 begins, a work period begins"));
    // 27 December is 14 days after 13 December, inside the same 28-day work period, so its words
    // must not mention one.
    EXPECT_FALSE(CellText(Day(2026, 12, 27)).contains(QStringLiteral("work period")));
}

TEST_F(AccessibilityTest, TheDateIsSaidTheUsersWay)
{
    // The locale is set before open so the window is built with the British long date form: day
    // before month, and no comma before the year.
    m_longDateLocale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    TMainForm& w = open();
    Choose(w, "A1");
    GoTo(Day(2012, 1, 17));
    EXPECT_EQ(CellText(Day(2012, 1, 17)),
              QStringLiteral("Tuesday, 17 January 2012, A platoon, your RDO, RDO group A1"));
}

// 42 children are 6 rows of 7 days, addressed row first: cell (1, 5) is child 1 × 7 + 5 = 12,
// which the test requires to be Friday 11 December and to sit under the "Fri" header.
TEST_F(AccessibilityTest, GridIsATableOfDaysHeadedByTheWeekdays)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    QAccessibleInterface* grid = Interface(ui.gloCal);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    EXPECT_EQ(grid->text(QAccessible::Name), QStringLiteral("Month grid"));
    ASSERT_EQ(grid->childCount(), 42);
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->columnCount(), 7);
    EXPECT_EQ(table->caption()->text(QAccessible::Name), QStringLiteral("December"));

    // Friday 11 December: row 1, column 5.
    const int dec11 = CellOf(Day(2026, 12, 11));
    QAccessibleInterface* cell = table->cellAt(1, 5);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->object(), ui.gR[static_cast<std::size_t>(dec11)]);
    EXPECT_EQ(grid->indexOfChild(cell), dec11);
    EXPECT_EQ(cell->parent(), grid);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    QAccessibleTableCellInterface* tableCell = cell->tableCellInterface();
    ASSERT_NE(tableCell, nullptr);
    EXPECT_EQ(tableCell->rowIndex(), 1);
    EXPECT_EQ(tableCell->columnIndex(), 5);
    ASSERT_EQ(tableCell->columnHeaderCells().size(), 1);
    EXPECT_EQ(tableCell->columnHeaderCells().front()->text(QAccessible::Name), QStringLiteral("Fri"));
    EXPECT_EQ(tableCell->table(), grid);

    // The legend and the day numbers read as text.
    EXPECT_EQ(Interface(ui.gT[40])->role(), QAccessible::StaticText);
    EXPECT_EQ(Name(ui.gT[40]), QStringLiteral("A"));
    EXPECT_EQ(Name(ui.gR[40]), QStringLiteral("Legend: A platoon, Red"));
    EXPECT_EQ(Name(ui.gR[41]), QStringLiteral("Legend: B platoon, Blue"));
    EXPECT_EQ(Interface(ui.gT[dec11])->role(), QAccessible::StaticText);
    EXPECT_EQ(Name(ui.gT[dec11]), QStringLiteral("11"));
}

TEST_F(AccessibilityTest, SelectedDayIsTheFocusedCell)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    QAccessibleInterface* grid = Interface(ui.gloCal);
    // ASSERTs in this lambda leave only the lambda on failure; the test goes on to its next move
    // with the failure recorded.
    const auto expectSelected = [&](DayNumber date) {
        const int selected = CellOf(date);
        ASSERT_GE(selected, 0);
        QAccessibleInterface* focus = grid->focusChild();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->object(), ui.gR[static_cast<std::size_t>(selected)]);
        EXPECT_TRUE(focus->state().focused);
        EXPECT_TRUE(focus->state().selected);
        EXPECT_TRUE(focus->tableCellInterface()->isSelected());
        const QList<QAccessibleInterface*> cells = grid->tableInterface()->selectedCells();
        ASSERT_EQ(cells.size(), 1);
        EXPECT_EQ(cells.front(), focus);
        // A second cell, 0 or 1, whichever isn't the selected one, must read as neither focused
        // nor selected, so the selection is exactly one cell.
        QAccessibleInterface* other = grid->child(selected == 0 ? 1 : 0);
        EXPECT_FALSE(other->state().focused);
        EXPECT_FALSE(other->state().selected);
    };
    expectSelected(Today);

    // Each move tells the screen reader once which cell has the focus now, and that
    // cell already carries the new day's words.
    struct Move {
        const char* what;
        int key;
        DayNumber lands;
    };
    const Move moves[] = {
        {"a day on", Qt::Key_Right, Day(2026, 12, 11)},
        {"a week on", Qt::Key_Down, Day(2026, 12, 18)},
        {"a month on", Qt::Key_PageDown, Day(2027, 1, 18)},
        {"back to today", Qt::Key_Home, Today},
    };
    // Moves run in order from today, 10 December: Right lands on the 11th, Down a week on to the
    // 18th, PageDown the same day in January, Home back to today.
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        AccessibleNotices().clear();
        QTest::keyClick(ui.gloCal, static_cast<Qt::Key>(m.key));
        // The landing cell is looked up after the key, since a month move shows another month and
        // the same date falls in another cell.
        const std::size_t cell = static_cast<std::size_t>(CellOf(m.lands));
        ASSERT_EQ(FocusedCells().size(), 1u);
        EXPECT_EQ(FocusedCells().back(), ui.gR[cell]);
        EXPECT_TRUE(Name(ui.gR[cell])
                        .startsWith(QLocale(QLocale::English, QLocale::UnitedStates)
                                        .toString(DayNumberToQDate(m.lands), QLocale::LongFormat)));
        expectSelected(m.lands);
    }
}

TEST_F(AccessibilityTest, SameCellInAnotherMonthIsAnnouncedAgain)
{
    // February and March 2026 both begin on a Sunday: the 10th is cell 9 in both.
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    GoTo(Day(2026, 2, 10));
    const int cell = CellOf(Day(2026, 2, 10));
    AccessibleNotices().clear();
    QTest::keyClick(ui.gloCal, Qt::Key_PageDown);
    // Confirms the premise: if the two months' layouts differed, the test would not be checking an
    // unchanged cell.
    ASSERT_EQ(CellOf(Day(2026, 3, 10)), cell);
    ASSERT_EQ(FocusedCells().size(), 1u);
    EXPECT_EQ(FocusedCells().back(), ui.gR[static_cast<std::size_t>(cell)]);
}

TEST_F(AccessibilityTest, ClickedDayIsAnnounced)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    AccessibleNotices().clear();
    const std::size_t dec12 = static_cast<std::size_t>(CellOf(Day(2026, 12, 12)));
    QTest::mouseClick(ui.gR[dec12], Qt::LeftButton);
    ASSERT_EQ(probe().CurrentDate(), Day(2026, 12, 12));
    // Only the last focus notice must be the clicked day; earlier notices from the click are
    // allowed.
    ASSERT_FALSE(FocusedCells().empty());
    EXPECT_EQ(FocusedCells().back(), ui.gR[dec12]);
    // The grid's own focus child must agree with the announcement, so the screen reader's later
    // queries land on the same cell.
    EXPECT_EQ(Interface(ui.gloCal)->focusChild()->object(), ui.gR[dec12]);
}

TEST_F(AccessibilityTest, RefreshThatMovesNothingTellsNothing)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    // The status line is watched along with every grid cell, since either would be re-read if it
    // announced a change.
    QSet<QObject*> texts{ui.lblStatus};
    for (Rectangle* cell : ui.gR)
        texts.insert(cell);
    AccessibleNotices().clear();

    // Three kinds of refresh in a row: a direct full refresh, a resize that lays the window out
    // again, and a key that refreshes without moving the date.
    Main::RefreshAll(*m_form);
    w.resize(w.width(), w.height() + 40);
    QApplication::processEvents();
    QTest::keyClick(ui.gloCal, Qt::Key_A); // refreshes, moves no date

    EXPECT_EQ(Count(QAccessible::Focus, texts), 0);
    EXPECT_EQ(Count(QAccessible::NameChanged, texts), 0);
}

TEST_F(AccessibilityTest, ShowingPaydaysRenamesOnlyThePaydays)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    QSet<QObject*> cells;
    for (Rectangle* cell : ui.gR)
        cells.insert(cell);
    AccessibleNotices().clear();
    ui.swPaydays->setChecked(true);
    // The refresh after the switch is where the cell names change; only cells whose words gain ",
    // payday" may send NameChanged.
    Main::RefreshAll(*m_form);
    // 4 and 18 December and 1 January are the paydays of the grid.
    EXPECT_EQ(Count(QAccessible::NameChanged, cells), 3);
    EXPECT_TRUE(CellText(Day(2026, 12, 18)).endsWith(QStringLiteral(", payday")));
}

TEST_F(AccessibilityTest, StatusLineAndMonthTitleReadAsText)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    Choose(w, "B2");
    GoTo(Today); // the RDO of B2
    // The " *" marks the own RDO for the eye; read aloud the line says it in words.
    EXPECT_TRUE(ui.lblStatus->rawText().endsWith(QStringLiteral("B2 *")));
    EXPECT_EQ(Interface(ui.lblStatus)->role(), QAccessible::StaticText);
    EXPECT_EQ(Name(ui.lblStatus),
              QStringLiteral("Thursday, December 10, 2026, today, B platoon, your RDO, RDO group B2"));
    EXPECT_EQ(Interface(ui.lblMonthName)->role(), QAccessible::StaticText);
    EXPECT_EQ(Name(ui.lblMonthName), QStringLiteral("December"));
    // A month outside the current year shows the year in the title, unlike December of today's
    // year.
    GoTo(Day(2027, 3, 1));
    EXPECT_EQ(Name(ui.lblMonthName), QStringLiteral("Mar 2027"));
    EXPECT_EQ(Name(ui.lblStatus), QStringLiteral("Monday, March 1, 2027, B platoon, your RDO, RDO group B2"));
    // What the eye reads is there too, as the line's description.
    EXPECT_EQ(Interface(ui.lblStatus)->text(QAccessible::Description), QStringLiteral("3/1/2027\nB2 *"));
}

TEST_F(AccessibilityTest, AssignmentIsNamedForWhatItIsAndValuedByTheGroup)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    Choose(w, "A3");
    QAccessibleInterface* box = Interface(ui.cbPlt);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::ComboBox);
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Assignment"));
    EXPECT_EQ(box->text(QAccessible::Value), QStringLiteral("A3"));
    EXPECT_TRUE(box->state().collapsed);
    // The list, once dropped down, is its child and lists the groups.
    ui.tabCtrl->setCurrentWidget(ui.tabSettings);
    ui.cbPlt->showPopup();
    ASSERT_EQ(box->childCount(), 1);
    EXPECT_TRUE(box->state().expanded);
    // The dropped-down list holds 15 entries, the groups the assignment box offers.
    EXPECT_EQ(box->child(0)->childCount(), 15);
    ui.cbPlt->hidePopup();
    EXPECT_EQ(Name(ui.ccbColor), QStringLiteral("Colour"));
}

TEST_F(AccessibilityTest, CurrentPageTabReadsAsSelected)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    QAccessibleInterface* tabs = Interface(ui.tabCtrl->tabBar());
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->role(), QAccessible::PageTabList);
    ASSERT_EQ(tabs->childCount(), 4);
    // For each page made current in turn, every tab is checked, so exactly one tab reads as
    // selected each time and it is the one at the current index.
    for (int current = 0; current < 4; ++current) {
        ui.tabCtrl->setCurrentIndex(current);
        for (int i = 0; i < 4; ++i) {
            QAccessibleInterface* tab = tabs->child(i);
            SCOPED_TRACE(tab->text(QAccessible::Name).toStdString());
            EXPECT_EQ(tab->role(), QAccessible::PageTab);
            EXPECT_EQ(tab->parent(), tabs);
            EXPECT_EQ(tabs->indexOfChild(tab), i);
            EXPECT_EQ(tab->state().selected, i == current);
            EXPECT_TRUE(tab->state().selectable);
        }
        // The tab list reports the current page's tab as its focus child, so a screen reader
        // entering the list starts there.
        EXPECT_EQ(tabs->focusChild(), tabs->child(current));
    }
    EXPECT_EQ(tabs->child(2)->text(QAccessible::Name), QStringLiteral("Help"));
    // Pressing a tab opens its page.
    tabs->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(ui.tabCtrl->currentWidget(), ui.tabSettings);
}

} // namespace
} // namespace tenvik::test
