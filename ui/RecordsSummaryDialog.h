#pragma once

#include "core/Profile.h"
#include "settings/Settings.h"

#include <QDialog>

class QLabel;
class QTabWidget;
class QTableWidget;
class QTreeWidget;

namespace tenvik {

namespace records {
class EntryStore;
}

// What the user's records add up to for one year: the trade balance with each colleague
// and the open trades, the leave taken of each kind with the balances the user keeps
// (editable here), the hours of each pay period with what its paycheck should hold, and
// the hours and the bank of compensatory time of each work period.
class RecordsSummaryDialog : public QDialog {
    Q_OBJECT
public:
    // year: the year shown; today: today's whole day number, for the leave left today;
    // shiftHours: a duty day's hours; workPay: the work periods and the pay rates as the
    // settings hold them.
    RecordsSummaryDialog(records::EntryStore& store, const UserProfile& profile, int year, DayNumber today,
                         int shiftHours, const WorkPaySettings& workPay = {}, QWidget* parent = nullptr);

    // The columns of tblLeave; the starting balance and the accrual are edited in place.
    enum LeaveColumn { LeaveKindColumn, TakenColumn, StartingColumn, AccrualColumn, TodayColumn, YearEndColumn };
    // The last columns of tblPayPeriods: what each paycheck should hold, the pay stub the
    // user recorded on its payday, and the stub less the expected gross.
    enum PayColumn { ExpectedGrossColumn = 9, PayStubColumn, DifferenceColumn };

    // Handlers
    void tblLeaveChange(int row, int column);

private:
    // Each named as its objectName: tests and accessibility tools find them so.
    QTabWidget* tabSummary = nullptr;
    QTreeWidget* trTrades = nullptr;
    QTableWidget* tblLeave = nullptr;
    QLabel* lblLeaveProblem = nullptr;
    QTableWidget* tblPayPeriods = nullptr;
    QLabel* lblPayStubsDiffer = nullptr; // the paychecks whose stub differs, under the table
    QTableWidget* tblWorkPeriods = nullptr;
    QLabel* lblWorkPeriodsOff = nullptr;  // says how to turn them on, in the table's place
    QLabel* lblWorkPeriodsHint = nullptr; // the bank's cap

    void refresh();
    void fillTrades();
    void fillLeave();
    void fillPayPeriods();
    void fillWorkPeriods();

    records::EntryStore& m_store;
    UserProfile m_profile;
    int m_year;
    DayNumber m_today;
    int m_shiftHours;
    WorkPaySettings m_workPay;
    bool m_filling = false;
};

} // namespace tenvik
