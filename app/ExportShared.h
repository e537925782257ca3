#pragma once

#include "core/Clock.h"
#include "core/DayNumber.h"
#include "export/CommandLine.h"
#include "export/SavedProfile.h"
#include "platform/FileStore.h"
#include "records/Entry.h"
#include "records/RecordsFile.h"
#include "settings/LocaleDate.h"

#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What every task of tenvik-export shares: the program's name and exit statuses, the words
// of a notice, the saved settings, and the user's records opened as the window opens them.
namespace tenvik {

inline const QString ProgramName = QStringLiteral("tenvik-export");
constexpr int ExitFailure = 1; // a file could not be written or read, or an import was refused
constexpr int ExitUsage = 2;   // the arguments are wrong; nothing was read or written

// What a notice of a calendar file or of --next says to the user.
QString NoticeText(ExportNotice notice);

// What one run puts in place of the saved profile's values; the settings file is left as it is.
struct ProfileChoices {
    std::optional<std::string> group;
    std::optional<std::string> agency;
    std::optional<DayNumber> payPeriodStart;
};

// The settings every task but the import reads, found without making a folder: only an
// import writes.
struct ProgramSettings {
    std::filesystem::path path;
    FormatSettings locale; // the calendar wrote the pay-period start in this locale's short date
    SavedProfile saved;
};

// The saved settings with the run's choices in place, and a word on each value that could
// not be read.
ProgramSettings ReadProgramSettings(const ProfileChoices& choices, const FileStore& store);

// Opens the records as the window does, migrations and the day's backup included, and says
// a backup that could not be made. Records set aside after damage are refused until the
// user restores a backup or starts afresh in the window: an export of the new, empty file
// would replace the user's last good copy. Records written by a later version are refused
// too; the caller then goes no further.
std::optional<records::OpenedRecords> OpenRecordsFile(const std::filesystem::path& path, const Clock& clock);

// Every entry, read without making anything: no records file, no entries.
std::optional<std::vector<records::Entry>> ReadEntries(const std::filesystem::path& settingsPath, const Clock& clock);

// Entries read when the task lists or counts them: none otherwise, and no records opened.
template<typename Request>
std::optional<std::vector<records::Entry>> EntriesFor(const Request& request, const std::filesystem::path& settingsPath,
                                                      const Clock& clock)
{
    if (!NeedsRecords(request))
        return std::vector<records::Entry>{};
    return ReadEntries(settingsPath, clock);
}

} // namespace tenvik
