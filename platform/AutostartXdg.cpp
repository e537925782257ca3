// The autostart entry of the freedesktop.org desktops: a desktop entry in the user's
// autostart folder, which GNOME, KDE Plasma, Xfce and the others run at log-in.
#include "platform/Autostart.h"
#include "platform/FileStore.h"
#include "platform/PathText.h"

#include <string_view>

namespace fs = std::filesystem;

namespace tenvik {
namespace {

// Tells the program's own entry from one the user made under the same name, which is
// never replaced or removed.
constexpr std::string_view MarkerKey = "X-Tenvik-Autostart";
constexpr std::string_view MainGroup = "[Desktop Entry]";

// One argument of the Exec key: quoted when it holds a character the launcher's parser
// reserves, with the four that stay special inside quotes escaped; a percent sign doubled,
// as the field codes (%f, %u …) need. GLib (2.74, as `gio launch` shows) looks for the
// program before it undoes the doubling and so refuses an entry whose program's path holds
// a percent sign; the entry keeps the standard's form all the same.
std::string ExecArgument(std::string_view argument)
{
    constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";
    const bool quoted = argument.empty() || argument.find_first_of(reserved) != std::string_view::npos;
    std::string text;
    if (quoted)
        text += '"';
    for (const char c : argument) {
        if (quoted && (c == '"' || c == '`' || c == '$' || c == '\\'))
            text += '\\';
        if (c == '%')
            text += '%';
        text += c;
    }
    if (quoted)
        text += '"';
    return text;
}

// A value as the entry's file holds a string: backslashes and line breaks escaped. The
// Exec key is read this way first, then split into arguments.
std::string EntryString(std::string_view value)
{
    std::string text;
    for (const char c : value) {
        switch (c) {
        case '\\':
            text += "\\\\";
            break;
        case '\n':
            text += "\\n";
            break;
        case '\t':
            text += "\\t";
            break;
        case '\r':
            text += "\\r";
            break;
        default:
            text += c;
        }
    }
    return text;
}

std::string EntryText(const AutostartIdentity& identity, const AutostartCommand& command)
{
    const std::string program = PathText(command.program);
    std::string exec = ExecArgument(program);
    for (const std::string& argument : command.arguments)
        exec += ' ' + ExecArgument(argument);
    std::string text{MainGroup};
    text += "\nType=Application\nName=" + EntryString(identity.name);
    text += "\nExec=" + EntryString(exec);
    // The entry outlives a removed package in the user's folder; with TryExec the desktop
    // passes it by while the program is not there.
    text += "\nTryExec=" + EntryString(program);
    text += "\nIcon=" + EntryString(identity.appId);
    text += "\nTerminal=false\n";
    text += MarkerKey;
    text += "=true\n";
    return text;
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Whether the entry's main group holds the marker; the desktop ignores keys of other groups.
bool CarriesMarker(std::string_view text)
{
    bool inMainGroup = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.starts_with('[')) {
            inMainGroup = line == MainGroup;
            continue;
        }
        const auto equals = line.find('=');
        if (inMainGroup && equals != std::string_view::npos && Trimmed(line.substr(0, equals)) == MarkerKey)
            return Trimmed(line.substr(equals + 1)) == "true";
    }
    return false;
}

fs::path EntryFile(const fs::path& folder, const std::string& appId)
{
    return folder / (appId + ".desktop");
}

} // namespace

std::string Autostart::Where() const
{
    return PathText(EntryFile(m_place.folder, m_identity.appId));
}

std::optional<AutostartProblem> Autostart::Enable(const AutostartCommand& command) const
{
    const fs::path file = EntryFile(m_place.folder, m_identity.appId);
    const auto problem = [this](AutostartProblem::Kind kind, std::error_code error) {
        return AutostartProblem{kind, Where(), error};
    };
    DiskFileStore store;
    try {
        const std::optional<std::string> present = store.Load(file);
        if (present && !CarriesMarker(*present))
            return problem(AutostartProblem::Kind::NotOurs, {});
        const std::string wanted = EntryText(m_identity, command);
        if (present == wanted)
            return std::nullopt;
        std::error_code ec;
        fs::create_directories(m_place.folder, ec);
        if (ec)
            return problem(AutostartProblem::Kind::WriteFailed, ec);
        store.Replace(file, wanted);
    } catch (const std::system_error& error) {
        return problem(AutostartProblem::Kind::WriteFailed, error.code());
    }
    return std::nullopt;
}

std::optional<AutostartProblem> Autostart::Disable() const
{
    const fs::path file = EntryFile(m_place.folder, m_identity.appId);
    try {
        const std::optional<std::string> present = DiskFileStore{}.Load(file);
        if (!present || !CarriesMarker(*present))
            return std::nullopt;
    } catch (const std::system_error& error) {
        return AutostartProblem{AutostartProblem::Kind::RemoveFailed, Where(), error.code()};
    }
    std::error_code ec;
    fs::remove(file, ec);
    if (ec)
        return AutostartProblem{AutostartProblem::Kind::RemoveFailed, Where(), ec};
    return std::nullopt;
}

bool Autostart::IsEnabled() const
{
    try {
        const std::optional<std::string> present = DiskFileStore{}.Load(EntryFile(m_place.folder, m_identity.appId));
        return present && CarriesMarker(*present);
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace tenvik
