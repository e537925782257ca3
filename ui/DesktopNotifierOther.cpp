/*
 * Every reminder is shown as a balloon from the given tray icon.
 */
#include "ui/DesktopNotifier.h"
#include "ui/TrayBalloonNotifier.h"

namespace tenvik {

std::unique_ptr<ReminderNotifier> makeDesktopNotifier(QSystemTrayIcon& tray)
{
    return std::make_unique<TrayBalloonNotifier>(tray);
}

} // namespace tenvik
