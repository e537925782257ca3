/*
 * Carries out the write task. It reads the settings with the run's group, agency and pay-period
 * start in place, refuses a work-periods CSV when work periods are off, and reads entries only if
 * the request needs them. It then writes each file asked for: calendar, year sheet PDF, entries
 * CSV, pay-periods CSV and work-periods CSV. Each file written gets a summary line. A failed file
 * does not stop the others; it only turns the exit status to ExitFailure.
 */
#include "app/ExportTasks.h"

#include "app/ExportRecords.h"
#include "app/ExportShared.h"
#include "app/TextOutput.h"
#include "bridge/FilePath.h"
#include "bridge/QtDate.h"
#include "core/Profile.h"
#include "export/OutputFile.h"
#include "export/Paper.h"
#include "pay/WorkPay.h"
#include "platform/FileStore.h"
#include "platform/SystemErrorText.h"
#include "print/YearSheet.h"
#include "records/EntriesCsv.h"
#include "records/Entry.h"
#include "records/Hours.h"
#include "translations/CalendarFile.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdio>
#include <exception>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace tenvik {
namespace {

// Standard output is shown by its translated name; any other file is shown by the name as given.
QString ShownName(const QString& name)
{
    return IsStandardOutput(FilePathOf(name)) ? QCoreApplication::translate("tenvik-export", "standard output") : name;
}

// Writes the bytes to the named file, or to standard output when the name stands for it. Every
// exception becomes a message and false, so callers only check the result.
bool Write(const QString& name, std::string_view bytes, FileStore& store)
{
    try {
        const auto path = FilePathOf(name);
        if (IsStandardOutput(path))
            WriteStandardOutput(bytes);
        else
            WriteOutputFile(path, bytes, store);
        return true;
    } catch (const std::system_error& error) {
        Say(ProgramName,
            QCoreApplication::translate("tenvik-export", "cannot write %1: %2")
                .arg(ShownName(name), QString::fromUtf8(SystemErrorText(error.code()))));
    } catch (const std::exception& error) {
        Say(ProgramName,
            QCoreApplication::translate("tenvik-export", "cannot write %1: %2")
                .arg(ShownName(name), QString::fromLocal8Bit(error.what())));
    }
    return false;
}

QString EventCount(std::size_t count)
{
    // English takes its plural forms from a translation too ("1 event", "2 events").
    const int n = static_cast<int>(count);
    return QCoreApplication::translate("tenvik-export", "%n event(s)", nullptr, n);
}

// A periods CSV's summary line with the days its periods cover: "pay.csv: 3 pay periods,
// 2027-01-01 to 2027-03-25".
template<typename Periods>
QString WithPeriodDays(const QString& counted, const Periods& periods)
{
    // With no periods the count alone is shown, since there is no first or last day to name.
    if (periods.empty())
        return counted;
    return QCoreApplication::translate("tenvik-export", "%1, %2 to %3")
        .arg(counted, IsoDateText(periods.front().first), IsoDateText(periods.back().last));
}

} // namespace

int WriteFiles(const ExportCommand& command, const WriteRequest& request, const Clock& clock)
{
    DiskFileStore store;
    const ProgramSettings settings =
        ReadProgramSettings({request.group, request.agency, request.payPeriodStart}, store);
    const FormatSettings& locale = settings.locale;
    const SavedProfile& saved = settings.saved;
    const UserProfile& profile = saved.profile;
    // Checked before any entry is read or file written: asking for the work-periods CSV while work
    // periods are off is a usage error, exit 2.
    if (request.files.workPeriodsCsv && !saved.workPay.PeriodsOn()) {
        //: %1 is the settings file
        Say(ProgramName,
            QCoreApplication::translate("tenvik-export",
                                        "--work-periods-csv: work periods are off; set WorkPeriodDays to 7 to 28 "
                                        "days in Settings (the file %1)")
                .arg(DisplayPathOf(settings.path)));
        return ExitUsage;
    }
    // Every notice that applies to the request and profile is said before the records are touched.
    for (const ExportNotice notice : NoticesFor(request, profile))
        Say(ProgramName, NoticeText(notice));
    // EntriesFor opens the records only when the request needs entries. A failed read ends the run
    // with nothing written.
    auto read = EntriesFor(request, settings.path, clock);
    if (!read)
        return ExitFailure;
    const std::vector<records::Entry> entries = std::move(*read);

    // When standard output carries a file, the summary goes to standard error.
    bool outputTaken = false;
    // If any one of the five output names stands for standard output, every summary goes to
    // standard error, so no summary is mixed into that file's bytes.
    for (const QString* name : {&command.icsName, &command.pdfName, &command.entriesCsvName, &command.payPeriodsCsvName,
                                &command.workPeriodsCsvName})
        outputTaken = outputTaken || IsStandardOutput(FilePathOf(*name));
    std::FILE* const summary = outputTaken ? stderr : stdout;

    // Stays 0 unless some write fails; each file is still tried in turn, whatever failed before
    // it.
    int status = 0;
    if (request.files.calendar) {
        // An empty span unless entries were asked for, so by default the calendar file is made
        // without the user's entries.
        std::span<const records::Entry> fileEntries;
        if (request.withEntries)
            fileEntries = entries;
        const CalendarFile file = MakeCalendarFile(request.from, request.to, profile, request.kinds, fileEntries);
        if (Write(command.icsName, file.text, store))
            Print(summary,
                  QCoreApplication::translate("tenvik-export", "%1: %2, %3 to %4\n")
                      .arg(ShownName(command.icsName), EventCount(file.events.size()), IsoDateText(request.from),
                           IsoDateText(request.to)));
        else
            status = ExitFailure;
    }
    if (request.files.sheet) {
        // With no paper chosen on the command line, UserPaper() decides.
        const Paper paper = request.paper.value_or(UserPaper());
        const QByteArray pdf = YearSheetPdf(request.year, profile, locale, PageSizeOf(paper));
        // The view is built from the array's size, not from a terminating zero, so every byte of
        // the PDF is written.
        if (Write(command.pdfName, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), store))
            Print(summary,
                  QCoreApplication::translate("tenvik-export", "%1: the year %2 on %3 paper\n")
                      .arg(ShownName(command.pdfName), QString::number(request.year),
                           QString::fromLatin1(PaperName(paper))));
        else
            status = ExitFailure;
    }
    if (request.files.entriesCsv) {
        const int n = static_cast<int>(entries.size());
        if (Write(command.entriesCsvName, records::EntriesToCsv(entries), store))
            Print(summary,
                  QCoreApplication::translate("tenvik-export", "%1: %n entry(s)\n", nullptr, n)
                      .arg(ShownName(command.entriesCsvName)));
        else
            status = ExitFailure;
    }
    if (request.files.payPeriodsCsv) {
        // One whole-hour shift length from the saved settings feeds both the periods and their
        // pay, so the two are computed alike.
        const records::Hours shiftLength = records::Hours::Whole(saved.shiftHours);
        const auto periods = PayPeriodsFor(request, entries, profile, shiftLength);
        const auto pay = PayFor(periods, entries, profile, shiftLength, saved.workPay);
        const int n = static_cast<int>(periods.size());
        if (Write(command.payPeriodsCsvName, records::PayPeriodsToCsv(periods, pay), store))
            Print(summary,
                  WithPeriodDays(QCoreApplication::translate("tenvik-export", "%1: %n pay period(s)", nullptr, n)
                                     .arg(ShownName(command.payPeriodsCsvName)),
                                 periods)
                      + u'\n');
        else
            status = ExitFailure;
    }
    if (request.files.workPeriodsCsv) {
        const auto periods = WorkPeriodsFor(request, entries, profile, records::Hours::Whole(saved.shiftHours),
                                            WorkPeriodRuleOf(saved.workPay, profile));
        const int n = static_cast<int>(periods.size());
        if (Write(command.workPeriodsCsvName, records::WorkPeriodsToCsv(periods), store))
            Print(summary,
                  WithPeriodDays(QCoreApplication::translate("tenvik-export", "%1: %n work period(s)", nullptr, n)
                                     .arg(ShownName(command.workPeriodsCsvName)),
                                 periods)
                      + u'\n');
        else
            status = ExitFailure;
    }
    // 0 only if every file asked for was written.
    return status;
}

} // namespace tenvik
