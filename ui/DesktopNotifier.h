#pragma once

#include "ui/ReminderNotifier.h"

#include <memory>

class QSystemTrayIcon;

namespace tenvik {

// The platform's way to show reminders: on Linux the freedesktop notification service on
// the session bus, falling back to the tray's balloon when there is none; elsewhere the
// balloon. CMake picks the file that makes it (DesktopNotifierLinux.cpp or
// DesktopNotifierOther.cpp).
std::unique_ptr<ReminderNotifier> makeDesktopNotifier(QSystemTrayIcon& tray);

} // namespace tenvik
