#pragma once

#include "ui/ReminderNotifier.h"

#include <QHash>

#include <memory>

namespace tenvik {

// A reminder as a notification of the freedesktop notification service on the session bus
// (org.freedesktop.Notifications), with one action, "Open day", which is also what a click
// on the notification does. When the service cannot be reached or refuses one, that
// reminder goes to the fallback instead, so that none is lost. Linux only: the Windows
// build has no D-Bus.
class FreedesktopNotifier final : public ReminderNotifier {
    Q_OBJECT

public:
    explicit FreedesktopNotifier(std::unique_ptr<ReminderNotifier> fallback, QObject* parent = nullptr);
    ~FreedesktopNotifier() override;
    void show(const ReminderNotice& notice) override;

private slots:
    // The service's signals, connected by name: Qt D-Bus connects signals of the bus only
    // through the SLOT() text.
    void actionInvoked(uint id, const QString& actionKey);
    void notificationClosed(uint id, uint reason);

private:
    std::unique_ptr<ReminderNotifier> m_fallback;
    QHash<uint, DayNumber> m_dayOfNotification; // the notifications on screen and their days
};

} // namespace tenvik
