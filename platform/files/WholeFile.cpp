#include "platform/files/WholeFile.h"

#include "platform/files/FileBytes.h"
#include "platform/files/FileLock.h"
#include "platform/files/IniFile.h"
#include "platform/files/ReplacementFile.h"

#include <cerrno>
#include <optional>

namespace ambrel {

std::optional<std::string> ReadWholeFile(const FilePath& path, std::size_t limit) {
    if (KindOf(path) != FileKind::File) {
        return std::nullopt;
    }
    const FileDescriptor file = OpenForReading(path);
    if (!file.IsOpen()) {
        return std::nullopt;
    }
    std::string bytes;
    char chunk[4096];
    while (true) {
        const ssize_t got = ReadSome(file, chunk, sizeof chunk);
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
        if (bytes.size() > limit) {
            return std::nullopt;
        }
    }
}

bool ReplaceWholeFile(const FilePath& path, std::string_view bytes, const FilePath& lockPath) {
    // A file that is a link (kept with the user's other files elsewhere) stays one.
    const FilePath target = FollowLinks(path);
    const FileKind kind = KindOf(target);
    if (kind != FileKind::File && kind != FileKind::Missing) {
        errno = EISDIR;
        return false;
    }
    if (!MakeFolders(target.Folder())) {
        return false;
    }
    // As the settings file's writer: the lock only orders writers, and without it the write goes ahead, still
    // one whole replacement.
    std::optional<FileLock> lock;
    if (!lockPath.IsEmpty()) {
        lock.emplace(lockPath, ProfileWriteOptions{}.lockPatience);
    }
    if (lock && lock->IsHeld()) {
        ReplacementFile::RemoveLeftovers(target);
    }
    ReplacementFile out(target);
    return out.Write(bytes.data(), bytes.size()) && out.Commit();
}

} // namespace ambrel
