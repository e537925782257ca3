#pragma once

#include <string_view>

namespace tenvik {

// The line end of this system's own text files: what a file written afresh gets.
#ifdef _WIN32
inline constexpr std::string_view NativeLineEnd = "\r\n";
#else
inline constexpr std::string_view NativeLineEnd = "\n";
#endif

} // namespace tenvik
