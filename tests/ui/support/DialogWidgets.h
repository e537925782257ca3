/*
 * Gathers the controls of the two records dialogs into plain structs, so a test reaches each one
 * as a field instead of searching by name each time. Each Widgets overload calls Named once per
 * field and takes the dialog by const reference. A renamed or missing control leaves its field
 * null, so a test should check a field before using it.
 */
#pragma once

#include "ui/DayEntriesDialog.h"
#include "ui/RecordsSummaryDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

// The records dialogs' widgets found by their objectName, as accessibility tools find
// them; a widget that is not there is null.
namespace tenvik::test {

// Searches every descendant, not only direct children, so controls inside nested layouts or tab
// pages are found. An object with the right name but another type also yields null.
template<typename Widget>
Widget* Named(const QObject& parent, const char* name)
{
    return parent.findChild<Widget*>(QLatin1StringView(name));
}

struct DayEntriesWidgets {
    QListWidget* lstEntries;
    QComboBox* cbKind;
    QComboBox* cbDirection;
    QLineEdit* edColleague;
    QComboBox* cbLeave;
    QComboBox* cbExtra;
    QComboBox* cbPay;
    QLineEdit* edHours;
    QComboBox* cbPaysBack;
    QLineEdit* edText;
    QLineEdit* edStubGross;
    QLineEdit* edStubOvertime;
    QLabel* lblProblem;
    QPushButton* bNew;
    QPushButton* bAdd;
    QPushButton* bUpdate;
    QPushButton* bDelete;
    QPushButton* bClose;
};

// The braced list fills the fields in declaration order, so the Named calls must follow
// DayEntriesWidgets field by field. Swapping two QComboBox or QLineEdit entries would still
// compile and give those fields the wrong widgets.
inline DayEntriesWidgets Widgets(const DayEntriesDialog& dialog)
{
    return {Named<QListWidget>(dialog, "lstEntries"), Named<QComboBox>(dialog, "cbKind"),
            Named<QComboBox>(dialog, "cbDirection"),  Named<QLineEdit>(dialog, "edColleague"),
            Named<QComboBox>(dialog, "cbLeave"),      Named<QComboBox>(dialog, "cbExtra"),
            Named<QComboBox>(dialog, "cbPay"),        Named<QLineEdit>(dialog, "edHours"),
            Named<QComboBox>(dialog, "cbPaysBack"),   Named<QLineEdit>(dialog, "edText"),
            Named<QLineEdit>(dialog, "edStubGross"),  Named<QLineEdit>(dialog, "edStubOvertime"),
            Named<QLabel>(dialog, "lblProblem"),      Named<QPushButton>(dialog, "bNew"),
            Named<QPushButton>(dialog, "bAdd"),       Named<QPushButton>(dialog, "bUpdate"),
            Named<QPushButton>(dialog, "bDelete"),    Named<QPushButton>(dialog, "bClose")};
}

struct RecordsSummaryWidgets {
    QTabWidget* tabSummary;
    QTreeWidget* trTrades;
    QTableWidget* tblLeave;
    QLabel* lblLeaveProblem;
    QTableWidget* tblPayPeriods;
    QLabel* lblPayStubsDiffer;
    QTableWidget* tblWorkPeriods;
    QLabel* lblWorkPeriodsOff;
};

// The same order rule applies here: the three QTableWidget fields and the two QLabel fields can be
// swapped without a compile error.
inline RecordsSummaryWidgets Widgets(const RecordsSummaryDialog& dialog)
{
    return {Named<QTabWidget>(dialog, "tabSummary"),       Named<QTreeWidget>(dialog, "trTrades"),
            Named<QTableWidget>(dialog, "tblLeave"),       Named<QLabel>(dialog, "lblLeaveProblem"),
            Named<QTableWidget>(dialog, "tblPayPeriods"),  Named<QLabel>(dialog, "lblPayStubsDiffer"),
            Named<QTableWidget>(dialog, "tblWorkPeriods"), Named<QLabel>(dialog, "lblWorkPeriodsOff")};
}

} // namespace tenvik::test
