#pragma once

#include "core/WallClock.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tenvik {
class FileStore;
}

// The one thing the reminders keep between runs: the last moment the program looked for
// reminders due, so that a start after a sleep or a day away can tell which it missed. It
// lives in a small file of its own beside the settings, which Save never touches, and is
// replaced whole like every file of ours.
namespace tenvik::records {

inline constexpr char ReminderStateFileName[] = "ReminderState.ini";

// The state file's path for a settings file's path: the same folder.
std::filesystem::path ReminderStatePathBeside(const std::filesystem::path& settingsFile);

// "[Reminders]\nLastRun=2027-03-13 20:00\n"
std::string ReminderStateText(LocalMoment lastRun);
// The moment the text names; nothing for a text that names none, which counts as a
// first run (nothing was missed that the program could know of).
std::optional<LocalMoment> ParseReminderState(std::string_view text);

// Reads the file; nothing when it is missing, unreadable or holds no moment.
std::optional<LocalMoment> ReadLastRun(const FileStore& store, const std::filesystem::path& path);
// Replaces the file. Throws std::system_error when it cannot be written, leaving the old.
void WriteLastRun(FileStore& store, const std::filesystem::path& path, LocalMoment lastRun);

} // namespace tenvik::records
