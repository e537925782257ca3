#pragma once

#include "platform/Environment.h"

#include <filesystem>
#include <functional>
#include <optional>

// Where a user's own configuration belongs on this system.
namespace tenvik {

// The user's roaming application-data folder as the Windows shell reports it; nothing when
// it reports none, and always nothing elsewhere. Tests pass their own.
using ShellFolderReader = std::function<std::optional<std::filesystem::path>()>;
std::optional<std::filesystem::path> ShellRoamingFolder();

// Linux: $XDG_CONFIG_HOME, else ~/.config. Windows: the shell's roaming AppData folder, else
// %APPDATA%, else %USERPROFILE%\AppData\Roaming. A relative path is passed over; with
// nothing left, the temporary folder.
std::filesystem::path RoamingConfigBase(const EnvironmentReader& env = ProcessEnvironment,
                                        const ShellFolderReader& shell = ShellRoamingFolder);

} // namespace tenvik
