/*
 * Closes a replaced descriptor before taking a new one, resets the descriptor to -1 whatever close
 * reports, and writes in a loop that goes on after short writes and EINTR.
 */
#include "platform/PosixFile.h"

#include <cerrno>

#include <unistd.h>

namespace tenvik {

void FileDescriptor::Reset(int fd)
{
    Close();
    m_fd = fd;
}

bool FileDescriptor::Close()
{
    if (!Valid())
        return true;
    const bool closed = ::close(m_fd) == 0;
    // Set to -1 even when close fails, so the destructor never closes the same number a second
    // time.
    m_fd = -1;
    return closed;
}

std::error_code LastSystemError()
{
    return {errno, std::generic_category()};
}

std::error_code WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t done = ::write(fd, bytes.data(), bytes.size());
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return LastSystemError();
        }
        // A short write leaves the rest for the next pass; for example, 10 bytes with 4 written
        // loop again on the last 6.
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return {};
}

} // namespace tenvik
