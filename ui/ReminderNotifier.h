#pragma once

#include "core/DayNumber.h"

#include <QObject>
#include <QString>

// How a reminder reaches the user: a notification of the desktop's own, with an action
// that opens the day it is about. The program shows them through the freedesktop
// notification service where there is one, else as the tray icon's balloon; tests put a
// recorder in its place.
namespace tenvik {

struct ReminderNotice {
    QString title;     // what and when: "On duty tomorrow, Fri 12/11"
    QString body;      // the detail: "A platoon, from 07:00"
    DayNumber day = 0; // the day it is about, which its action opens

    friend bool operator==(const ReminderNotice&, const ReminderNotice&) = default;
};

class ReminderNotifier : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~ReminderNotifier() override;
    virtual void show(const ReminderNotice& notice) = 0;

signals:
    // The user asked a notice to open its day.
    void dayRequested(tenvik::DayNumber day);
};

} // namespace tenvik
