#include "platform/files/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace ambrel {

namespace {

// Whether the open lock file is still the one at the path: a holder removes it when it lets go, and a waiter
// that locked the removed file holds nothing the others see.
bool IsStillAtPath(const FileDescriptor& file, const FilePath& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(file.Get(), &opened) == 0 && ::stat(path.CStr(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

FileLock::FileLock(FilePath lockPath, std::chrono::milliseconds patience,
                   const std::function<bool()>& stopWaiting)
    : path_(std::move(lockPath)) {
    constexpr auto kPause = std::chrono::milliseconds(2);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (true) {
        // O_NONBLOCK: a FIFO put where the lock goes must not hold the open.
        FileDescriptor file(
            ::open(path_.CStr(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
        if (!file.IsOpen()) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        struct stat opened {};
        if (::fstat(file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
            return;
        }
        if (::flock(file.Get(), LOCK_EX | LOCK_NB) == 0) {
            if (IsStillAtPath(file, path_)) {
                file_ = std::move(file);
                return;
            }
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline || (stopWaiting && stopWaiting())) {
            return;
        }
        std::this_thread::sleep_for(kPause);
    }
}

FileLock::~FileLock() {
    if (file_.IsOpen()) {
        // Removed while still locked: a waiter then sees that its file is gone and opens the next one.
        ::unlink(path_.CStr());
    }
}

} // namespace ambrel
