/*
 * Takes an exclusive advisory lock on a lock file by retrying a non-blocking attempt until a
 * deadline. Each system's constructor opens or creates the file, then hands WaitFor a lambda that
 * tries once: true when it gets the lock, false when another holder keeps it, and a throw on other
 * errors. A file system without locks counts as taken, with Held() false. On any throw the handle
 * or descriptor is closed before rethrowing. Otherwise the destructor closes it, which lets the
 * lock go.
 */
#include "platform/FileLock.h"

#include "platform/FileStore.h"
#include "platform/PathText.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <thread>
#endif

namespace tenvik {
namespace {

using Clock = std::chrono::steady_clock;

// Short enough that a Save waiting behind another one takes hardly longer than the two.
constexpr std::chrono::milliseconds RetryEvery{5};

void PauseFor(std::chrono::milliseconds pause)
{
#ifdef _WIN32
    // Sleep takes whole milliseconds as a DWORD; the clamp in WaitFor keeps the pause between 1
    // and 5.
    Sleep(static_cast<DWORD>(pause.count()));
#else
    std::this_thread::sleep_for(pause);
#endif
}

// Tries until the deadline; `tryLock` says whether it got the lock, or throws.
template<typename TryLock>
void WaitFor(const TryLock& tryLock, const std::filesystem::path& lockFile, std::chrono::milliseconds wait)
{
    // The deadline is fixed once, so time spent inside tryLock counts against the wait too.
    const Clock::time_point deadline = Clock::now() + wait;
    while (!tryLock()) {
        const Clock::time_point now = Clock::now();
        // A wait of zero still gets one try, since tryLock runs before the deadline is checked;
        // FileBusy then follows at once.
        if (now >= deadline)
            throw FileBusy(lockFile);
        // Pauses 5 ms, or less near the deadline: with 2.4 ms left, the ceiling gives a 3 ms pause
        // rather than 0.
        PauseFor(std::min(RetryEvery, std::chrono::ceil<std::chrono::milliseconds>(deadline - now)));
    }
}

} // namespace

#ifdef _WIN32

FileLock::FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds wait)
{
    const HANDLE handle = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                "Cannot open the lock file " + PathText(lockFile));
    bool unsupported = false;
    try {
        WaitFor(
            [&] {
                OVERLAPPED whole{};
                // One byte at offset zero stands for the whole file; every holder locks that same
                // byte, which is all the exclusion needs.
                if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole))
                    return true;
                const DWORD error = GetLastError();
                if (error == ERROR_LOCK_VIOLATION)
                    return false;
                if (error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION) {
                    unsupported = true;
                    return true;
                }
                throw std::system_error(static_cast<int>(error), std::system_category(),
                                        "Cannot lock " + PathText(lockFile));
            },
            lockFile, wait);
    } catch (...) {
        CloseHandle(handle);
        throw;
    }
    // Kept only once the wait is over; before that the catch closes the handle, as a throwing
    // constructor runs no destructor.
    m_handle = handle;
    m_held = !unsupported;
}

FileLock::~FileLock()
{
    // Closing the handle lets the lock go.
    if (m_handle)
        CloseHandle(static_cast<HANDLE>(m_handle));
}

#else

FileLock::FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds wait)
{
    // Read access is all a lock needs, so a lock file another user made still serves.
    m_fd = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (m_fd < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot open the lock file " + PathText(lockFile));
    bool unsupported = false;
    try {
        WaitFor(
            [&] {
                // EINTR retries at once without counting as a failed try; only EWOULDBLOCK means
                // another holder has the lock.
                while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
                    if (errno == EINTR)
                        continue;
                    if (errno == EWOULDBLOCK)
                        return false;
                    if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL) {
                        unsupported = true;
                        return true;
                    }
                    throw std::system_error(errno, std::generic_category(), "Cannot lock " + PathText(lockFile));
                }
                return true;
            },
            lockFile, wait);
    } catch (...) {
        ::close(m_fd);
        throw;
    }
    m_held = !unsupported;
}

FileLock::~FileLock()
{
    // Closing the descriptor lets the lock go.
    if (m_fd >= 0)
        ::close(m_fd);
}

#endif

} // namespace tenvik
