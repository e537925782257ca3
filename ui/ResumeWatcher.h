#pragma once

#include <QObject>

#include <memory>

// Tells when the computer wakes from sleep. A timer's wait does not count the time asleep,
// so a timer set for a reminder would come as late as the sleep was long; the reminders set
// theirs again when this says so. On Linux it asks systemd-logind on the system bus; where
// there is no such signal (Windows, a system without logind) it never says anything, and a
// timer that comes late still shows what was missed.
namespace tenvik {

class ResumeWatcher : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~ResumeWatcher() override;

signals:
    void resumed();
};

// CMake picks the file that makes it (ResumeWatcherLinux.cpp or ResumeWatcherOther.cpp).
std::unique_ptr<ResumeWatcher> makeResumeWatcher();

} // namespace tenvik
