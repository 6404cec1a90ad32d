#include "platform/files/ReplacementFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ambrel {

ReplacementFile::ReplacementFile(FilePath target)
    : target_(std::move(target)), work_(target_.WithSuffix(".tmp")) {
    ::unlink(work_.CStr());
    // A new file gets the usual permissions (0666 less the umask); a replaced one keeps its own.
    const mode_t mode = PermissionsOf(target_).value_or(0666);
    int fd = -1;
    do {
        fd = ::open(work_.CStr(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    } while (fd < 0 && errno == EINTR);
    file_ = FileDescriptor(fd);
    if (file_.IsOpen() && KindOf(target_) == FileKind::File) {
        failed_ = ::fchmod(file_.Get(), mode) != 0;
    }
}

ReplacementFile::~ReplacementFile() {
    if (file_.IsOpen() || failed_) {
        file_.Close();
        ::unlink(work_.CStr());
    }
}

bool ReplacementFile::Write(const char* data, std::size_t size) {
    if (!IsOpen()) {
        return false;
    }
    failed_ = !WriteAll(file_, data, size);
    return !failed_;
}

bool ReplacementFile::Commit() {
    if (!IsOpen()) {
        return false;
    }
    // fsync and close report data that a buffered write could not place; either failing keeps the old file.
    if (::fsync(file_.Get()) != 0 || !file_.Close()) {
        failed_ = true;
        return false;
    }
    if (::rename(work_.CStr(), target_.CStr()) != 0) {
        failed_ = true;
        return false;
    }
    const FileDescriptor folder(::open(target_.Folder().CStr(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) {
        ::fsync(folder.Get());
    }
    return true;
}

} // namespace ambrel
