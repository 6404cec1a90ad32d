#pragma once

#include "platform/files/FileBytes.h"
#include "platform/files/FilePath.h"

#include <chrono>
#include <functional>

namespace ambrel {

// An exclusive lock shared by every process that locks the same lock file, held from construction until the
// object goes. The kernel keeps it (flock), so a process that dies, however it dies, lets go of it: a lock
// never goes stale. The lock file is created when missing and removed on release.
class FileLock {
public:
    // Waits up to patience for processes that hold it, and no longer once stopWaiting (when given) says so.
    FileLock(FilePath lockPath, std::chrono::milliseconds patience,
             const std::function<bool()>& stopWaiting = nullptr);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when the lock file cannot be made (a folder that cannot be written), its path names something
    // other than a plain file (a link, a folder), or the wait ended.
    [[nodiscard]] bool IsHeld() const { return file_.IsOpen(); }

private:
    FilePath path_;
    FileDescriptor file_;
};

} // namespace ambrel
