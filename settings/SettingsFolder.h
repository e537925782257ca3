#pragma once

#include <filesystem>

// Where the settings file lives: "Quorvell/Tenvik/Tenvik.ini" under the user's roaming
// configuration folder (RoamingConfigBase in platform/UserFolders.h), with fallbacks to
// "Tenvik" and to the base folder itself.
namespace tenvik {

inline constexpr const char* SettingsFileName = "Tenvik.ini";

// Picks the settings folder under base, creating missing levels, and returns the full
// path of the settings file in it.
std::filesystem::path FindSettingsPath(const std::filesystem::path& base);

// The settings file FindSettingsPath last gave, found without making anything: the first
// of its folders that exists. With none there yet, the nested one's path, where no file
// is to be read.
std::filesystem::path LocateSettingsPath(const std::filesystem::path& base);

} // namespace tenvik
