#include "export/OutputFile.h"

#include "platform/FileLinks.h"
#include "platform/PathText.h"
#include "platform/StreamOutput.h"

#include <system_error>

namespace fs = std::filesystem;

namespace tenvik {
namespace {

[[noreturn]] void Throw(std::error_code code, const fs::path& path)
{
    throw std::system_error(code, PathText(path));
}

bool IsDevice(const fs::file_status& status)
{
    return fs::is_character_file(status) || fs::is_block_file(status);
}

fs::path FollowedOrAsGiven(const fs::path& path)
{
    try {
        return FollowLinks(path);
    } catch (const std::system_error&) {
        return path; // the write itself will say what is wrong with it
    }
}

// Two names of one file: the same file as the system finds it, or, while neither exists,
// the same place once the links are followed.
bool SameFile(const fs::path& first, const fs::path& second)
{
    std::error_code ec;
    const fs::file_status firstStatus = fs::status(first, ec);
    const fs::file_status secondStatus = fs::status(second, ec);
    if (fs::exists(firstStatus) || fs::exists(secondStatus)) {
        if (IsDevice(firstStatus))
            return false;
        const bool same = fs::exists(firstStatus) && fs::exists(secondStatus) && fs::equivalent(first, second, ec);
        return same && !ec;
    }
    const auto place = [](const fs::path& path) {
        std::error_code error;
        const fs::path absolute = fs::absolute(FollowedOrAsGiven(path), error);
        const fs::path canonical = fs::weakly_canonical(absolute, error);
        return error ? absolute.lexically_normal() : canonical;
    };
    return place(first) == place(second);
}

} // namespace

void WriteOutputFile(const fs::path& path, std::string_view bytes, FileStore& store)
{
    // "out/" names a folder even when there is none yet.
    if (path.filename().empty())
        Throw(std::make_error_code(std::errc::is_a_directory), path);
    // The system follows the links here, including those it makes up itself, such as
    // /dev/stdout, whose target is no path at all when it is a pipe.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status))
        Throw(std::make_error_code(std::errc::is_a_directory), path);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        WriteInPlace(path, bytes, store);
        return;
    }
    if (ec && status.type() != fs::file_type::not_found)
        Throw(ec, path);
    // A plain file, or none yet: replaced where the links lead, so that they stay links.
    store.Replace(FollowLinks(path), bytes);
}

void WriteStandardOutput(std::string_view bytes)
{
    WriteStandardOutputBytes(bytes, fs::path{StandardOutputName});
}

bool IsStandardOutput(const fs::path& name)
{
    return name == fs::path(StandardOutputName);
}

bool SameOutput(const fs::path& first, const fs::path& second)
{
    const bool firstIsOutput = IsStandardOutput(first);
    const bool secondIsOutput = IsStandardOutput(second);
    if (firstIsOutput && secondIsOutput)
        return true;
    if (firstIsOutput)
        return StandardOutputIs(second);
    if (secondIsOutput)
        return StandardOutputIs(first);
    return SameFile(first, second);
}

} // namespace tenvik
