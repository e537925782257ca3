/*
 * Shows each reminder as the tray icon's balloon and turns a click on a balloon into a request for
 * that reminder's day.
 */
#include "ui/TrayBalloonNotifier.h"

#include <QSystemTrayIcon>

namespace tenvik {

TrayBalloonNotifier::TrayBalloonNotifier(QSystemTrayIcon& tray, QObject* parent)
    : ReminderNotifier(parent), m_tray(tray)
{
    // The click signal carries no notice, so it reports the day kept by the latest show; before
    // any show that day is 0.
    connect(&m_tray, &QSystemTrayIcon::messageClicked, this, [this] { emit dayRequested(m_lastDay); });
}

void TrayBalloonNotifier::show(const ReminderNotice& notice)
{
    m_lastDay = notice.day;
    m_tray.showMessage(notice.title, notice.body, QSystemTrayIcon::Information);
}

} // namespace tenvik
