#include "ui/ReminderTray.h"

#include "bridge/SystemZone.h"
#include "records/ReminderState.h"
#include "ui/AppIdentity.h"
#include "ui/CalendarState.h"
#include "ui/DesktopNotifier.h"
#include "ui/Main.h"
#include "ui/ReminderNotifier.h"
#include "ui/ReminderWords.h"
#include "ui/ResumeWatcher.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>

namespace tenvik {
namespace {

// A timer that fires later than this after its moment was held up by a sleep or a jump of
// the clock: what fell due meanwhile is shown as missed, only what still matters.
constexpr std::int64_t LateMinutes = 1;
constexpr std::int64_t MillisecondsPerMinute = 60'000;

std::int64_t utcMillisecondsOf(const StartupEnvironment& environment)
{
    return environment.utcMilliseconds ? environment.utcMilliseconds() : SystemUtcMilliseconds();
}

const ZoneRules& zoneOf(const StartupEnvironment& environment)
{
    static const SystemZoneRules system;
    return environment.zone ? *environment.zone : system;
}

} // namespace

ReminderTray::ReminderTray(TMainForm& form, bool showMissed)
    : QObject(&form), m_form(form), m_statePath(records::ReminderStatePathBeside(form.state().SettingsPath))
{
    setObjectName(QStringLiteral("ReminderTray"));
    trayIcon = new QSystemTrayIcon(applicationIcon(IconSizes::TaskBar), this);
    trayIcon->setObjectName(QStringLiteral("trayIcon"));
    buildMenu();
    connect(trayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            m_form.showFromTray();
    });

    const StartupEnvironment& environment = m_form.environment();
    m_notifier =
        (environment.makeNotifier ? environment.makeNotifier(*trayIcon) : makeDesktopNotifier(*trayIcon)).release();
    m_notifier->setParent(this);
    m_notifier->setObjectName(QStringLiteral("reminderNotifier"));
    connect(m_notifier, &ReminderNotifier::dayRequested, &m_form,
            [this](DayNumber day) { m_form.openDayFromTray(day); });

    tmrReminders = new QTimer(this);
    tmrReminders->setObjectName(QStringLiteral("tmrReminders"));
    tmrReminders->setSingleShot(true);
    // A coarse timer may fire a twentieth of its wait early: minutes, for a wait of hours.
    tmrReminders->setTimerType(Qt::PreciseTimer);
    connect(tmrReminders, &QTimer::timeout, this, &ReminderTray::wake);
    // Back from a sleep the timer still counts the wait it had left: the clock is asked now.
    m_resumeWatcher = makeResumeWatcher().release();
    m_resumeWatcher->setParent(this);
    m_resumeWatcher->setObjectName(QStringLiteral("resumeWatcher"));
    connect(m_resumeWatcher, &ResumeWatcher::resumed, this, &ReminderTray::wake);

    // Closing the window leaves the program here; only the menu's Quit ends it.
    m_quitOnLastWindowClosed = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    trayIcon->show();

    const LocalMoment start = now();
    m_lastLook = start;
    const std::optional<LocalMoment> lastRun =
        showMissed ? records::ReadLastRun(*environment.fileStore, m_statePath) : std::nullopt;
    if (lastRun) {
        const Rules rules = rulesFor(records::ReminderRules::ReminderDays(start, start));
        showReminders(rules.rules.MissedSince(*lastRun, start), rules, start);
    }
    storeLastRun(start);
    refreshToolTip(start);
    arm(start);
}

ReminderTray::~ReminderTray()
{
    // The menu has the window for a parent, as a widget needs a widget; it goes with the tray.
    delete pmTray;
    QApplication::setQuitOnLastWindowClosed(m_quitOnLastWindowClosed);
}

void ReminderTray::buildMenu()
{
    pmTray = new QMenu(&m_form);
    pmTray->setObjectName(QStringLiteral("pmTray"));
    miTrayOpen = pmTray->addAction(tr("Open Calendar"));
    miTrayOpen->setObjectName(QStringLiteral("miTrayOpen"));
    miTrayToday = pmTray->addAction(tr("Today's Entries…"));
    miTrayToday->setObjectName(QStringLiteral("miTrayToday"));
    pmTray->addSeparator();
    miTrayQuit = pmTray->addAction(tr("Quit"));
    miTrayQuit->setObjectName(QStringLiteral("miTrayQuit"));
    connect(miTrayOpen, &QAction::triggered, &m_form, &TMainForm::showFromTray);
    connect(miTrayToday, &QAction::triggered, this, [this] { m_form.openDayFromTray(now().day); });
    connect(miTrayQuit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    trayIcon->setContextMenu(pmTray);
}

LocalMoment ReminderTray::now() const
{
    const StartupEnvironment& environment = m_form.environment();
    return LocalMomentAt(utcMillisecondsOf(environment) / MillisecondsPerMinute, zoneOf(environment));
}

ReminderTray::Rules ReminderTray::rulesFor(records::DaySpan days) const
{
    std::vector<records::Entry> entries = m_form.entriesForReminders(days.first, days.last);
    records::ReminderRules rules(m_form.state().profile(), m_form.state().reminders.Options(), entries);
    return {std::move(entries), std::move(rules)};
}

void ReminderTray::rearm()
{
    const LocalMoment moment = now();
    refreshToolTip(moment);
    arm(moment);
}

void ReminderTray::wake()
{
    const LocalMoment moment = now();
    // A clock set back leaves the mark where it was: what was shown is not shown again.
    if (m_lastLook < moment) {
        const bool late = moment.Minutes() > m_armedFor.Minutes() + LateMinutes;
        if (late) {
            const Rules rules = rulesFor(records::ReminderRules::ReminderDays(moment, moment));
            showReminders(rules.rules.MissedSince(m_lastLook, moment), rules, moment);
        } else {
            const Rules rules = rulesFor(records::ReminderRules::ReminderDays(m_lastLook, moment));
            showReminders(rules.rules.DueIn(m_lastLook, moment), rules, moment);
        }
        m_lastLook = moment;
        storeLastRun(moment);
    }
    refreshToolTip(moment);
    arm(moment);
}

void ReminderTray::showReminders(const std::vector<records::Reminder>& reminders, const Rules& rules,
                                 LocalMoment moment)
{
    const CalendarState& state = m_form.state();
    for (const records::Reminder& reminder : reminders) {
        m_notifier->show(reminderNotice(reminder, moment.day, state.profile(), state.reminders.Options(), rules.entries,
                                        m_form.environment().longDateLocale));
    }
}

void ReminderTray::arm(LocalMoment moment)
{
    const Rules rules = rulesFor(records::ReminderRules::ReminderDays(moment, NextMidnight(moment)));
    m_armedFor = rules.rules.NextWake(moment);
    const StartupEnvironment& environment = m_form.environment();
    const std::chrono::milliseconds wait = DelayUntil(m_armedFor, utcMillisecondsOf(environment), zoneOf(environment));
    const auto longest = std::chrono::milliseconds(std::numeric_limits<int>::max());
    tmrReminders->start(std::clamp(wait, std::chrono::milliseconds(0), longest));
}

void ReminderTray::storeLastRun(LocalMoment moment)
{
    try {
        records::WriteLastRun(*m_form.environment().fileStore, m_statePath, moment);
    } catch (const std::exception&) {
        // Nothing for the user to do about it: at worst a reminder missed while the program
        // is away is not shown at its next start.
    }
}

void ReminderTray::refreshToolTip(LocalMoment moment)
{
    trayIcon->setToolTip(trayToolTip(moment.day, m_form.state().profile(), m_form.environment().longDateLocale));
}

} // namespace tenvik
