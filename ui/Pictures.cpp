#include "ui/Pictures.h"

#include <QFile>
#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace, so it is called from there.
static void initPictures()
{
    Q_INIT_RESOURCE(pictures);
}

namespace tenvik {

void loadPictureResources()
{
    static const bool loaded = (initPictures(), true);
    Q_UNUSED(loaded);
}

namespace {

// ":/img/help.png" in Spanish is ":/img/help-es.png".
QString inLanguage(const QString& englishPath, const QString& language)
{
    if (language.isEmpty())
        return englishPath;
    loadPictureResources();
    QString path = englishPath;
    path.insert(path.lastIndexOf(u'.'), u'-' + language);
    return QFile::exists(path) ? path : englishPath;
}

} // namespace

QString helpPicturePathFor(const QString& language)
{
    return inLanguage(HelpPicturePath, language);
}

QString calendarHelpPicturePathFor(const QString& language)
{
    return inLanguage(CalendarHelpPicturePath, language);
}

} // namespace tenvik
