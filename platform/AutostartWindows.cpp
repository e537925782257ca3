// The autostart entry of Windows: a value of a key under HKEY_CURRENT_USER (the Run key),
// which Explorer runs at log-in. The value is named after the program, and the uninstaller
// deletes the same one.
#include "platform/Autostart.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string_view>

namespace tenvik {
namespace {

std::wstring Wide(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int length = static_cast<int>(utf8.size());
    const int wideLength = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength > 0 ? wideLength : 0), L'\0');
    if (wideLength > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), wideLength);
    return wide;
}

// One argument as CommandLineToArgvW reads it back: quoted when it holds a blank or a
// quote, a quote escaped, and the backslashes before a quote doubled.
std::wstring QuotedArgument(std::wstring_view argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring_view::npos)
        return std::wstring{argument};
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        text.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        text += c;
    }
    text.append(backslashes * 2, L'\\');
    text += L'"';
    return text;
}

// The program is always quoted: unquoted, a path with a blank in it would first be tried
// as a shorter program ("C:\Program" for "C:\Program Files\…").
std::wstring CommandLine(const AutostartCommand& command)
{
    std::wstring line = L"\"" + command.program.wstring() + L"\"";
    for (const std::string& argument : command.arguments)
        line += L" " + QuotedArgument(Wide(argument));
    return line;
}

class RegistryKey {
public:
    RegistryKey() = default;
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    ~RegistryKey()
    {
        if (m_key != nullptr)
            RegCloseKey(m_key);
    }
    HKEY* Out() { return &m_key; }
    HKEY Get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

std::error_code ErrorOf(LSTATUS status)
{
    return {static_cast<int>(status), std::system_category()};
}

} // namespace

std::string Autostart::Where() const
{
    return "HKEY_CURRENT_USER\\" + m_place.registryKey + "\\" + m_identity.name;
}

std::optional<AutostartProblem> Autostart::Enable(const AutostartCommand& command) const
{
    RegistryKey key;
    LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, Wide(m_place.registryKey).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                     nullptr, key.Out(), nullptr);
    if (status == ERROR_SUCCESS) {
        const std::wstring line = CommandLine(command);
        const auto bytes = static_cast<DWORD>((line.size() + 1) * sizeof(wchar_t));
        status = RegSetValueExW(key.Get(), Wide(m_identity.name).c_str(), 0, REG_SZ,
                                reinterpret_cast<const BYTE*>(line.c_str()), bytes);
    }
    if (status != ERROR_SUCCESS)
        return AutostartProblem{AutostartProblem::Kind::WriteFailed, Where(), ErrorOf(status)};
    return std::nullopt;
}

std::optional<AutostartProblem> Autostart::Disable() const
{
    RegistryKey key;
    LSTATUS status = RegOpenKeyExW(HKEY_CURRENT_USER, Wide(m_place.registryKey).c_str(), 0, KEY_SET_VALUE, key.Out());
    if (status == ERROR_SUCCESS)
        status = RegDeleteValueW(key.Get(), Wide(m_identity.name).c_str());
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
        return AutostartProblem{AutostartProblem::Kind::RemoveFailed, Where(), ErrorOf(status)};
    return std::nullopt;
}

bool Autostart::IsEnabled() const
{
    return RegGetValueW(HKEY_CURRENT_USER, Wide(m_place.registryKey).c_str(), Wide(m_identity.name).c_str(),
                        RRF_RT_REG_SZ, nullptr, nullptr, nullptr)
        == ERROR_SUCCESS;
}

} // namespace tenvik
