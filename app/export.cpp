// tenvik-export: the user's days as a calendar file and the year as a printable page,
// from the settings the calendar saved, and the user's own entries as CSV files. It runs
// where there is no desktop (cron, ssh, a server): it needs no display, makes no settings
// folder, and writes only the files it is asked for. Reading an entries CSV back in is
// the one task that writes the records, and may make their folder.
#include "app/ExportCommandLine.h"
#include "app/ExportRecords.h"
#include "app/PublishCommand.h"
#include "app/TextOutput.h"
#include "bridge/FilePath.h"
#include "bridge/LocaleCapture.h"
#include "bridge/QtDate.h"
#include "core/Clock.h"
#include "core/IsoDate.h"
#include "core/Profile.h"
#include "export/CalendarEvents.h"
#include "export/CommandLine.h"
#include "export/ICalendar.h"
#include "export/NextEvents.h"
#include "export/OutputFile.h"
#include "export/SavedProfile.h"
#include "platform/FileStore.h"
#include "platform/SystemErrorText.h"
#include "platform/UserFolders.h"
#include "print/YearSheet.h"
#include "records/EntriesCsv.h"
#include "records/RecordsFile.h"
#include "settings/SettingsFolder.h"
#include "translations/CalendarFile.h"
#include "translations/EntryEventWords.h"
#include "translations/EventWords.h"
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

namespace {

using namespace tenvik;

constexpr int ExitFailure = 1; // a file could not be written or read, or an import was refused
constexpr int ExitUsage = 2;   // the arguments are wrong; nothing was read or written
const QString ProgramName = QStringLiteral("tenvik-export");

// A visitor of lambdas, one per task the request may hold.
template<typename... Tasks>
struct Overloaded : Tasks... {
    using Tasks::operator()...;
};
template<typename... Tasks>
Overloaded(Tasks...) -> Overloaded<Tasks...>;

// Qt looks for a Flatpak marker in the session's runtime folder while the application
// object starts, and warns where there is no session (cron, ssh, a service) although the
// export needs none. That one warning is dropped; every other message passes.
QtMessageHandler PreviousHandler = nullptr;

void DropRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set"))
        return;
    if (PreviousHandler != nullptr)
        PreviousHandler(type, context, message);
}

QString ShownName(const QString& name)
{
    return IsStandardOutput(FilePathOf(name)) ? QCoreApplication::translate("tenvik-export", "standard output") : name;
}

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

QString NoticeText(ExportNotice notice)
{
    switch (notice) {
    case ExportNotice::NoGroup:
        return QCoreApplication::translate("tenvik-export",
                                           "no assignment group is set: duty days and RDOs are left out; choose "
                                           "one with --group or in Settings");
    case ExportNotice::BeforeSchedule:
        return QCoreApplication::translate("tenvik-export",
                                           "the RDO schedule begins on 2012-01-17: no duty days before it");
    }
    return {};
}

QString EventCount(std::size_t count)
{
    // English takes its plural forms from a translation too ("1 event", "2 events").
    const int n = static_cast<int>(count);
    return QCoreApplication::translate("tenvik-export", "%n event(s)", nullptr, n);
}

// What one run puts in place of the saved profile's values; the settings file is left as it is.
struct ProfileChoices {
    std::optional<std::string> group;
    std::optional<std::string> agency;
    std::optional<DayNumber> payPeriodStart;
};

SavedProfile LoadProfile(const std::filesystem::path& settingsPath, const ProfileChoices& choices,
                         const FormatSettings& locale, const FileStore& store)
{
    SavedProfile saved = LoadSavedProfile(settingsPath, locale, store);
    if (saved.unreadable) {
        Say(ProgramName,
            QCoreApplication::translate("tenvik-export", "cannot read the settings %1: %2; the defaults are used")
                .arg(DisplayPathOf(settingsPath), QString::fromUtf8(SystemErrorText(*saved.unreadable))));
    }
    for (const UnreadableValue& value : saved.unreadableValues) {
        if (value.used.empty()) {
            //: %1 is a key of the settings file (HourlyRate), %2 its value there, %3 the file
            Say(ProgramName,
                QCoreApplication::translate("tenvik-export", "cannot read %1=%2 in the settings %3; it is left unset")
                    .arg(QString::fromStdString(value.key), QString::fromStdString(value.text),
                         DisplayPathOf(settingsPath)));
            continue;
        }
        //: %1 is a key of the settings file (PPStart), %2 its value there, %3 the file, %4 the
        //: value used instead, as the file would hold it (2020-12-20)
        Say(ProgramName,
            QCoreApplication::translate("tenvik-export", "cannot read %1=%2 in the settings %3; %4 is used")
                .arg(QString::fromStdString(value.key), QString::fromStdString(value.text), DisplayPathOf(settingsPath),
                     QString::fromStdString(value.used)));
    }
    if (choices.group)
        saved.profile.group = *choices.group;
    if (choices.agency)
        saved.profile.agency = AgencyOrDefault(*choices.agency);
    if (choices.payPeriodStart)
        saved.profile.payPeriodStart = *choices.payPeriodStart;
    return saved;
}

// The settings every task but the import reads, found without making a folder: only an
// import writes.
struct ProgramSettings {
    std::filesystem::path path;
    FormatSettings locale; // the calendar wrote the pay-period start in this locale's short date
    SavedProfile saved;
};

ProgramSettings ReadSettings(const ProfileChoices& choices, const FileStore& store)
{
    ProgramSettings settings;
    settings.locale = CaptureLocaleFormats(QLocale::system());
    settings.path = LocateSettingsPath(RoamingConfigBase());
    settings.saved = LoadProfile(settings.path, choices, settings.locale, store);
    return settings;
}

// Opens the records as the window does, migrations and the day's backup included, and says
// a backup that could not be made. Records set aside after damage are refused until the
// user restores a backup or starts afresh in the window: an export of the new, empty file
// would replace the user's last good copy. Records written by a later version are refused
// too; the caller then goes no further.
std::optional<records::OpenedRecords> OpenRecordsFile(const std::filesystem::path& path, const Clock& clock)
{
    try {
        records::OpenedRecords opened = records::OpenRecords(path, clock.LocalTime());
        if (!opened.report.backupProblem.empty())
            Say(ProgramName,
                QCoreApplication::translate("tenvik-export",
                                            "today's backup of your records %1 could not "
                                            "be made: %2")
                    .arg(DisplayPathOf(path), QString::fromLocal8Bit(opened.report.backupProblem)));
        switch (opened.report.state) {
        case records::OpenReport::State::Opened:
        case records::OpenReport::State::Created:
            return opened;
        case records::OpenReport::State::SetAside:
            if (opened.report.backups.empty())
                Say(ProgramName,
                    QCoreApplication::translate("tenvik-export",
                                                "your records %1 were damaged and have been set aside as %2; there "
                                                "is no backup of them: open Tenvik to start with empty records")
                        .arg(DisplayPathOf(path), DisplayPathOf(opened.report.setAsidePath)));
            else
                Say(ProgramName,
                    QCoreApplication::translate("tenvik-export",
                                                "your records %1 were damaged and have been set aside as %2; the "
                                                "newest sound backup is %3: open Tenvik to restore it")
                        .arg(DisplayPathOf(path), DisplayPathOf(opened.report.setAsidePath),
                             DisplayPathOf(opened.report.backups.front())));
            return std::nullopt;
        case records::OpenReport::State::TooNew:
            break;
        }
        Say(ProgramName,
            QCoreApplication::translate("tenvik-export",
                                        "your records %1 were written by a later version of Tenvik and are left "
                                        "as they are")
                .arg(DisplayPathOf(path)));
    } catch (const std::exception& error) {
        Say(ProgramName,
            QCoreApplication::translate("tenvik-export", "cannot open your records %1: %2")
                .arg(DisplayPathOf(path), QString::fromLocal8Bit(error.what())));
    }
    return std::nullopt;
}

// Every entry, read without making anything: no records file, no entries.
std::optional<std::vector<records::Entry>> ReadEntries(const std::filesystem::path& settingsPath, const Clock& clock)
{
    const std::filesystem::path path = records::RecordsPathBeside(settingsPath);
    std::error_code error;
    if (std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found)
        return std::vector<records::Entry>{};
    auto opened = OpenRecordsFile(path, clock);
    if (!opened)
        return std::nullopt;
    try {
        return opened->store->AllEntries();
    } catch (const std::exception& failure) {
        Say(ProgramName,
            QCoreApplication::translate("tenvik-export", "cannot open your records %1: %2")
                .arg(DisplayPathOf(path), QString::fromLocal8Bit(failure.what())));
    }
    return std::nullopt;
}

// Entries read when the task lists or counts them: none otherwise, and no records opened.
template<typename Request>
std::optional<std::vector<records::Entry>> EntriesFor(const Request& request, const std::filesystem::path& settingsPath,
                                                      const Clock& clock)
{
    if (!NeedsRecords(request))
        return std::vector<records::Entry>{};
    return ReadEntries(settingsPath, clock);
}

int Publish(const ExportCommand& command, const PublishRequest& request, const QString& language)
{
    DiskFileStore store;
    // Every group's feeds: the saved group has no say.
    const ProgramSettings settings = ReadSettings({std::nullopt, request.agency, request.payPeriodStart}, store);
    const PublishResult result = PublishDepartmentSite(request, command.publishName, settings.saved.profile, language);
    if (!result.published) {
        Say(ProgramName, result.message);
        return ExitFailure;
    }
    Print(stdout, result.message + u'\n');
    return 0;
}

int PrintNext(const NextRequest& request, const Clock& clock)
{
    DiskFileStore store;
    const ProgramSettings settings = ReadSettings({request.group, request.agency, request.payPeriodStart}, store);
    const UserProfile& profile = settings.saved.profile;
    for (const ExportNotice notice : NoticesFor(request, profile))
        Say(ProgramName, NoticeText(notice));
    const auto entries = EntriesFor(request, settings.path, clock);
    if (!entries)
        return ExitFailure;
    const std::vector<NextEvent> entryEvents = NextEntryEvents(*entries);
    const std::vector<NextEvent> events =
        NextEvents(request.today, request.lastDay, profile, request.kinds, TranslatedEventPhrases(), entryEvents);
    Print(stdout, QString::fromStdString(NextEventLines(events)));
    return 0;
}

int WriteFiles(const ExportCommand& command, const WriteRequest& request, const Clock& clock)
{
    DiskFileStore store;
    const ProgramSettings settings = ReadSettings({request.group, request.agency, request.payPeriodStart}, store);
    const FormatSettings& locale = settings.locale;
    const SavedProfile& saved = settings.saved;
    const UserProfile& profile = saved.profile;
    if (request.files.workPeriodsCsv && !saved.workPay.PeriodsOn()) {
        //: %1 is the settings file
        Say(ProgramName,
            QCoreApplication::translate("tenvik-export",
                                        "--work-periods-csv: work periods are off; set WorkPeriodDays to 7 to 28 "
                                        "days in Settings (the file %1)")
                .arg(DisplayPathOf(settings.path)));
        return ExitUsage;
    }
    for (const ExportNotice notice : NoticesFor(request, profile))
        Say(ProgramName, NoticeText(notice));
    auto read = EntriesFor(request, settings.path, clock);
    if (!read)
        return ExitFailure;
    const std::vector<records::Entry> entries = std::move(*read);

    // When standard output carries a file, the summary goes to standard error.
    bool outputTaken = false;
    for (const QString* name : {&command.icsName, &command.pdfName, &command.entriesCsvName, &command.payPeriodsCsvName,
                                &command.workPeriodsCsvName})
        outputTaken = outputTaken || IsStandardOutput(FilePathOf(*name));
    std::FILE* const summary = outputTaken ? stderr : stdout;

    int status = 0;
    if (request.files.calendar) {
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
        const Paper paper = request.paper.value_or(UserPaper());
        const QByteArray pdf = YearSheetPdf(request.year, profile, locale, PageSizeOf(paper));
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
        const records::Hours shiftLength = records::Hours::Whole(saved.shiftHours);
        const auto periods = PayPeriodsFor(request, entries, profile, shiftLength);
        const auto pay = PayFor(periods, entries, profile, shiftLength, saved.workPay);
        const int n = static_cast<int>(periods.size());
        if (Write(command.payPeriodsCsvName, records::PayPeriodsToCsv(periods, pay), store)) {
            QString line = QCoreApplication::translate("tenvik-export", "%1: %n pay period(s)", nullptr, n)
                               .arg(ShownName(command.payPeriodsCsvName));
            if (!periods.empty())
                line = QCoreApplication::translate("tenvik-export", "%1, %2 to %3")
                           .arg(line, IsoDateText(periods.front().first), IsoDateText(periods.back().last));
            Print(summary, line + u'\n');
        } else {
            status = ExitFailure;
        }
    }
    if (request.files.workPeriodsCsv) {
        const auto periods = WorkPeriodsFor(request, entries, profile, records::Hours::Whole(saved.shiftHours),
                                            WorkPeriodRuleOf(saved.workPay, profile));
        const int n = static_cast<int>(periods.size());
        if (Write(command.workPeriodsCsvName, records::WorkPeriodsToCsv(periods), store)) {
            QString line = QCoreApplication::translate("tenvik-export", "%1: %n work period(s)", nullptr, n)
                               .arg(ShownName(command.workPeriodsCsvName));
            if (!periods.empty())
                line = QCoreApplication::translate("tenvik-export", "%1, %2 to %3")
                           .arg(line, IsoDateText(periods.front().first), IsoDateText(periods.back().last));
            Print(summary, line + u'\n');
        } else {
            status = ExitFailure;
        }
    }
    return status;
}

// An entries CSV into the records: checked whole before the records are opened, so that
// a wrong file makes no folder and no database.
int Import(const ExportCommand& command, const ImportRequest& request, const Clock& clock)
{
    const bool fromInput = command.importName == QLatin1StringView(StandardOutputName);
    const QString shown =
        fromInput ? QCoreApplication::translate("tenvik-export", "standard input") : command.importName;
    const auto refuse = [&](const QString& why) {
        Say(ProgramName, QCoreApplication::translate("tenvik-export", "cannot import %1: %2").arg(shown, why));
        return ExitFailure;
    };
    // One byte past the bound tells a file too large from one just within it, and a
    // device or pipe that never ends (/dev/zero) is read no further.
    constexpr std::size_t Limit = records::MaxEntriesCsvBytes + 1;
    std::string text;
    std::vector<char> buffer(std::size_t{1} << 20);
    if (fromInput) {
        while (text.size() < Limit && std::cin) {
            std::cin.read(buffer.data(), static_cast<std::streamsize>(std::min(buffer.size(), Limit - text.size())));
            text.append(buffer.data(), static_cast<std::size_t>(std::cin.gcount()));
        }
    } else {
        QFile file(command.importName);
        if (!file.open(QIODevice::ReadOnly)) {
            Say(ProgramName,
                QCoreApplication::translate("tenvik-export", "cannot read %1: %2").arg(shown, file.errorString()));
            return ExitFailure;
        }
        while (text.size() < Limit) {
            const qint64 got =
                file.read(buffer.data(), static_cast<qint64>(std::min(buffer.size(), Limit - text.size())));
            if (got < 0) {
                Say(ProgramName,
                    QCoreApplication::translate("tenvik-export", "cannot read %1: %2").arg(shown, file.errorString()));
                return ExitFailure;
            }
            if (got == 0)
                break;
            text.append(buffer.data(), static_cast<std::size_t>(got));
        }
    }
    if (text.size() > records::MaxEntriesCsvBytes) {
        //: %1: the largest file an import takes, in mebibytes (64)
        return refuse(QCoreApplication::translate("tenvik-export",
                                                  "it is larger than %1 MiB, far larger than any entries file of "
                                                  "Tenvik; give a file that --entries-csv wrote")
                          .arg(records::MaxEntriesCsvBytes >> 20));
    }
    buffer = {};
    auto read = records::EntriesFromCsv(text);
    if (const auto* problem = std::get_if<records::CsvProblem>(&read))
        return refuse(CsvProblemText(*problem));
    const records::CsvEntries file = std::move(std::get<records::CsvEntries>(read));
    text = std::string();

    std::filesystem::path path;
    try {
        path = records::RecordsPathBeside(FindSettingsPath(RoamingConfigBase()));
    } catch (const std::exception& error) {
        return refuse(QString::fromLocal8Bit(error.what()));
    }
    auto opened = OpenRecordsFile(path, clock);
    if (!opened)
        return ExitFailure;
    try {
        const auto imported = records::ImportEntriesCsv(
            *opened->store, file, request.addToEntries ? records::ImportMode::Add : records::ImportMode::IntoEmpty);
        if (const auto* problem = std::get_if<records::CsvProblem>(&imported))
            return refuse(CsvProblemText(*problem));
        const int n = static_cast<int>(std::get<std::size_t>(imported));
        Print(stdout,
              QCoreApplication::translate("tenvik-export", "%1: %n entry(s) imported into %2\n", nullptr, n)
                  .arg(shown, DisplayPathOf(path)));
    } catch (const std::exception& error) {
        return refuse(QString::fromLocal8Bit(error.what()));
    }
    return 0;
}

// The program's clock: the system's, unless TENVIK_TODAY names another day, so that the
// tests of the defaults and of --next run on a day of their choosing, as the window's
// tests hand it a fixed clock. The time of day stays the system's.
std::unique_ptr<Clock> ProgramClock()
{
    auto system = std::make_unique<SystemClock>();
    const QString pinned = qEnvironmentVariable("TENVIK_TODAY");
    if (pinned.isEmpty())
        return system;
    if (const auto day = ParseIsoDate(pinned.toStdString())) {
        const ClockReading now = system->LocalTime();
        return std::make_unique<FixedClock>(DecodeDate(*day), now.hour, now.minute, now.second);
    }
    Say(ProgramName,
        QCoreApplication::translate("tenvik-export",
                                    "TENVIK_TODAY=%1 is not a date (yyyy-MM-dd); the system's "
                                    "date is used")
            .arg(pinned));
    return system;
}

} // namespace

int main(int argc, char* argv[])
{
    // The export never opens a window. Qt's offscreen platform lays out the page's text with
    // no display, whatever platform the desktop session would name.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PreviousHandler = qInstallMessageHandler(DropRuntimeFolderWarning);
    QGuiApplication app(argc, argv);
    const Translations translations(QLocale::system());

    ExportCommandLine commandLine;
    const std::unique_ptr<Clock> clock = ProgramClock();
    const auto parsed = commandLine.parse(QCoreApplication::arguments(), TodayDate(*clock));
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        Say(ProgramName, error->message);
        return ExitUsage;
    }
    const auto& command = std::get<ExportCommand>(parsed);
    switch (command.action) {
    case ExportCommand::Action::Help:
        Print(stdout, commandLine.helpText());
        return 0;
    case ExportCommand::Action::Version:
        Print(stdout, VersionLine(ProgramName) + u'\n');
        return 0;
    case ExportCommand::Action::Export:
        break;
    }
    return std::visit(
        Overloaded{[&](const WriteRequest& request) { return WriteFiles(command, request, *clock); },
                   [&](const ImportRequest& request) { return Import(command, request, *clock); },
                   [&](const PublishRequest& request) { return Publish(command, request, translations.language()); },
                   [&](const NextRequest& request) { return PrintNext(request, *clock); }},
        command.request);
}
