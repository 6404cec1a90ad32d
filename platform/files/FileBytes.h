#pragma once

#include "platform/files/FilePath.h"

#include <cstddef>
#include <optional>
#include <sys/types.h>

namespace ambrel {

// The system's file calls on byte paths, each retried when a signal interrupts it.

// An open file descriptor, closed when it goes.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    [[nodiscard]] bool IsOpen() const { return fd_ >= 0; }
    [[nodiscard]] int Get() const { return fd_; }
    // Closes now; false when the close reports an error (for a written file: data that did not reach the
    // disk).
    bool Close();

private:
    int fd_ = -1;
};

enum class FileKind { Missing, File, Folder, Other };

// What the path names, following symbolic links; Other also when it cannot be looked at.
FileKind KindOf(const FilePath& path);
// Whether this process may create files in folder.
bool IsWritableFolder(const FilePath& folder);
// Creates folder and the folders above it that are missing; true when it exists as a folder afterwards.
bool MakeFolders(const FilePath& folder);
// The file a chain of symbolic links ends at (relative links taken from their own folder); the path itself
// when it is no link, and when the chain does not end.
FilePath FollowLinks(const FilePath& path);

FileDescriptor OpenForReading(const FilePath& path);
// Up to size bytes; 0 at the end of the file, -1 on an error.
ssize_t ReadSome(const FileDescriptor& file, char* data, std::size_t size);
// All size bytes or false: a short write (a full disk, a file-size limit) is an error.
bool WriteAll(const FileDescriptor& file, const char* data, std::size_t size);
bool Skip(const FileDescriptor& file, off_t count);
// Permission bits of an existing file.
std::optional<mode_t> PermissionsOf(const FilePath& path);

} // namespace ambrel
