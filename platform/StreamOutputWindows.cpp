#include "platform/PathText.h"
#include "platform/StreamOutput.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <system_error>

namespace fs = std::filesystem;

namespace tenvik {
namespace {

[[noreturn]] void Throw(std::error_code code, const fs::path& path)
{
    throw std::system_error(code, PathText(path));
}

std::error_code LastErrno()
{
    return {errno, std::generic_category()};
}

} // namespace

void WriteInPlace(const fs::path& target, std::string_view bytes, FileStore&)
{
    // "wb" truncates, which a device ignores.
    std::FILE* file = ::_wfopen(target.c_str(), L"wb");
    if (file == nullptr)
        Throw(LastErrno(), target);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    const std::error_code code = LastErrno();
    if (std::fclose(file) != 0 && written)
        Throw(LastErrno(), target);
    if (!written)
        Throw(code, target);
}

void WriteStandardOutputBytes(std::string_view bytes, const fs::path& name)
{
    // Text mode would turn the calendar's CRLF into CR CR LF and damage the PDF.
    ::_setmode(::_fileno(stdout), _O_BINARY);
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
        Throw(LastErrno(), name);
}

// Standard output is never taken for a named file here: a console or a pipe is what it
// nearly always is, and the shell's redirection to a file is told apart by no cheap call.
bool StandardOutputIs(const fs::path&)
{
    return false;
}

} // namespace tenvik
