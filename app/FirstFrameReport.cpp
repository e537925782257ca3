/*
 * When an environment variable holds a non-negative file descriptor, writes "frame" to it once the
 * window has drawn its first frame; otherwise nothing is done.
 */
#include "app/FirstFrameReport.h"

#include "ui/widgets/AfterFirstFrame.h"

#include <QFile>
#include <QtGlobal>

namespace tenvik {

void ReportFirstFrameWhenAsked(QWidget& window)
{
    bool ok = false;
    const int descriptor = qEnvironmentVariableIntValue(FirstFrameReportVariable, &ok);
    if (!ok || descriptor < 0)
        return;
    afterFirstFrame(window, [descriptor] {
        QFile out;
        if (out.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
            out.write("frame\n");
    });
}

} // namespace tenvik
