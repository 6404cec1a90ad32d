/*
 * Wraps the POSIX file calls so that callers deal in byte paths, an owned descriptor and plain
 * results. Opening gives a FileDescriptor; the read, write and skip calls borrow it and move its
 * one file position, so their order matters.
 */
#include "platform/files/FileBytes.h"

#include <cerrno>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace ambrel {

namespace {

// Repeats the call while it fails with EINTR; it must return a signed value, negative on failure,
// and set errno.
template <typename Call> auto Retried(Call call) {
    decltype(call()) result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

} // namespace

FileDescriptor::~FileDescriptor() {
    Close();
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

// fd_ becomes -1 before the result is known, so a second Close or the destructor cannot close a
// number that has since been reused.
bool FileDescriptor::Close() {
    if (fd_ < 0) {
        return true;
    }
    // Linux frees the descriptor even when close() is interrupted: never retried.
    const bool closed = ::close(std::exchange(fd_, -1)) == 0;
    return closed || errno == EINTR;
}

FileKind KindOf(const FilePath& path) {
    struct stat info {};
    if (::stat(path.CStr(), &info) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Other;
    }
    if (S_ISREG(info.st_mode)) {
        return FileKind::File;
    }
    return S_ISDIR(info.st_mode) ? FileKind::Folder : FileKind::Other;
}

bool IsWritableFolder(const FilePath& folder) {
    return KindOf(folder) == FileKind::Folder && ::access(folder.CStr(), W_OK | X_OK) == 0;
}

bool MakeFolders(const FilePath& folder) {
    if (folder.IsEmpty()) {
        return false;
    }
    const std::string& bytes = folder.Bytes();
    // The search starts at 1 to step over a leading slash: "/a/b" makes "/a", then "/a/b".
    for (std::size_t slash = bytes.find('/', 1);; slash = bytes.find('/', slash + 1)) {
        const FilePath part(bytes.substr(0, slash));
        if (::mkdir(part.CStr(), 0777) != 0 && errno != EEXIST) {
            return false;
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    // mkdir reports EEXIST for a plain file as well, so the kind of the whole path decides.
    return KindOf(folder) == FileKind::Folder;
}

FilePath FollowLinks(const FilePath& path) {
    FilePath current = path;
    std::vector<char> target(PATH_MAX);
    for (int depth = 0; depth < 40; ++depth) {
        const ssize_t length = ::readlink(current.CStr(), target.data(), target.size());
        if (length < 0) {
            return current;
        }
        // readlink() cuts a long target without reporting it, so a full buffer may hold only part
        // of the name.
        if (static_cast<std::size_t>(length) >= target.size()) {
            return path;
        }
        std::string next(target.data(), static_cast<std::size_t>(length));
        if (next.starts_with('/')) {
            current = FilePath(std::move(next));
        } else {
            current = current.Folder().Child(next);
        }
    }
    return path;
}

FileDescriptor OpenForReading(const FilePath& path) {
    return FileDescriptor(Retried([&] { return ::open(path.CStr(), O_RDONLY | O_CLOEXEC); }));
}

ssize_t ReadSome(const FileDescriptor& file, char* data, std::size_t size) {
    return Retried([&] { return ::read(file.Get(), data, size); });
}

bool WriteAll(const FileDescriptor& file, const char* data, std::size_t size) {
    // write() may take fewer bytes than asked, so the rest is offered again from where it stopped;
    // a size of 0 succeeds at once.
    while (size > 0) {
        const ssize_t written = Retried([&] { return ::write(file.Get(), data, size); });
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool Skip(const FileDescriptor& file, off_t count) {
    // Seeking past the end of a regular file also succeeds, so true does not prove that count
    // bytes were there.
    return ::lseek(file.Get(), count, SEEK_CUR) >= 0;
}

std::optional<mode_t> PermissionsOf(const FilePath& path) {
    struct stat info {};
    if (::stat(path.CStr(), &info) != 0) {
        return std::nullopt;
    }
    // The mask drops the file-type bits: octal 0100644 becomes 0644.
    return info.st_mode & 07777;
}

} // namespace ambrel
