// The summary of the records: reached from the grid's menu and by Ctrl+R, and what it
// shows of trades, leave, pay periods and work periods for the shown year.
#include "DialogWidgets.h"
#include "WindowFixture.h"

#include "bridge/FilePath.h"
#include "records/IsoDay.h"
#include "records/RecordsFile.h"
#include "translations/EntryWords.h"
#include "ui/widgets/CellGrid.h"

#include <QAction>
#include <QLabel>
#include <QTableWidget>
#include <QTreeWidget>

#include <filesystem>

namespace tenvik::test {
namespace {

namespace fs = std::filesystem;
using records::Entry;
using records::EntryKind;
using records::Hours;

// Ctrl+R is pressed while 2026 is shown, and only then does GoTo move to 2027 before the menu item
// fires. The titles must therefore come out as 2026 then 2027. recordsOpened is expected to be
// false until the first opening and true after it.
TEST_F(WindowTest, MyRecordsOpensFromTheMenuAndByCtrlRForTheShownYear)
{
    TMainForm& w = open();
    const MainWidgets ui = findWidgets(w);
    std::vector<QString> titles;
    // The hand is set before either opening, so it captures the title of each dialog in the order
    // the dialogs run.
    m_dialogHand = [&](QDialog& dialog) { titles.push_back(dialog.windowTitle()); };
    EXPECT_FALSE(w.recordsOpened());

    QTest::keyClick(ui.gloCal, Qt::Key_R, Qt::ControlModifier);
    GoTo(Day(2027, 3, 1));
    ui.miMyRecords->trigger();

    // There are two runs, one for the shortcut and one for the menu item. Both are expected under
    // the same dialog name.
    EXPECT_EQ(m_dialogsRun, (std::vector<QString>(2, QStringLiteral("dlgRecordsSummary"))));
    EXPECT_EQ(titles, (std::vector<QString>{QStringLiteral("My Records 2026"), QStringLiteral("My Records 2027")}));
    EXPECT_TRUE(w.recordsOpened());
    EXPECT_TRUE(m_reportedErrors.empty());
}

// Gives each test a new records file in its own temporary folder and a profile in group A1. A
// dialog built by this fixture always shows the year 2026.
class RecordsSummaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the store is kept from the opening result. m_folder is declared before m_store, so
        // the store is destroyed before the temporary folder is removed.
        m_store = records::OpenRecords(FilePathOf(m_folder.path()) / "Tenvik.db", records::Moment{PinnedToday, 8, 0, 0})
                      .store;
        m_profile.group = "A1";
    }

    // Every entry starts at 24 whole hours. The fill callback then overrides any field before the
    // entry is stored. The returned id is what a later entry can name in paysBack.
    std::int64_t add(DayNumber day, EntryKind kind, auto&& fill)
    {
        Entry entry;
        entry.day = day;
        entry.kind = kind;
        entry.hours = Hours::Whole(24);
        fill(entry);
        const records::AddResult added = m_store->Add(entry);
        EXPECT_TRUE(added);
        return added.id;
    }

    // A new dialog is built on each call, so it reads whatever the store holds at that moment.
    // Default pay settings apply unless the caller passes some.
    std::unique_ptr<RecordsSummaryDialog> dialog(const WorkPaySettings& workPay = {})
    {
        return std::make_unique<RecordsSummaryDialog>(*m_store, m_profile, 2026, Today, 24, workPay);
    }

    // Expects an item in every column of the row. The texts come back in column order.
    static QStringList Row(const QTableWidget& table, int row)
    {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells << table.item(row, column)->text();
        return cells;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<records::EntryStore> m_store;
    UserProfile m_profile;
    const DayNumber m_day = Today;
};

TEST_F(RecordsSummaryTest, TradesShowWhoOwesWhomAndTheOpenTrades)
{
    const auto owed = add(m_day - 30, EntryKind::Trade, [](Entry& e) { e.colleague = "Dana Ruiz"; });
    // Dana works 12 of the 24 hours back, which leaves 24 - 12 = 12 still owed to you.
    add(m_day - 10, EntryKind::Trade, [&](Entry& e) {
        e.colleague = "Dana Ruiz";
        e.direction = records::TradeDirection::TheyWorkedForMe;
        e.hours = Hours::Whole(12);
        e.paysBack = owed;
    });
    // Lee's 24 h for you is never repaid, so you owe Lee 24 h.
    add(m_day - 5, EntryKind::Trade, [](Entry& e) {
        e.colleague = "Lee Park";
        e.direction = records::TradeDirection::TheyWorkedForMe;
    });
    // Sam's two entries, 24 h each way, cancel out to "Settled".
    add(m_day - 4, EntryKind::Trade, [](Entry& e) { e.colleague = "Sam Roy"; });
    add(m_day - 3, EntryKind::Trade, [](Entry& e) {
        e.colleague = "Sam Roy";
        e.direction = records::TradeDirection::TheyWorkedForMe;
    });

    auto d = dialog();
    // There is one top-level row per colleague: Dana, Lee and Sam, in that order.
    ASSERT_EQ(Widgets(*d).trTrades->topLevelItemCount(), 3);
    const QTreeWidgetItem* dana = Widgets(*d).trTrades->topLevelItem(0);
    EXPECT_EQ(dana->text(1), QStringLiteral("Dana Ruiz owes you 12 h"));
    ASSERT_EQ(dana->childCount(), 1); // the trade half paid back; the payback is no open trade
    EXPECT_EQ(dana->child(0)->text(1), QStringLiteral("I worked for Dana Ruiz: 24 h"));
    EXPECT_EQ(Widgets(*d).trTrades->topLevelItem(1)->text(1), QStringLiteral("You owe Lee Park 24 h"));
    EXPECT_EQ(Widgets(*d).trTrades->topLevelItem(2)->text(1), QStringLiteral("Settled"));
}

TEST_F(RecordsSummaryTest, LeaveBalancesAreKeptFromTheTableAndBadValuesRefused)
{
    // Both 2026 vacation days count, giving 2 × 24 = 48 h used. The 2025 day is left out of the
    // year's row.
    add(Day(2026, 2, 3), EntryKind::Leave, [](Entry& e) { e.leave = records::LeaveKind::Vacation; });
    add(Day(2026, 12, 28), EntryKind::Leave, [](Entry& e) { e.leave = records::LeaveKind::Vacation; });
    add(Day(2025, 12, 30), EntryKind::Leave, [](Entry& e) { e.leave = records::LeaveKind::Vacation; }); // last year

    auto d = dialog();
    QTableWidget& leave = *Widgets(*d).tblLeave;
    const int vacation = static_cast<int>(records::LeaveKind::Vacation);
    // The row is the leave kind's own index. Only the name and the 48 hours used are filled while
    // no balance is set.
    EXPECT_EQ(
        Row(leave, vacation),
        (QStringList{QStringLiteral("Vacation"), QStringLiteral("48"), QString(), QString(), QString(), QString()}));

    // Each edit is stored at once: the account is read back from the store straight after the text
    // changes, with no other step between.
    leave.item(vacation, RecordsSummaryDialog::StartingColumn)->setText(QStringLiteral("100"));
    leave.item(vacation, RecordsSummaryDialog::AccrualColumn)->setText(QStringLiteral("0"));
    const auto kept = m_store->LeaveAccountOf(records::LeaveKind::Vacation, 2026);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->startingBalance, Hours::Whole(100));
    // Today, 10 December, is before the leave of the 28th.
    EXPECT_EQ(leave.item(vacation, RecordsSummaryDialog::TodayColumn)->text(), QStringLiteral("76"));
    EXPECT_EQ(leave.item(vacation, RecordsSummaryDialog::YearEndColumn)->text(), QStringLiteral("52"));
    EXPECT_TRUE(Widgets(*d).lblLeaveProblem->isHidden()); // its tab is not the one shown

    // A non-number and the value 49 are both refused. The problem label appears, the stored
    // account stays as kept, and the cell goes back to "0".
    for (const QString& bad : {QStringLiteral("lots"), QStringLiteral("49")}) {
        SCOPED_TRACE(bad.toStdString());
        leave.item(vacation, RecordsSummaryDialog::AccrualColumn)->setText(bad);
        EXPECT_FALSE(Widgets(*d).lblLeaveProblem->isHidden());
        EXPECT_EQ(m_store->LeaveAccountOf(records::LeaveKind::Vacation, 2026), kept);
        EXPECT_EQ(leave.item(vacation, RecordsSummaryDialog::AccrualColumn)->text(), QStringLiteral("0"));
    }
}

TEST_F(RecordsSummaryTest, EachPayPeriodOfTheYearAddsUpItsHours)
{
    // All three entries fall on today, so they should land in the single period that holds 10
    // December.
    add(m_day, EntryKind::Leave, [](Entry& e) { e.hours = Hours::Whole(10); });
    add(m_day, EntryKind::Extra, [](Entry& e) { e.hours = Hours::Whole(3); });
    add(m_day, EntryKind::Trade, [](Entry& e) { e.colleague = "Dana Ruiz"; });

    auto d = dialog();
    const QTableWidget& periods = *Widgets(*d).tblPayPeriods;
    // ISO day texts compare as strings in date order. That is what lets the <= and >= checks below
    // test whether a day lies in a period.
    ASSERT_GE(periods.rowCount(), 26);
    // The first period holds 1 January, the last 31 December.
    EXPECT_LE(periods.item(0, 1)->text(), QStringLiteral("2026-01-01"));
    EXPECT_GE(periods.item(0, 2)->text(), QStringLiteral("2026-01-01"));
    EXPECT_GE(periods.item(periods.rowCount() - 1, 2)->text(), QStringLiteral("2026-12-31"));
    int found = 0;
    for (int row = 0; row < periods.rowCount(); ++row) {
        const QStringList cells = Row(periods, row);
        // Column 3 is the scheduled hours and is expected to be a whole number of 24-hour shifts.
        const int scheduled = cells[3].toInt();
        EXPECT_EQ(scheduled % 24, 0);
        if (cells[1] <= QStringLiteral("2026-12-10") && QStringLiteral("2026-12-10") <= cells[2]) {
            ++found;
            // Columns 4 to 7 hold the trade's 24, a 0, the leave's 10 and the extra 3.
            EXPECT_EQ(
                cells.mid(4, 4),
                (QStringList{QStringLiteral("24"), QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("3")}));
            // The total adds the trade and the extra and takes off the leave. For example, 72
            // scheduled would give 72 + 24 - 10 + 3 = 89.
            EXPECT_EQ(cells[8].toInt(), scheduled + 24 - 10 + 3);
            EXPECT_GT(scheduled, 0);
        } else {
            // Every other period carries no entries, so its total is just its schedule.
            EXPECT_EQ(cells[8].toInt(), scheduled) << cells.join(u' ').toStdString();
        }
    }
    // Exactly one period may contain today; fewer or more would mean gaps or overlaps.
    EXPECT_EQ(found, 1);
}

// Each work period that has a day of the year, whole, with its hours and the bank of
// compensatory time counted from the first entry on, years before included.
TEST_F(RecordsSummaryTest, WorkPeriodsShowTheYearsPeriodsWholeAndWhereTheBankIsFull)
{
    // 7 × 48 banked hours in 2025 earn 504, of which the bank holds 480.
    for (int i = 0; i < 7; ++i)
        add(Day(2025, 6, 1) + i, EntryKind::Extra, [](Entry& e) {
            e.hours = Hours::Whole(48);
            e.pay = records::ExtraPay::Banked;
        });
    // This 24 h compensatory leave draws the full bank down to 456.
    add(Day(2026, 2, 10), EntryKind::Leave, [](Entry& e) { e.leave = records::LeaveKind::Compensatory; });
    // The 24 h banked on 2 June earns 36, and only 24 of it fits back into the bank.
    add(Day(2026, 6, 2), EntryKind::Extra, [](Entry& e) { e.pay = records::ExtraPay::Banked; });

    WorkPaySettings pay;
    pay.periodDays = 28;
    // The period that holds 1 January starts 28 days before 4 January, on 7 December 2025. 14 × 28
    // = 392 days then reach 2 January 2027.
    pay.periodStart = Day(2026, 1, 4);
    auto d = dialog(pay);
    const QTableWidget& periods = *Widgets(*d).tblWorkPeriods;
    EXPECT_TRUE(Widgets(*d).lblWorkPeriodsOff->isHidden());
    // 7 December 2025 to 2 January 2027, in 14 periods of four weeks.
    ASSERT_EQ(periods.rowCount(), 14);
    EXPECT_EQ(periods.item(0, 0)->text(), QStringLiteral("2025-12-07"));
    EXPECT_EQ(periods.item(13, 1)->text(), QStringLiteral("2027-01-02"));
    QStringList banks;
    for (int row = 0; row < periods.rowCount(); ++row) {
        const QStringList cells = Row(periods, row);
        SCOPED_TRACE(cells.join(u' ').toStdString());
        // Every period is expected to show 212 in column 2. Column 7 counts the worked hours above
        // it, so 236 worked would give 24.
        EXPECT_EQ(cells[2], QStringLiteral("212"));
        // Worked is column 3 minus column 4 plus column 5. Column 6 must repeat it.
        const int worked = cells[3].toInt() - cells[4].toInt() + cells[5].toInt();
        EXPECT_EQ(cells[6].toInt(), worked);
        EXPECT_EQ(cells[7].toInt(), std::max(0, worked - 212));
        banks << cells[9];
    }
    // Full from the start, 24 h drawn in February, filled again by June's 36 h, of which
    // 24 fit.
    EXPECT_EQ(banks.mid(0, 3),
              (QStringList{QStringLiteral("480 full"), QStringLiteral("480 full"), QStringLiteral("456")}));
    // Row 2 runs 1 to 28 February and holds the leave. Rows 3 to 5 stay at 456, and row 6, 24 May
    // to 20 June, holds 2 June and is full again.
    EXPECT_EQ(banks.mid(5, 2), (QStringList{QStringLiteral("456"), QStringLiteral("480 full")}));
    EXPECT_EQ(periods.item(6, 8)->text(), QStringLiteral("24"));

    // Off, the tab says how to turn them on instead.
    auto off = dialog();
    EXPECT_TRUE(Widgets(*off).tblWorkPeriods->isHidden());
    EXPECT_FALSE(Widgets(*off).lblWorkPeriodsOff->isHidden());
}

// The expected gross shows once both the rate and the base gross are set: the base, and
// each paid extra hour at the rate times the multiplier.
TEST_F(RecordsSummaryTest, PayPeriodsShowTheExpectedGrossOnceTheRatesAreSet)
{
    add(m_day, EntryKind::Extra, [](Entry& e) { e.hours = Hours::Whole(3); });
    WorkPaySettings pay;
    // Money counts cents, so 4000 is 40.00 an hour.
    pay.hourlyRate = Money{4000};
    auto rateOnly = dialog(pay);
    const QTableWidget& hidden = *Widgets(*rateOnly).tblPayPeriods;
    // A rate alone leaves the expected gross hidden; it takes the base gross as well.
    EXPECT_TRUE(hidden.isColumnHidden(RecordsSummaryDialog::ExpectedGrossColumn));

    pay.baseGross = Money{300000};
    auto d = dialog(pay);
    const QTableWidget& periods = *Widgets(*d).tblPayPeriods;
    const int gross = RecordsSummaryDialog::ExpectedGrossColumn;
    EXPECT_FALSE(periods.isColumnHidden(gross));
    EXPECT_EQ(periods.horizontalHeaderItem(gross)->text(), QStringLiteral("Expected gross"));
    for (int row = 0; row < periods.rowCount(); ++row) {
        const bool holdsToday = periods.item(row, 1)->text() <= QStringLiteral("2026-12-10")
            && QStringLiteral("2026-12-10") <= periods.item(row, 2)->text();
        // Today's period adds 3 h × 40.00 × 1.5 = 180.00 to the base 3000.00, giving 3180.00.
        // Every other period is the base alone.
        EXPECT_EQ(periods.item(row, gross)->text(), holdsToday ? QStringLiteral("3180.00") : QStringLiteral("3000.00"));
    }
}

// Each pay stub stands beside the expected gross of the period its payday pays, with the
// difference; one beyond a cent is set in bold and listed under the table.
TEST_F(RecordsSummaryTest, PayStubsStandBesideTheExpectedGrossAndTheOnesThatDifferAreListed)
{
    struct Case {
        DayNumber payday;
        std::int64_t stubCents;
        QString difference;
        bool differs;
    };
    const Case cases[] = {
        {Day(2026, 2, 13), 300000, QStringLiteral("0.00"), false},
        {Day(2026, 2, 27), 300001, QStringLiteral("+0.01"), false},
        {Day(2026, 3, 13), 288000, QStringLiteral("-120.00"), true},
        {Day(2026, 3, 27), 301520, QStringLiteral("+15.20"), true},
    };
    for (const Case& c : cases)
        add(c.payday, EntryKind::PayStub, [&](Entry& e) { e.stubGross = Money{c.stubCents}; });
    // A period pays on the Friday six days after its last day.
    const auto rowPaidOn = [](const QTableWidget& table, DayNumber payday) {
        // For example, a 13 February payday pays the period ending 7 February. The row is found by
        // matching column 2, and -1 means no period ends that day.
        const DayNumber last = payday - 6;
        for (int row = 0; row < table.rowCount(); ++row) {
            if (table.item(row, 2)->text() == QString::fromStdString(records::FormatIsoDay(last)))
                return row;
        }
        return -1;
    };
    using D = RecordsSummaryDialog;

    WorkPaySettings pay;
    pay.hourlyRate = Money{4000};
    pay.baseGross = Money{300000};
    auto d = dialog(pay);
    const QTableWidget& periods = *Widgets(*d).tblPayPeriods;
    EXPECT_EQ(periods.horizontalHeaderItem(D::PayStubColumn)->text(), QStringLiteral("Pay stub"));
    EXPECT_EQ(periods.horizontalHeaderItem(D::DifferenceColumn)->text(), QStringLiteral("Difference"));
    EXPECT_FALSE(periods.isColumnHidden(D::PayStubColumn));
    EXPECT_FALSE(periods.isColumnHidden(D::DifferenceColumn));
    QStringList listed;
    for (const Case& c : cases) {
        const int row = rowPaidOn(periods, c.payday);
        ASSERT_GE(row, 0);
        SCOPED_TRACE(periods.item(row, 0)->text().toStdString());
        EXPECT_EQ(periods.item(row, D::ExpectedGrossColumn)->text(), QStringLiteral("3000.00"));
        EXPECT_EQ(periods.item(row, D::PayStubColumn)->text(), MoneyText(Money{c.stubCents}));
        EXPECT_EQ(periods.item(row, D::DifferenceColumn)->text(), c.difference);
        EXPECT_EQ(periods.item(row, D::DifferenceColumn)->font().bold(), c.differs);
        if (c.differs)
            listed << periods.item(row, 0)->text() + QStringLiteral(" (") + c.difference + u')';
    }
    // A period without a stub has neither figure.
    EXPECT_EQ(periods.item(0, D::PayStubColumn)->text(), QString());
    EXPECT_EQ(periods.item(0, D::DifferenceColumn)->text(), QString());
    const QLabel& differ = *Widgets(*d).lblPayStubsDiffer;
    EXPECT_FALSE(differ.isHidden());
    EXPECT_TRUE(differ.text().endsWith(listed.join(QStringLiteral(", ")))) << differ.text().toStdString();

    // Without the rates there is nothing to differ from: the stubs alone.
    auto plain = dialog();
    const QTableWidget& alone = *Widgets(*plain).tblPayPeriods;
    // Without rates there is nothing to compare against, so the stub column stays and the
    // difference column and label are hidden.
    EXPECT_FALSE(alone.isColumnHidden(D::PayStubColumn));
    EXPECT_TRUE(alone.isColumnHidden(D::DifferenceColumn));
    EXPECT_EQ(alone.item(rowPaidOn(alone, Day(2026, 3, 13)), D::PayStubColumn)->text(), QStringLiteral("2880.00"));
    EXPECT_TRUE(Widgets(*plain).lblPayStubsDiffer->isHidden());
}

} // namespace
} // namespace tenvik::test
