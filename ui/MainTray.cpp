// The window's side of the tray: whether there is one, what closing the window does then,
// and the ways back from the tray to a day.
#include "ui/CalendarState.h"
#include "ui/Main.h"
#include "ui/MainUnit.h"
#include "ui/ReminderTray.h"
#include "ui/widgets/TabControl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSystemTrayIcon>

namespace tenvik {

using namespace Main;

void TMainForm::applyTraySetting(bool programStart)
{
    const bool available =
        m_environment.trayAvailable ? m_environment.trayAvailable() : QSystemTrayIcon::isSystemTrayAvailable();
    const bool wanted = m_state->reminders.Tray() && available;
    if (!wanted) {
        m_tray.reset();
        return;
    }
    if (m_tray)
        m_tray->rearm();
    else
        m_tray = std::make_unique<ReminderTray>(*this, programStart);
}

void TMainForm::remindersChanged()
{
    if (m_tray)
        m_tray->rearm();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // With the tray the program goes on there, to remind; without it, closing ends it.
    if (m_tray) {
        event->ignore();
        hide();
        return;
    }
    QWidget::closeEvent(event);
}

void TMainForm::showFromTray()
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void TMainForm::openDayFromTray(DayNumber day)
{
    showFromTray();
    // A dialog already open keeps what the user is doing in it; the window comes up
    // beneath it.
    if (QApplication::activeModalWidget() != nullptr)
        return;
    tabCtrl->setCurrentWidget(tabCalendar);
    m_state->CurrentDate = day;
    updateView(*this);
    miDayEntriesClick();
}

} // namespace tenvik
