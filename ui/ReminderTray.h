#pragma once

#include "core/WallClock.h"
#include "records/Entry.h"
#include "records/Reminders.h"

#include <QObject>

#include <filesystem>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;

namespace tenvik {

class ReminderNotifier;
class ResumeWatcher;
class TMainForm;

// The program's place in the tray while the Tray setting is on: the icon with its tooltip
// (the next shift, RDO and payday) and menu, and the reminders. Idle, it costs one
// single-shot timer set for the next reminder or the next midnight, whichever is first;
// nothing polls. Made and dropped by the window as the setting goes on and off.
class ReminderTray final : public QObject {
    Q_OBJECT

public:
    // Shows the icon, then (at the program's start) the reminders missed since the last run
    // that still matter, and sets the timer.
    ReminderTray(TMainForm& form, bool showMissed);
    ~ReminderTray() override;

    // The settings or the entries changed: the tooltip and the timer are worked out anew.
    void rearm();

private:
    struct Rules {
        std::vector<records::Entry> entries;
        records::ReminderRules rules;
    };

    void buildMenu();
    LocalMoment now() const;
    Rules rulesFor(records::DaySpan days) const;
    // Shows what fell due since the last look, or what still matters when the timer came
    // late (the computer slept), then sets the timer again.
    void wake();
    void showReminders(const std::vector<records::Reminder>& reminders, const Rules& rules, LocalMoment now);
    void arm(LocalMoment now);
    void storeLastRun(LocalMoment now);
    void refreshToolTip(LocalMoment now);

    TMainForm& m_form;
    std::filesystem::path m_statePath;
    QSystemTrayIcon* trayIcon = nullptr;
    QMenu* pmTray = nullptr;
    QAction* miTrayOpen = nullptr;
    QAction* miTrayToday = nullptr;
    QAction* miTrayQuit = nullptr;
    QTimer* tmrReminders = nullptr;
    // Children of the tray, as its icon and timer are.
    ReminderNotifier* m_notifier = nullptr;
    ResumeWatcher* m_resumeWatcher = nullptr;
    LocalMoment m_lastLook;               // reminders due up to here have been shown
    LocalMoment m_armedFor;               // when the timer is to fire
    bool m_quitOnLastWindowClosed = true; // as it was before the tray came
};

} // namespace tenvik
