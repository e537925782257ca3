#include "ui/FreedesktopNotifier.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QStringList>
#include <QVariantMap>

namespace tenvik {
namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// The action a click on the notification's body runs, by the service's rules.
const QString DefaultAction = QStringLiteral("default");
// The service's own choice of how long a notification stays.
constexpr int ServerTimeout = -1;

} // namespace

FreedesktopNotifier::FreedesktopNotifier(std::unique_ptr<ReminderNotifier> fallback, QObject* parent)
    : ReminderNotifier(parent), m_fallback(std::move(fallback))
{
    connect(m_fallback.get(), &ReminderNotifier::dayRequested, this, &ReminderNotifier::dayRequested);
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
    bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                SLOT(notificationClosed(uint, uint)));
}

FreedesktopNotifier::~FreedesktopNotifier()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.disconnect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
    bus.disconnect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                   SLOT(notificationClosed(uint, uint)));
}

void FreedesktopNotifier::show(const ReminderNotice& notice)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        m_fallback->show(notice);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QGuiApplication::desktopFileName());
    // The body may hold markup by the service's rules: a note's "<" or "&" is text.
    call << QGuiApplication::applicationDisplayName() << uint{0} << QStringLiteral("tenvik") << notice.title
         << notice.body.toHtmlEscaped()
         << QStringList{DefaultAction, QCoreApplication::translate("tenvik::ReminderTray", "Open day")} << hints
         << ServerTimeout;
    // Asked without waiting: a service that is slow to start never holds up the window.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, notice](QDBusPendingCallWatcher* finished) {
        const QDBusPendingReply<uint> reply = *finished;
        finished->deleteLater();
        if (reply.isError()) {
            m_fallback->show(notice);
            return;
        }
        m_dayOfNotification.insert(reply.value(), notice.day);
    });
}

void FreedesktopNotifier::actionInvoked(uint id, const QString& actionKey)
{
    // Every program's notifications come by this signal; only ours are in the table.
    const auto found = m_dayOfNotification.constFind(id);
    if (found == m_dayOfNotification.constEnd() || actionKey != DefaultAction)
        return;
    emit dayRequested(found.value());
}

void FreedesktopNotifier::notificationClosed(uint id, uint /*reason*/)
{
    m_dayOfNotification.remove(id);
}

} // namespace tenvik
