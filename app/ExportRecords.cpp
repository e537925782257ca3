/*
 * Picks the pay and work periods a periods CSV covers, and words a CSV problem. Without --from or
 * --to the year asked for decides; with them, each period that touches a day of the range is taken
 * whole, pay periods gathered year by year.
 */
#include "app/ExportRecords.h"

#include "bridge/QtText.h"
#include "translations/EntryWords.h"

#include <QCoreApplication>

namespace tenvik {

using records::Entry;

std::vector<records::PayPeriodTotals> PayPeriodsFor(const WriteRequest& request, std::span<const Entry> entries,
                                                    const UserProfile& profile, records::Hours shiftLength)
{
    // No range: the year's list is returned as it is, untrimmed.
    if (!request.rangeGiven)
        return records::PayPeriodsOfYear(entries, profile, shiftLength, request.year);
    std::vector<records::PayPeriodTotals> periods;
    // Each calendar year the range touches is asked in turn, in order: 2026-12-20 to 2027-01-10
    // asks 2026, then 2027.
    for (int year = CalendarYear(request.from); year <= CalendarYear(request.to); ++year) {
        for (const records::PayPeriodTotals& period : records::PayPeriodsOfYear(entries, profile, shiftLength, year)) {
            // A period across a year's end is in both years' lists.
            const bool seen = !periods.empty() && periods.back().first >= period.first;
            // A period whose first day is not after the last kept one's first day is taken for a
            // repeat. A new period is kept only if its last day is on or after from and its first
            // day is on or before to, so a period only partly in the range stays whole.
            if (!seen && period.last >= request.from && period.first <= request.to)
                periods.push_back(period);
        }
    }
    return periods;
}

std::vector<records::WorkPeriodTotals> WorkPeriodsFor(const WriteRequest& request, std::span<const Entry> entries,
                                                      const UserProfile& profile, records::Hours shiftLength,
                                                      const records::WorkPeriodRule& rule)
{
    // Without a range, the year's January 1 and December 31 bound the search.
    const DayNumber first = request.rangeGiven ? request.from : EncodeDate(request.year, 1, 1);
    const DayNumber last = request.rangeGiven ? request.to : EncodeDate(request.year, 12, 31);
    // All entries go to WorkPeriodsOverlapping, not only those in the days asked for.
    return WorkPeriodsOverlapping(entries, profile, shiftLength, rule, first, last);
}

// Most kinds end in the shared "line N: ..." form. A bad value also names its column, and records
// that are not empty give a count with no line.
QString CsvProblemText(const records::CsvProblem& problem)
{
    using Kind = records::CsvProblem::Kind;
    QString what;
    switch (problem.kind) {
    case Kind::WrongHeader:
        what = QCoreApplication::translate("tenvik-export", "the first line must be the header %1")
                   .arg(FromStd(std::string(records::EntriesCsvHeader)));
        break;
    case Kind::WrongColumnCount:
        what = QCoreApplication::translate("tenvik-export", "the line does not have as many columns as the header");
        break;
    case Kind::BrokenQuoting:
        what = QCoreApplication::translate("tenvik-export", "the quoting is broken");
        break;
    case Kind::BadValue:
        // A bad value tied to an entry problem uses that problem's words; any other bad value gets
        // the generic words.
        what = problem.entry ? EntryProblemText(problem.entry->kind)
                             : QCoreApplication::translate("tenvik-export", "this is no valid value");
        return QCoreApplication::translate("tenvik-export", "line %1, column %2: %3")
            .arg(QString::number(problem.line), FromStd(std::string(problem.column)), what);
    case Kind::DuplicateId:
        what = QCoreApplication::translate("tenvik-export", "the id is on an earlier line too");
        break;
    case Kind::AlreadyImported:
        what = QCoreApplication::translate("tenvik-export",
                                           "your records already hold this entry; was the file imported before?");
        break;
    case Kind::NotEmpty: {
        const int n = static_cast<int>(problem.held);
        return QCoreApplication::translate("tenvik-export",
                                           "your records already hold %n entry(s); give --add to add the file's "
                                           "entries to them",
                                           nullptr, n);
    }
    }
    return QCoreApplication::translate("tenvik-export", "line %1: %2").arg(QString::number(problem.line), what);
}

} // namespace tenvik
