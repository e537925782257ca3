/*
 * Writes stream output with POSIX calls. WriteInPlace opens the target without creating or
 * truncating it, gives a plain file to the store's Replace, and writes anything else with
 * WriteAll. Standard output is written through its descriptor. A path is matched to standard
 * output by device and inode number.
 */
#include "platform/FileLinks.h"
#include "platform/PathText.h"
#include "platform/PosixFile.h"
#include "platform/StreamOutput.h"

#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace tenvik {
namespace {

[[noreturn]] void Throw(std::error_code code, const fs::path& path)
{
    throw std::system_error(code, PathText(path));
}

void WriteAllOrThrow(int fd, std::string_view bytes, const fs::path& target)
{
    if (const std::error_code error = WriteAll(fd, bytes))
        Throw(error, target);
}

} // namespace

void WriteInPlace(const fs::path& target, std::string_view bytes, FileStore& store)
{
    // There is no O_CREAT, so a missing path fails here instead of becoming a new file; O_NOCTTY
    // keeps a terminal from becoming the controlling one.
    FileDescriptor file{::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY)};
    if (file.Get() < 0)
        Throw(LastSystemError(), target);
    // Opened without truncating, so a plain file put there since the look would be
    // written over only in part: it gets the atomic replacement instead.
    struct stat opened {};
    if (::fstat(file.Get(), &opened) == 0 && S_ISREG(opened.st_mode)) {
        // Closed before Replace, so this descriptor is not held open on the file being replaced.
        file.Close();
        store.Replace(FollowLinks(target), bytes);
        return;
    }
    WriteAllOrThrow(file.Get(), bytes, target);
    if (!file.Close())
        Throw(LastSystemError(), target);
}

void WriteStandardOutputBytes(std::string_view bytes, const fs::path& name)
{
    // Bytes still in stdout's C buffer go out first, so they are not written after these.
    std::fflush(stdout);
    WriteAllOrThrow(STDOUT_FILENO, bytes, name);
}

bool StandardOutputIs(const fs::path& path)
{
    struct stat output {};
    struct stat file {};
    if (::fstat(STDOUT_FILENO, &output) != 0 || ::stat(path.c_str(), &file) != 0)
        return false;
    // Device files are passed over: output sent to /dev/null and a path naming it would match by
    // inode, yet nothing is replaced.
    if (S_ISCHR(output.st_mode) || S_ISBLK(output.st_mode))
        return false;
    return output.st_dev == file.st_dev && output.st_ino == file.st_ino;
}

} // namespace tenvik
