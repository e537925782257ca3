#include "ui/ResumeWatcher.h"

#include <QDBusConnection>

namespace tenvik {
namespace {

const QString Login = QStringLiteral("org.freedesktop.login1");
const QString LoginPath = QStringLiteral("/org/freedesktop/login1");
const QString LoginManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString PrepareForSleep = QStringLiteral("PrepareForSleep");

// logind's PrepareForSleep(true) comes before a sleep, (false) after it.
class LogindResumeWatcher final : public ResumeWatcher {
    Q_OBJECT

public:
    LogindResumeWatcher()
    {
        // Qt D-Bus connects signals of the bus only through the SLOT() text. Without a
        // system bus or logind nothing is connected, and nothing is said.
        QDBusConnection::systemBus().connect(Login, LoginPath, LoginManager, PrepareForSleep, this,
                                             SLOT(prepareForSleep(bool)));
    }
    ~LogindResumeWatcher() override
    {
        QDBusConnection::systemBus().disconnect(Login, LoginPath, LoginManager, PrepareForSleep, this,
                                                SLOT(prepareForSleep(bool)));
    }

private slots:
    void prepareForSleep(bool goingToSleep)
    {
        if (!goingToSleep)
            emit resumed();
    }
};

} // namespace

std::unique_ptr<ResumeWatcher> makeResumeWatcher()
{
    return std::make_unique<LogindResumeWatcher>();
}

} // namespace tenvik

#include "ResumeWatcherLinux.moc"
