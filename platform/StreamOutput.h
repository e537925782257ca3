#pragma once

#include "platform/FileStore.h"

#include <filesystem>
#include <string_view>

// Writing to what is not a plain file (a pipe, a device, standard output), where a file
// cannot be replaced whole and the bytes go in as `cat >` would write them. Every failure
// throws std::system_error naming the path.
namespace tenvik {

// Writes the bytes into what the path names. A plain file found there at the opening
// (put there since the caller looked) is replaced whole through the store instead, never
// written over in part. A pipe blocks until something reads it.
void WriteInPlace(const std::filesystem::path& target, std::string_view bytes, FileStore& store);

// Writes the bytes to standard output unchanged (no line-end translation); name is what
// a failure names.
void WriteStandardOutputBytes(std::string_view bytes, const std::filesystem::path& name);

// Whether standard output is that very file, so that writing the file would replace what
// standard output writes. A terminal or a device never counts.
bool StandardOutputIs(const std::filesystem::path& path);

} // namespace tenvik
