#include "platform/Environment.h"

#include <cstdlib>
#include <string_view>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <algorithm>
#include <windows.h>
#endif

namespace tenvik {
namespace {

#ifdef _WIN32
std::string Utf8FromWide(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int wideLength = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(std::max(length, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, utf8.data(), length, nullptr, nullptr);
    return utf8;
}
#endif

} // namespace

std::optional<std::string> ProcessEnvironment(const char* name)
{
#ifdef _WIN32
    // The narrow getenv would give the text in the ANSI code page, not in UTF-8.
    const std::wstring wideName(name, name + std::char_traits<char>::length(name)); // names are ASCII
    std::wstring value;
    // Too small a buffer gets the size needed, terminator included; then try again.
    DWORD result = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    while (result > value.size()) {
        value.resize(result);
        result = GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
    }
    value.resize(result);
    if (value.empty())
        return std::nullopt;
    return Utf8FromWide(value);
#else
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] == '\0')
        return std::nullopt;
    return std::string{value};
#endif
}

} // namespace tenvik
