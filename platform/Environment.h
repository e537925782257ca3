#pragma once

#include <functional>
#include <optional>
#include <string>

// The process's environment variables as UTF-8 text on every system.
namespace tenvik {

// Reads an environment variable as UTF-8; empty or unset gives nothing. Tests pass their own.
using EnvironmentReader = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> ProcessEnvironment(const char* name);

} // namespace tenvik
