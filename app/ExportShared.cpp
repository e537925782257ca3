/*
 * Steps every export task shares: reading the settings with the run's choices put over the saved
 * profile, opening the records file and reading its entries, and the words of the notices. Each
 * problem is said under ProgramName, and the caller gets either a usable value or an empty
 * optional. The records are opened only when a records file already exists beside the settings
 * file.
 */
#include "app/ExportShared.h"

#include "app/TextOutput.h"
#include "bridge/FilePath.h"
#include "bridge/LocaleCapture.h"
#include "core/Profile.h"
#include "platform/SystemErrorText.h"
#include "platform/UserFolders.h"
#include "records/EntryStore.h"
#include "settings/Settings.h"
#include "settings/SettingsFolder.h"

#include <QCoreApplication>
#include <QLocale>

#include <exception>
#include <system_error>

namespace tenvik {
namespace {

// Loads the saved profile and says whether the settings file or any single value could not be
// read. It then puts the run's choices over the loaded profile in memory.
SavedProfile LoadProfile(const std::filesystem::path& settingsPath, const ProfileChoices& choices,
                         const FormatSettings& locale, const FileStore& store)
{
    SavedProfile saved = LoadSavedProfile(settingsPath, locale, store);
    if (saved.unreadable) {
        Say(ProgramName,
            QCoreApplication::translate("tenvik-export", "cannot read the settings %1: %2; the defaults are used")
                .arg(DisplayPathOf(settingsPath), QString::fromUtf8(SystemErrorText(*saved.unreadable))));
    }
    for (const UnreadableValue& value : saved.unreadableValues) {
        // An empty used text means nothing took the value's place, so the words say it is left
        // unset instead of naming a value used.
        if (value.used.empty()) {
            //: %1 is a key of the settings file (HourlyRate), %2 its value there, %3 the file
            Say(ProgramName,
                QCoreApplication::translate("tenvik-export", "cannot read %1=%2 in the settings %3; it is left unset")
                    .arg(QString::fromStdString(value.key), QString::fromStdString(value.text),
                         DisplayPathOf(settingsPath)));
            continue;
        }
        //: %1 is a key of the settings file (PPStart), %2 its value there, %3 the file, %4 the
        //: value used instead, as the file would hold it (2020-12-20)
        Say(ProgramName,
            QCoreApplication::translate("tenvik-export", "cannot read %1=%2 in the settings %3; %4 is used")
                .arg(QString::fromStdString(value.key), QString::fromStdString(value.text), DisplayPathOf(settingsPath),
                     QString::fromStdString(value.used)));
    }
    // A choice given for this run replaces the saved value, and an absent one keeps it. Only the
    // agency passes through AgencyOrDefault; the group and the start go in as given.
    if (choices.group)
        saved.profile.group = *choices.group;
    if (choices.agency)
        saved.profile.agency = AgencyOrDefault(*choices.agency);
    if (choices.payPeriodStart)
        saved.profile.payPeriodStart = *choices.payPeriodStart;
    return saved;
}

} // namespace

QString NoticeText(ExportNotice notice)
{
    switch (notice) {
    case ExportNotice::NoGroup:
        return QCoreApplication::translate("tenvik-export",
                                           "no assignment group is set: duty days and RDOs are left out; choose "
                                           "one with --group or in Settings");
    case ExportNotice::BeforeSchedule:
        return QCoreApplication::translate("tenvik-export",
                                           "the RDO schedule begins on 2012-01-17: no duty days before it");
    }
    return {};
}

ProgramSettings ReadProgramSettings(const ProfileChoices& choices, const FileStore& store)
{
    ProgramSettings settings;
    // The locale is captured first because LoadProfile reads the saved values with its formats.
    settings.locale = CaptureLocaleFormats(QLocale::system());
    settings.path = LocateSettingsPath(RoamingConfigBase());
    settings.saved = LoadProfile(settings.path, choices, settings.locale, store);
    return settings;
}

std::optional<records::OpenedRecords> OpenRecordsFile(const std::filesystem::path& path, const Clock& clock)
{
    try {
        // OpenRecords gets the clock's local time. The report it returns says how the file was
        // found and what went wrong with the day's backup.
        records::OpenedRecords opened = records::OpenRecords(path, clock.LocalTime());
        // A failed backup is only said; the records are still used.
        if (!opened.report.backupProblem.empty())
            Say(ProgramName,
                QCoreApplication::translate("tenvik-export",
                                            "today's backup of your records %1 could not "
                                            "be made: %2")
                    .arg(DisplayPathOf(path), QString::fromLocal8Bit(opened.report.backupProblem)));
        // Opened and Created hand the records to the caller. SetAside says where the damaged file
        // went and what to do next, and TooNew leaves the switch for its own words; both refusals
        // end in nullopt.
        switch (opened.report.state) {
        case records::OpenReport::State::Opened:
        case records::OpenReport::State::Created:
            return opened;
        case records::OpenReport::State::SetAside:
            // When backups exist, the words name backups.front() as the newest sound one.
            if (opened.report.backups.empty())
                Say(ProgramName,
                    QCoreApplication::translate("tenvik-export",
                                                "your records %1 were damaged and have been set aside as %2; there "
                                                "is no backup of them: open Tenvik to start with empty records")
                        .arg(DisplayPathOf(path), DisplayPathOf(opened.report.setAsidePath)));
            else
                Say(ProgramName,
                    QCoreApplication::translate("tenvik-export",
                                                "your records %1 were damaged and have been set aside as %2; the "
                                                "newest sound backup is %3: open Tenvik to restore it")
                        .arg(DisplayPathOf(path), DisplayPathOf(opened.report.setAsidePath),
                             DisplayPathOf(opened.report.backups.front())));
            return std::nullopt;
        case records::OpenReport::State::TooNew:
            break;
        }
        Say(ProgramName,
            QCoreApplication::translate("tenvik-export",
                                        "your records %1 were written by a later version of Tenvik and are left "
                                        "as they are")
                .arg(DisplayPathOf(path)));
    } catch (const std::exception& error) {
        // Any exception from opening ends in the same words and nullopt.
        Say(ProgramName,
            QCoreApplication::translate("tenvik-export", "cannot open your records %1: %2")
                .arg(DisplayPathOf(path), QString::fromLocal8Bit(error.what())));
    }
    return std::nullopt;
}

std::optional<std::vector<records::Entry>> ReadEntries(const std::filesystem::path& settingsPath, const Clock& clock)
{
    // The records file is looked for beside the settings file.
    const std::filesystem::path path = records::RecordsPathBeside(settingsPath);
    std::error_code error;
    // Only a missing file means no records: an empty list comes back and nothing is opened or
    // made. Any other status, an error included (status then gives file_type::none), goes on to
    // the open, which says what is wrong.
    if (std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found)
        return std::vector<records::Entry>{};
    auto opened = OpenRecordsFile(path, clock);
    if (!opened)
        return std::nullopt;
    try {
        // Reading the entries can still throw after a good open. That is said as a failure to open
        // and gives nullopt.
        return opened->store->AllEntries();
    } catch (const std::exception& failure) {
        Say(ProgramName,
            QCoreApplication::translate("tenvik-export", "cannot open your records %1: %2")
                .arg(DisplayPathOf(path), QString::fromLocal8Bit(failure.what())));
    }
    return std::nullopt;
}

} // namespace tenvik
