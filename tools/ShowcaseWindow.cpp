/*
 * Prepares a main window for the picture tools. Open writes a settings file with every label
 * switched on into the object's temporary config folder, then builds TMainForm over that folder
 * with a clock fixed at ShownDay, the given locale and language, and a disk file store.
 * recordEntries then opens the records database in the same folder, adds the entries and has the
 * window read records from then on, so it must follow a successful Open. Failures are printed to
 * stderr and returned as false or null.
 */
#include "tools/ShowcaseWindow.h"

#include "bridge/FilePath.h"
#include "bridge/LocaleCapture.h"
#include "core/Clock.h"
#include "platform/FileStore.h"
#include "records/RecordsFile.h"
#include "settings/LocaleDate.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

namespace tenvik {
namespace {

bool WriteShowcaseSettings(const QString& base)
{
    // The same Quorvell/Tenvik folder under the config base holds Tenvik.db in recordEntries, so
    // settings and records lie together.
    const QString folder = base + QStringLiteral("/Quorvell/Tenvik");
    if (!QDir().mkpath(folder))
        return false;
    QFile file(folder + QStringLiteral("/Tenvik.ini"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // Every label on, so the cells' corners hold text too.
    QTextStream(&file) << "[Config]\nRDO=A2\nShowPaydays=1\nShowDebit=1\nShowPayPeriods=1\n";
    // The temporary QTextStream flushes at the end of its statement, so a failed write shows up
    // here as a file error.
    return file.error() == QFile::NoError;
}

} // namespace

bool ShowcaseWindow::recordEntries(const std::vector<records::Entry>& entries)
{
    const std::filesystem::path path = FilePathOf(m_config.path()) / "Quorvell" / "Tenvik" / "Tenvik.db";
    try {
        // The records are opened at the same fixed day the window's clock shows.
        const records::OpenedRecords opened = records::OpenRecords(path, records::Moment{ShownDay, 8, 0, 0});
        // Both a missing store and a true result from AddAll end here, before the window is told
        // to read.
        if (!opened.store || opened.store->AddAll(entries)) {
            std::fprintf(stderr, "cannot record the showcase's entries\n");
            return false;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot record the showcase's entries: %s\n", error.what());
        return false;
    }
    // Only after the entries are stored, so the window's next read finds them.
    m_window->readRecordsFromNowOn();
    return true;
}

std::unique_ptr<ShowcaseWindow> ShowcaseWindow::Open(const QLocale& locale, const QString& language)
{
    std::unique_ptr<ShowcaseWindow> showcase(new ShowcaseWindow);
    // The settings are written before TMainForm is built over the same folder.
    if (!showcase->m_config.isValid() || !WriteShowcaseSettings(showcase->m_config.path())) {
        std::fprintf(stderr, "cannot write the settings into a temporary folder\n");
        return nullptr;
    }

    StartupEnvironment environment;
    environment.clock = std::make_shared<FixedClock>(ShownDay);
    environment.locale = CaptureLocaleFormats(locale);
    environment.longDateLocale = locale;
    environment.language = language;
    environment.configBase = FilePathOf(showcase->m_config.path());
    environment.fileStore = std::make_shared<DiskFileStore>();
    // Messages the window reports go to stderr, so a tool run from the command line still shows
    // them.
    environment.reportError = [](QWidget*, const QString& message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    };
    showcase->m_window = std::make_unique<TMainForm>(std::move(environment));
    return showcase;
}

} // namespace tenvik
