// tenvik-export: the user's days as a calendar file and the year as a printable page,
// from the settings the calendar saved, and the user's own entries as CSV files. It runs
// where there is no desktop (cron, ssh, a server): it needs no display, makes no settings
// folder, and writes only the files it is asked for. Reading an entries CSV back in is
// the one task that writes the records, and may make their folder.
#include "app/ExportCommandLine.h"
#include "app/ExportShared.h"
#include "app/ExportTasks.h"
#include "app/TextOutput.h"
#include "core/Clock.h"
#include "core/DayNumber.h"
#include "core/IsoDate.h"
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#include <memory>
#include <variant>

namespace {

using namespace tenvik;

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
