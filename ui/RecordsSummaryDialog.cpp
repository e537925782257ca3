/*
 * Shows the user's records for one year in a dialog with four tabs: trade balances per colleague,
 * leave per kind, pay period totals with expected and stubbed pay, and work periods with overtime
 * and the comp bank. The constructor builds every page, connects the leave table's edits and calls
 * refresh, which rewrites all four pages from the store. The only writing path is an edit of a
 * leave row's starting balance or accrual: tblLeaveChange stores the account and calls refresh
 * again, so the computed balances follow. While refresh fills the tables, m_filling is set, so the
 * cell signals raised by that filling are not taken for user edits.
 */
#include "ui/RecordsSummaryDialog.h"

#include "bridge/QtText.h"
#include "core/DayNumber.h"
#include "pay/WorkPay.h"
#include "records/DatabaseError.h"
#include "records/EntryStore.h"
#include "records/IsoDay.h"
#include "records/Summary.h"
#include "translations/EntryWords.h"
#include "ui/DayEntriesDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tenvik {

using records::Hours;

namespace {

// The ISO form from records::FormatIsoDay. It starts with a digit, so setCell right-aligns it like
// the numbers.
QString shortDateText(DayNumber day)
{
    return FromStd(records::FormatIsoDay(day));
}

// Writes a cell, keeping its item: the leave table is written again from the signal of
// the very item the user just edited.
void setCell(QTableWidget& table, int row, int column, const QString& text, bool editable = false)
{
    // An existing item is reused. Only an empty cell gets a new one, which the table then owns.
    QTableWidgetItem* item = table.item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        table.setItem(row, column, item);
    }
    item->setText(text);
    // Flags are set on every write, so a reused item also takes the editability asked for this
    // time.
    item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // Read-only texts that look like numbers or signed amounts are right-aligned, for example
    // "12.5", "-120.00" or "+15.20". A label such as "PP3" or an empty cell keeps the default
    // alignment. Editable cells are never realigned.
    if (!editable && !text.isEmpty() && (text.front().isDigit() || text.front() == u'-' || text.front() == u'+'))
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// An amount, or nothing for none.
QString moneyText(const std::optional<Money>& amount)
{
    // An absent amount gives an empty cell.
    return amount ? MoneyText(*amount) : QString();
}

// A difference with its sign either way: "+15.20", "-120.00", "0.00".
QString signedMoney(const std::optional<Money>& amount)
{
    // No amount means no difference can be shown, so the cell stays empty rather than showing
    // "0.00".
    if (!amount)
        return {};
    // Only a positive amount gets a "+" added. A zero amount has no sign, and a negative one
    // carries the sign that MoneyText writes.
    return (amount->cents > 0 ? QStringLiteral("+") : QString()) + MoneyText(*amount);
}

// A difference beyond a cent stands out in the colour the dialogs give their problems,
// and in bold for whoever cannot tell the colour.
void highlightDifference(QTableWidgetItem& item, bool differs)
{
    // Both states are written, because setCell keeps the item across refreshes. Without the reset,
    // a difference that has gone away would stay bold and coloured.
    QFont font = item.font();
    font.setBold(differs);
    item.setFont(font);
    item.setForeground(differs ? QBrush(QColor(0xB0, 0x00, 0x20)) : QBrush());
}

// A table with one column per header and no rows yet. The fill routines set the row count.
QTableWidget* newTable(QWidget* parent, const char* name, const QStringList& headers)
{
    // The QStringList size type is narrowed to int for Qt's column count.
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(QLatin1StringView(name));
    table->setHorizontalHeaderLabels(headers);
    // Rows are told apart by their own first column, so the row-number header is hidden.
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

} // namespace

// Each member is filled before any page is built, because refresh, called at the end, reads them
// all.
RecordsSummaryDialog::RecordsSummaryDialog(records::EntryStore& store, const UserProfile& profile, int year,
                                           DayNumber today, int shiftHours, const WorkPaySettings& workPay,
                                           QWidget* parent)
    : QDialog(parent), m_store(store), m_profile(profile), m_year(year), m_today(today), m_shiftHours(shiftHours),
      m_workPay(workPay)
{
    // The object names let tests and tools find the dialog and its parts.
    setObjectName(QStringLiteral("dlgRecordsSummary"));
    //: %1 the year the summary is for
    setWindowTitle(tr("My Records %1").arg(year));

    tabSummary = new QTabWidget(this);
    tabSummary->setObjectName(QStringLiteral("tabSummary"));

    trTrades = new QTreeWidget(this);
    trTrades->setObjectName(QStringLiteral("trTrades"));
    trTrades->setHeaderLabels({tr("Colleague"), tr("Balance")});
    trTrades->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabSummary->addTab(trTrades, tr("&Trades"));

    auto* leavePage = new QWidget(this);
    leavePage->setObjectName(QStringLiteral("tabLeave"));
    // The column order here must match the column constants that fillLeave and tblLeaveChange
    // write and read through.
    tblLeave = newTable(leavePage, "tblLeave",
                        {tr("Leave"), tr("Taken %1").arg(year), tr("Balance on 1 January"), tr("Added each pay period"),
                         tr("Left today"), tr("Left at year end")});
    auto* leaveHint =
        new QLabel(tr("Give a starting balance and what each pay period adds to see what is left."), leavePage);
    leaveHint->setObjectName(QStringLiteral("lblLeaveHint"));
    leaveHint->setWordWrap(true);
    lblLeaveProblem = new QLabel(leavePage);
    lblLeaveProblem->setObjectName(QStringLiteral("lblLeaveProblem"));
    lblLeaveProblem->setWordWrap(true);
    // The same red as highlightDifference, so every problem in the dialog looks alike.
    lblLeaveProblem->setStyleSheet(QStringLiteral("color: #B00020; font-weight: bold"));
    // Shown only when a read or write fails or an entered value is refused.
    lblLeaveProblem->hide();
    auto* leaveLayout = new QVBoxLayout(leavePage);
    leaveLayout->addWidget(tblLeave);
    leaveLayout->addWidget(leaveHint);
    leaveLayout->addWidget(lblLeaveProblem);
    tabSummary->addTab(leavePage, tr("&Leave"));

    auto* payPage = new QWidget(this);
    payPage->setObjectName(QStringLiteral("tabPayPeriods"));
    // Twelve headers, one for each element of the cells array in fillPayPeriods. Its static_assert
    // checks the count against DifferenceColumn.
    tblPayPeriods =
        newTable(payPage, "tblPayPeriods",
                 {tr("Pay period"), tr("From"), tr("To"), tr("Scheduled"), tr("Trades in"), tr("Trades out"),
                  tr("Leave"), tr("Extra"), tr("Total"), tr("Expected gross"), tr("Pay stub"),
                  //: A column: the pay stub's gross less the expected gross
                  tr("Difference")});
    lblPayStubsDiffer = new QLabel(payPage);
    lblPayStubsDiffer->setObjectName(QStringLiteral("lblPayStubsDiffer"));
    lblPayStubsDiffer->setWordWrap(true);
    lblPayStubsDiffer->setStyleSheet(QStringLiteral("color: #B00020; font-weight: bold"));
    auto* payLayout = new QVBoxLayout(payPage);
    payLayout->addWidget(tblPayPeriods);
    // The label stays empty and hidden until fillPayPeriods finds a paycheck that differs.
    payLayout->addWidget(lblPayStubsDiffer);
    tabSummary->addTab(payPage, tr("&Pay Periods"));

    auto* workPage = new QWidget(this);
    workPage->setObjectName(QStringLiteral("tabWorkPeriods"));
    //: The columns of the work periods: their first and last day, the hours before overtime,
    //: the hours by the schedule, leave and extra hours, what that makes, the overtime, and
    //: the compensatory time banked in the period and held at its end
    tblWorkPeriods = newTable(workPage, "tblWorkPeriods",
                              {tr("From"), tr("To"), tr("Threshold"), tr("Scheduled"), tr("Leave"), tr("Extra"),
                               tr("Worked"), tr("Overtime"), tr("Comp earned"), tr("Comp bank")});
    // The quotes as characters: lupdate reads \u201Cf as one longer escape.
    //: %1 the most hours of compensatory time the bank may hold
    lblWorkPeriodsHint = new QLabel(tr("The comp bank holds at most %1 h; “full” marks a period that "
                                       "reached it.")
                                        .arg(HoursText(records::CompBankCap)),
                                    workPage);
    lblWorkPeriodsHint->setObjectName(QStringLiteral("lblWorkPeriodsHint"));
    lblWorkPeriodsHint->setWordWrap(true);
    lblWorkPeriodsOff = new QLabel(tr("Work periods are off. Choose their length under Work periods on the "
                                      "Settings page."),
                                   workPage);
    lblWorkPeriodsOff->setObjectName(QStringLiteral("lblWorkPeriodsOff"));
    lblWorkPeriodsOff->setWordWrap(true);
    auto* workLayout = new QVBoxLayout(workPage);
    workLayout->addWidget(tblWorkPeriods);
    workLayout->addWidget(lblWorkPeriodsHint);
    // Shown instead of the table and the hint while work periods are off. fillWorkPeriods switches
    // between the two.
    workLayout->addWidget(lblWorkPeriodsOff);
    workLayout->addStretch();
    tabSummary->addTab(workPage, tr("&Work Periods"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("bbSummary"));
    // Close is the only button, and it rejects. Leave edits are already stored as they are typed,
    // so there is nothing to accept.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabSummary);
    layout->addWidget(buttons);
    // A starting size that fits the widest table. The user can still resize it.
    resize(640, 420);

    // This is connected before the first refresh, so the guard with m_filling in refresh is what
    // keeps the initial fill from being stored back.
    connect(tblLeave, &QTableWidget::cellChanged, this, &RecordsSummaryDialog::tblLeaveChange);
    // The dialog is complete on construction. Nothing has to be called before it is shown.
    refresh();
}

void RecordsSummaryDialog::refresh()
{
    // While this is true, tblLeaveChange ignores the cellChanged signals raised by setCell.
    m_filling = true;
    try {
        fillTrades();
        fillLeave();
        fillPayPeriods();
        fillWorkPeriods();
    } catch (const records::DatabaseError& error) {
        lblLeaveProblem->setText(tr("The records could not be read: %1").arg(FromStd(error.what())));
        lblLeaveProblem->show();
    }
    // This is reset after the catch too, so later user edits are handled even after a failed read.
    m_filling = false;
}

void RecordsSummaryDialog::fillTrades()
{
    // The tree is cleared and rebuilt on every refresh.
    trTrades->clear();
    // Trades of every year, not only m_year, since a balance carries over from one year to the
    // next.
    const std::vector<records::Entry> trades = m_store.AllTrades();
    for (const records::ColleagueBalance& balance : records::TradeBalances(trades)) {
        const QString name = FromStd(balance.colleague);
        QString owed;
        // A positive balance means the colleague owes hours, and a negative one means the user
        // does. For example, -8 h shows as "You owe … 8 h", with the sign dropped by negating.
        // Zero shows as settled.
        if (balance.owedToMe > Hours{})
            //: %1 the colleague, %2 the hours
            owed = tr("%1 owes you %2 h").arg(name, HoursText(balance.owedToMe));
        else if (balance.owedToMe < Hours{})
            //: %1 the colleague, %2 the hours
            owed = tr("You owe %1 %2 h").arg(name, HoursText(-balance.owedToMe));
        else
            owed = tr("Settled");
        auto* item = new QTreeWidgetItem(trTrades, {name, owed});
        // Each open trade is a child row under its colleague, dated from the day of the entry.
        for (const records::Entry& open : balance.openTrades) {
            //: An open trade: %1 its date, %2 the trade
            new QTreeWidgetItem(item, {tr("Open since %1").arg(shortDateText(open.day)), EntryLine(open)});
        }
        item->setExpanded(true);
    }
    // An empty tree gets one row saying so, rather than staying blank.
    if (trTrades->topLevelItemCount() == 0)
        new QTreeWidgetItem(trTrades, {tr("No trades recorded"), QString()});
}

void RecordsSummaryDialog::fillLeave()
{
    // Only the entries dated from 1 January to 31 December of m_year.
    const std::vector<records::Entry> year =
        m_store.EntriesBetween(EncodeDate(m_year, 1, 1), EncodeDate(m_year, 12, 31));
    const records::LeaveByKind taken = records::LeaveTakenIn(year, m_year);
    // One row per leave kind, in the order of AllLeaveKinds. tblLeaveChange maps a row back to its
    // kind by the same index.
    tblLeave->setRowCount(static_cast<int>(records::AllLeaveKinds.size()));
    for (std::size_t i = 0; i < records::AllLeaveKinds.size(); ++i) {
        const records::LeaveKind kind = records::AllLeaveKinds[i];
        const int row = static_cast<int>(i);
        setCell(*tblLeave, row, LeaveKindColumn, LeaveName(kind));
        // taken is indexed by the same i, so it follows the order of AllLeaveKinds.
        setCell(*tblLeave, row, TakenColumn, HoursText(taken[i]));
        const auto account = m_store.LeaveAccountOf(kind, m_year);
        // Without a stored account, both editable cells stay empty, and so do the computed columns
        // after them.
        setCell(*tblLeave, row, StartingColumn, account ? HoursText(account->startingBalance) : QString(), true);
        setCell(*tblLeave, row, AccrualColumn, account ? HoursText(account->accrualPerPayPeriod) : QString(), true);
        QString today, yearEnd;
        if (account) {
            // The balances are computed only when an account exists, from the year's entries, the
            // stored account, m_today and the profile.
            const records::LeaveBalance balance =
                records::LeaveBalanceOf(year, kind, *account, m_year, m_today, m_profile);
            today = HoursText(balance.today);
            yearEnd = HoursText(balance.yearEnd);
        }
        setCell(*tblLeave, row, TodayColumn, today);
        setCell(*tblLeave, row, YearEndColumn, yearEnd);
    }
}

void RecordsSummaryDialog::fillPayPeriods()
{
    // A period crossing the year's ends reaches into the years on either side, and the
    // overtime paid with it into the work periods around it.
    constexpr int Around = 2 * records::MaxWorkPeriodDays;
    // The range is widened by Around days on each side. With a longest work period of N days, that
    // reaches 2N days before 1 January and after 31 December.
    const std::vector<records::Entry> entries =
        m_store.EntriesBetween(EncodeDate(m_year, 1, 1) - Around, EncodeDate(m_year, 12, 31) + Around);
    const Hours shiftLength = Hours::Whole(m_shiftHours);
    const auto periods = records::PayPeriodsOfYear(entries, m_profile, shiftLength, m_year);
    // pay is read by row index below, so each element must belong to the period at the same
    // position.
    const auto pay = PayFor(periods, entries, m_profile, shiftLength, m_workPay);
    // Expected gross needs both an hourly rate and a base gross. Without either, the column is
    // hidden.
    const bool grossShown = m_workPay.hourlyRate && m_workPay.baseGross;
    const bool stubsShown = std::any_of(pay.begin(), pay.end(), [](const auto& check) { return check.payStub; });
    tblPayPeriods->setColumnHidden(ExpectedGrossColumn, !grossShown);
    tblPayPeriods->setColumnHidden(PayStubColumn, !stubsShown);
    // The difference column is shown only when both expected gross and pay stubs are shown.
    tblPayPeriods->setColumnHidden(DifferenceColumn, !grossShown || !stubsShown);
    tblPayPeriods->setRowCount(static_cast<int>(periods.size()));
    QStringList differing;
    int row = 0;
    for (const records::PayPeriodTotals& period : periods) {
        const records::PayPeriodPay& check = pay[static_cast<std::size_t>(row)];
        const QString label = QStringLiteral("PP%1").arg(period.number);
        // One text per column, in the order of the headers.
        const QString cells[] = {label,
                                 shortDateText(period.first),
                                 shortDateText(period.last),
                                 HoursText(period.scheduled),
                                 HoursText(period.tradesIn),
                                 HoursText(period.tradesOut),
                                 HoursText(period.leave),
                                 HoursText(period.extra),
                                 HoursText(period.Total()),
                                 moneyText(check.expectedGross),
                                 moneyText(check.payStub),
                                 signedMoney(check.Difference())};
        static_assert(std::size(cells) == DifferenceColumn + 1);
        int column = 0;
        for (const QString& text : cells)
            setCell(*tblPayPeriods, row, column++, text);
        // This runs on every row, so a row whose stub no longer differs loses the highlight.
        highlightDifference(*tblPayPeriods->item(row, DifferenceColumn), check.Differs());
        // Each differing paycheck is added to the note below the table, for example "PP3
        // (-120.00)".
        if (check.Differs())
            //: A paycheck whose stub differs: %1 its pay period ("PP3"), %2 the stub less the expected gross
            differing << tr("%1 (%2)").arg(label, signedMoney(check.Difference()));
        ++row;
    }
    //: %1 the pay periods whose paycheck differs, each with the difference: "PP3 (-120.00), PP7 (+15.20)"
    lblPayStubsDiffer->setText(differing.isEmpty() ? QString()
                                                   : tr("Paychecks that differ from the expected gross by more than "
                                                        "a cent: %1")
                                                         .arg(differing.join(QStringLiteral(", "))));
    // With no differing paycheck the note is hidden as well as emptied.
    lblPayStubsDiffer->setVisible(!differing.isEmpty());
}

void RecordsSummaryDialog::fillWorkPeriods()
{
    // Whether work periods are on comes from the pay settings alone. The page is rebuilt from
    // scratch either way.
    const bool on = m_workPay.PeriodsOn();
    tblWorkPeriods->setVisible(on);
    lblWorkPeriodsHint->setVisible(on);
    lblWorkPeriodsOff->setVisible(!on);
    if (!on) {
        // While work periods are off, the table is emptied so that no rows from an earlier fill
        // remain.
        tblWorkPeriods->setRowCount(0);
        return;
    }
    // Every entry: the bank runs from the first one on.
    const std::vector<records::Entry> entries = m_store.AllEntries();
    // Periods are computed from every entry but only those overlapping m_year are kept. A period
    // at either end can therefore reach into the next or previous year.
    const auto periods =
        WorkPeriodsOverlapping(entries, m_profile, Hours::Whole(m_shiftHours), WorkPeriodRuleOf(m_workPay, m_profile),
                               EncodeDate(m_year, 1, 1), EncodeDate(m_year, 12, 31));
    tblWorkPeriods->setRowCount(static_cast<int>(periods.size()));
    int row = 0;
    for (const records::WorkPeriodTotals& period : periods) {
        // Full once the bank reached the cap, or would have gone past it.
        const bool full = period.compBalance >= records::CompBankCap || period.compPaid > Hours{};
        //: A comp bank's balance at its cap: %1 the hours
        const QString bank = full ? tr("%1 full").arg(HoursText(period.compBalance)) : HoursText(period.compBalance);
        // Ten cells, in the order of the headers. The last one is the bank text worked out above.
        const QString cells[] = {shortDateText(period.first),     shortDateText(period.last),
                                 HoursText(period.threshold),     HoursText(period.scheduled),
                                 HoursText(period.leave),         HoursText(period.extra),
                                 HoursText(period.HoursWorked()), HoursText(period.Overtime()),
                                 HoursText(period.compEarned),    bank};
        int column = 0;
        for (const QString& text : cells)
            setCell(*tblWorkPeriods, row, column++, text);
        ++row;
    }
}

// Sets the account of the row's kind from its two cells; empty cells count as 0, and a
// value the records refuse is named and the table shows what is kept.
void RecordsSummaryDialog::tblLeaveChange(int row, int column)
{
    // Edits to the computed columns are not stored, and neither are the writes made by a refresh.
    if (m_filling || (column != StartingColumn && column != AccrualColumn))
        return;
    // The row is the index into AllLeaveKinds, as fillLeave laid the rows out.
    const auto kind = records::AllLeaveKinds[static_cast<std::size_t>(row)];
    const auto read = [&](int at) -> std::optional<Hours> {
        // Both cells were written by fillLeave, so the item exists. A decimal comma is accepted as
        // a point: " 7,5 " is read as "7.5".
        QString text = tblLeave->item(row, at)->text().trimmed().replace(u',', u'.');
        // A leading minus is taken off before parsing and put back afterwards, so "-7.5" gives the
        // negation of what ParseHours makes of "7.5".
        const bool owed = text.startsWith(u'-');
        if (owed)
            text.remove(0, 1);
        // An emptied cell counts as zero hours rather than as a parse error.
        if (text.isEmpty())
            return Hours{};
        const auto hours = records::ParseHours(text.toStdString());
        if (!hours)
            return std::nullopt;
        return owed ? -*hours : *hours;
    };
    const auto starting = read(StartingColumn);
    const auto accrual = read(AccrualColumn);
    std::optional<records::EntryProblem> problem;
    // If either cell does not parse, nothing is stored. The refresh at the end then puts back the
    // stored values.
    if (!starting || !accrual) {
        // The tr context of DayEntriesDialog reuses that dialog's translation of this text.
        lblLeaveProblem->setText(DayEntriesDialog::tr("The hours must be a number such as 24 or 10.5."));
        lblLeaveProblem->show();
    } else {
        try {
            problem = m_store.SetLeaveAccount(kind, m_year, records::LeaveAccount{*starting, *accrual});
        } catch (const records::DatabaseError& error) {
            lblLeaveProblem->setText(
                DayEntriesDialog::tr("The records could not be written: %1").arg(FromStd(error.what())));
            lblLeaveProblem->show();
            // After a failed write, the refresh is skipped, so the table keeps what the user typed
            // next to the message.
            return;
        }
        // The store refused the values and returned a problem. The account is left as it was, and
        // the refresh shows it again.
        if (problem) {
            lblLeaveProblem->setText(tr("A starting balance must be within 9999 hours either way, and a pay "
                                        "period can add 0 to 48 hours."));
            lblLeaveProblem->show();
        } else {
            lblLeaveProblem->hide();
        }
    }
    // Rewrites every page. The edited row gets its balances for today and the year end recomputed,
    // and its entered text is shown again in the form HoursText gives.
    refresh();
}

} // namespace tenvik
