#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Starting the program with the user's desktop session. Linux: a desktop entry in the
// user's XDG autostart folder. Windows: a value of the Run key under HKEY_CURRENT_USER.
// Only what the program made itself is ever changed or removed.
namespace tenvik {

// Which program the entry is, for the desktop.
struct AutostartIdentity {
    std::string name;  // "Tenvik": the desktop entry's Name=, the Run value's name
    std::string appId; // "org.example.Tenvik": the desktop entry's file name and icon
};

// Windows runs each value of this key, under HKEY_CURRENT_USER, when the user logs in.
inline constexpr std::string_view WindowsRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// Where the entry is kept; each system reads its own field. Tests name places of their own.
struct AutostartPlace {
    std::filesystem::path folder; // Linux: the folder of the user's autostart entries
    std::string registryKey;      // Windows: a key under HKEY_CURRENT_USER
};

// The user's own place: <configBase>/autostart, configBase as RoamingConfigBase gives it
// ($XDG_CONFIG_HOME, else ~/.config), and the Run key.
AutostartPlace UserAutostartPlace(const std::filesystem::path& configBase);

// What the desktop runs: the program's path and the arguments after it.
struct AutostartCommand {
    std::filesystem::path program;
    std::vector<std::string> arguments;
};

// Why the entry could not be brought to what was asked, for the window to put into words.
struct AutostartProblem {
    enum class Kind {
        WriteFailed,  // the entry could not be made; error says why
        RemoveFailed, // ours could not be removed; error says why
        NotOurs,      // an entry of that name that the user made is there, and stays
    };
    Kind kind = Kind::WriteFailed;
    std::string where; // the entry's file, or its registry value, as UTF-8
    std::error_code error;
};

class Autostart {
public:
    Autostart(AutostartIdentity identity, AutostartPlace place);

    // Makes the entry that starts `command` when the user logs in, or brings ours up to
    // date (a program that moved). Nothing when it is done.
    std::optional<AutostartProblem> Enable(const AutostartCommand& command) const;
    // Removes the entry the program made. One that is not there, or that the user made,
    // is no problem and stays as it is.
    std::optional<AutostartProblem> Disable() const;
    // Whether the entry the program made is there.
    bool IsEnabled() const;
    // The entry's file, or its registry value, as UTF-8.
    std::string Where() const;

private:
    AutostartIdentity m_identity;
    AutostartPlace m_place;
};

} // namespace tenvik
