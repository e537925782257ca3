#include "ui/AppIdentity.h"

#include "ui/widgets/AfterFirstFrame.h"
#include "ui/widgets/Image.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <array>

// The icons are compiled into a static library; naming them here keeps the linker from
// dropping them.
static void initIconResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace tenvik {

namespace {

constexpr std::array IconSizeList = {16, 24, 32, 48, 64, 128, 256};
constexpr int LargestTaskBarSize = 64;

} // namespace

QIcon applicationIcon(IconSizes sizes)
{
    static const bool registered = (initIconResources(), true);
    Q_UNUSED(registered);
    QIcon icon;
    for (int size : IconSizeList) {
        if (sizes == IconSizes::TaskBar && size > LargestTaskBarSize)
            break;
        // Not QIcon::addFile, which guesses the format from the content.
        const QString path = QStringLiteral(":/icons/hicolor/%1x%1/apps/tenvik.png").arg(size);
        icon.addPixmap(QPixmap::fromImage(readNamedImage(path)));
    }
    return icon;
}

void completeIconAfterFirstFrame(QWidget& window)
{
    afterFirstFrame(window, [] { QApplication::setWindowIcon(applicationIcon(IconSizes::All)); });
}

void setApplicationIdentity()
{
    QApplication::setApplicationName(QString::fromLatin1(ApplicationName));
    QApplication::setOrganizationName(QString::fromLatin1(OrganizationName));
    QApplication::setApplicationDisplayName(QString::fromUtf8(ApplicationDisplayName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopFileId));
    QApplication::setWindowIcon(applicationIcon(IconSizes::TaskBar));
}

} // namespace tenvik
