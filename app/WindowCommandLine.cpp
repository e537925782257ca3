/*
 * Builds the calendar window's command line on one QCommandLineParser that holds the help, version
 * and tray options. AsksForText runs a throwaway instance over raw argv before any application
 * object exists. parse then settles, in order: help, version, unknown option, parser error, stray
 * argument, and otherwise a run, with or without the tray.
 */
#include "app/WindowCommandLine.h"

#include <QCoreApplication>

namespace tenvik {

// The option descriptions are translated here, so the translations must be installed before an
// instance is built.
WindowCommandLine::WindowCommandLine()
    : m_help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
             QCoreApplication::translate("tenvik", "Show this help and exit.")),
      m_version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                QCoreApplication::translate("tenvik", "Show the version and exit.")),
      m_tray(QStringLiteral("tray"),
             QCoreApplication::translate("tenvik",
                                         "Start hidden in the tray, when the Tray setting is on and the desktop "
                                         "has a tray; otherwise the window opens as usual."))
{
    m_parser.setApplicationDescription(
        QCoreApplication::translate("tenvik",
                                    "The shift calendar: which platoon is on duty, your RDOs, paydays and "
                                    "pay periods, month by month."));
    m_parser.addOptions({m_help, m_version, m_tray});
}

// argv is decoded with fromLocal8Bit because no application object exists yet to supply
// QCoreApplication::arguments().
bool WindowCommandLine::AsksForText(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    WindowCommandLine commandLine;
    // Qt's own options are unknown here and do not matter: only ours are looked for.
    commandLine.m_parser.parse(arguments);
    return commandLine.m_parser.isSet(commandLine.m_help) || commandLine.m_parser.isSet(commandLine.m_version);
}

std::variant<WindowCommand, WindowUsageError> WindowCommandLine::parse(const QStringList& arguments)
{
    // The result is checked only after help and version, so "--help --bogus" still prints the help
    // rather than an error.
    const bool parsed = m_parser.parse(arguments);
    WindowCommand command;
    if (m_parser.isSet(m_help)) {
        command.action = WindowCommand::Action::Help;
        return command;
    }
    if (m_parser.isSet(m_version)) {
        command.action = WindowCommand::Action::Version;
        return command;
    }
    // Unknown options are reported with our own translated message before the parser's errorText
    // would describe them.
    if (const QStringList unknown = m_parser.unknownOptionNames(); !unknown.isEmpty()) {
        const QString name = unknown.constFirst();
        // A one-letter name gets one dash and a longer name gets two: "x" gives "-x" and "foo"
        // gives "--foo".
        const QString dashed = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        return WindowUsageError{QCoreApplication::translate("tenvik", "unknown option '%1'; see --help").arg(dashed)};
    }
    if (!parsed)
        return WindowUsageError{m_parser.errorText()};
    // The window takes no positional arguments, so only the first extra one is named.
    if (const QStringList extra = m_parser.positionalArguments(); !extra.isEmpty())
        return WindowUsageError{
            QCoreApplication::translate("tenvik", "unexpected argument '%1'; see --help").arg(extra.constFirst())};
    command.startInTray = m_parser.isSet(m_tray);
    return command;
}

QString WindowCommandLine::helpText() const
{
    return m_parser.helpText() + u'\n'
        + QCoreApplication::translate(
               "tenvik",
               "Qt's own options (-platform, -style, -reverse ...) work as in every Qt program.\n"
               "\n"
               "The settings are kept in $XDG_CONFIG_HOME/Quorvell/Tenvik/Tenvik.ini\n"
               "(normally ~/.config/...) and written only by Save. Right-click the month for\n"
               "Export to Calendar... and Print Year...; tenvik-export does both without a\n"
               "window.\n");
}

} // namespace tenvik
