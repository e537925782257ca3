// The calendar program: opens the one window and runs until it closes. --help and
// --version answer without a display.
#include "app/FirstFrameReport.h"
#include "app/TextOutput.h"
#include "app/WindowCommandLine.h"
#include "bridge/LocaleCapture.h"
#include "core/Clock.h"
#include "platform/Autostart.h"
#include "platform/FileStore.h"
#include "platform/UserFolders.h"
#include "settings/SettingsFolder.h"
#include "translations/Translations.h"
#include "ui/AppIdentity.h"
#include "ui/Main.h"
#include "ui/TrayStart.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>

#include <variant>

namespace {

constexpr int ExitUsage = 2;
const QString ProgramName = QStringLiteral("tenvik");

struct WindowStart {
    bool inTray = false;
};

// Prints what the command asks for and gives the exit code, or how the window is to open.
std::variant<int, WindowStart> AnswerCommandLine(const QStringList& arguments)
{
    tenvik::WindowCommandLine commandLine;
    const auto parsed = commandLine.parse(arguments);
    if (const auto* error = std::get_if<tenvik::WindowUsageError>(&parsed)) {
        tenvik::Say(ProgramName, error->message);
        return ExitUsage;
    }
    const auto& command = std::get<tenvik::WindowCommand>(parsed);
    switch (command.action) {
    case tenvik::WindowCommand::Action::Help:
        tenvik::Print(stdout, commandLine.helpText());
        return 0;
    case tenvik::WindowCommand::Action::Version:
        tenvik::Print(stdout, tenvik::VersionLine(ProgramName) + u'\n');
        return 0;
    case tenvik::WindowCommand::Action::Run:
        break;
    }
    return WindowStart{command.startInTray};
}

} // namespace

int main(int argc, char* argv[])
{
    // A window needs a display; a text does not, so it is answered before one is opened.
    if (tenvik::WindowCommandLine::AsksForText(argc, argv)) {
        QCoreApplication app(argc, argv);
        const tenvik::Translations translations(QLocale::system());
        const auto answer = AnswerCommandLine(QCoreApplication::arguments());
        const int* exitCode = std::get_if<int>(&answer);
        return exitCode != nullptr ? *exitCode : 0;
    }

    QApplication app(argc, argv);
    // Before the first text is made: the window reads its texts once, as it is built.
    const tenvik::Translations translations(QLocale::system());
    tenvik::setApplicationIdentity();
    const auto answer = AnswerCommandLine(QCoreApplication::arguments());
    if (const int* exitCode = std::get_if<int>(&answer))
        return *exitCode;

    const QLocale userLocale = QLocale::system();
    tenvik::StartupEnvironment environment;
    environment.clock = std::make_shared<tenvik::SystemClock>();
    environment.locale = tenvik::CaptureLocaleFormats(userLocale);
    environment.longDateLocale = userLocale;
    environment.language = translations.language();
    environment.configBase = tenvik::RoamingConfigBase();
    environment.fileStore = std::make_shared<tenvik::DiskFileStore>();
    environment.autostart = tenvik::UserAutostartPlace(environment.configBase);
    environment.reportError = [](QWidget* parent, const QString& message) {
        QMessageBox::critical(parent, QApplication::applicationDisplayName(), message);
    };

    tenvik::TMainForm window(std::move(environment));
    tenvik::completeIconAfterFirstFrame(window);
    tenvik::ReportFirstFrameWhenAsked(window);
    tenvik::showAtStart(window, std::get<WindowStart>(answer).inTray);
    return QApplication::exec();
}
