#pragma once

#include "ui/ReminderNotifier.h"

class QSystemTrayIcon;

namespace tenvik {

// A reminder as the tray icon's balloon (Windows' notification area, or a desktop
// without a notification service). A balloon holds no action of its own: a click on it
// opens the day of the last one shown, which is the one on screen.
class TrayBalloonNotifier final : public ReminderNotifier {
    Q_OBJECT

public:
    explicit TrayBalloonNotifier(QSystemTrayIcon& tray, QObject* parent = nullptr);
    void show(const ReminderNotice& notice) override;

private:
    QSystemTrayIcon& m_tray;
    DayNumber m_lastDay = 0;
};

} // namespace tenvik
