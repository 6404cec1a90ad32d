#include "platform/files/IniFile.h"

#include "platform/files/FileBytes.h"
#include "platform/files/FileLock.h"
#include "platform/files/InPlaceRewrite.h"
#include "platform/files/ReplacementFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ambrel {

namespace {

constexpr std::size_t kCopyChunk = std::size_t{64} * 1024;
// "<name>.large" and then this many numbered names for a file set aside.
constexpr int kNumberedAsideNames = 9;

// The file from its position, up to limit bytes.
class FileSource : public ByteSource {
public:
    explicit FileSource(const FileDescriptor& file, std::int64_t limit = kProfileSizeLimit)
        : file_(file), left_(limit) {}
    std::int64_t Read(char* data, std::size_t size) override {
        const ssize_t got = ReadSome(file_, data, std::min(size, std::size_t(left_)));
        left_ -= std::max<ssize_t>(got, 0);
        return got;
    }

private:
    const FileDescriptor& file_;
    std::int64_t left_;
};

class NoBytes : public ByteSource {
public:
    std::int64_t Read(char*, std::size_t) override { return 0; }
};

std::optional<std::int64_t> SizeOf(const FileDescriptor& file) {
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        return std::nullopt;
    }
    return info.st_size;
}

bool RenameWithoutReplacing(const FilePath& from, const FilePath& to) {
    if (::renameat2(AT_FDCWD, from.CStr(), AT_FDCWD, to.CStr(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL) {
        return false;
    }
    // A file system without that rename: a second name (refused when taken), then the first goes.
    return ::link(from.CStr(), to.CStr()) == 0 && ::unlink(from.CStr()) == 0;
}

// Renames the file to the first free name of "<name>.large", "<name>.large.1"...: never over another file.
bool SetAside(const FilePath& target) {
    for (int number = 0; number <= kNumberedAsideNames; ++number) {
        const FilePath aside =
            target.WithSuffix(number == 0 ? std::string(".large") : ".large." + std::to_string(number));
        if (RenameWithoutReplacing(target, aside)) {
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

// The whole source (no larger than kProfileSizeLimit) with the entries, rewritten in place.
bool RewriteEdited(const FileDescriptor& source, std::span<const ProfileEntry> entries,
                   const FilePath& target) {
    std::string text;
    std::vector<char> buffer(kCopyChunk);
    if (::lseek(source.Get(), 0, SEEK_SET) != 0) {
        return false;
    }
    while (true) {
        const ssize_t got = ReadSome(source, buffer.data(), buffer.size());
        if (got < 0 ||
            text.size() + std::size_t(std::max<ssize_t>(got, 0)) > std::size_t(kProfileSizeLimit)) {
            return false;
        }
        if (got == 0) {
            break;
        }
        text.append(buffer.data(), std::size_t(got));
    }
    return RewriteInPlace(target, EditProfileText(text, entries));
}

std::string CutToBuffer(std::string_view text, std::size_t bufferSize) {
    if (bufferSize == 0) {
        return {};
    }
    return std::string(text.substr(0, std::min(text.size(), bufferSize - 1)));
}

bool IsBlankOrCr(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Copies count bytes from the source's position to out.
bool CopyBytes(const FileDescriptor& source, ReplacementFile& out, std::int64_t count,
               std::vector<char>& buffer) {
    while (count > 0) {
        const ssize_t got = ReadSome(source, buffer.data(), std::min(buffer.size(), std::size_t(count)));
        if (got <= 0 || !out.Write(buffer.data(), std::size_t(got))) {
            return false;
        }
        count -= got;
    }
    return true;
}

bool CopyRest(const FileDescriptor& source, ReplacementFile& out, std::vector<char>& buffer) {
    while (true) {
        const ssize_t got = ReadSome(source, buffer.data(), buffer.size());
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        if (!out.Write(buffer.data(), std::size_t(got))) {
            return false;
        }
    }
}

// The old file (when there is one) with the edits, written to out.
bool WriteEdited(const FileDescriptor& source, const std::vector<ProfileEdit>& edits, ReplacementFile& out) {
    std::vector<char> buffer(kCopyChunk);
    std::int64_t at = 0;
    for (const ProfileEdit& edit : edits) {
        if (source.IsOpen() && !CopyBytes(source, out, edit.cutFrom - at, buffer)) {
            return false;
        }
        if (!out.Write(edit.insert.data(), edit.insert.size())) {
            return false;
        }
        if (source.IsOpen() && !Skip(source, edit.cutTo - edit.cutFrom)) {
            return false;
        }
        at = edit.cutTo;
    }
    return !source.IsOpen() || CopyRest(source, out, buffer);
}

} // namespace

std::string ReadProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize, const FilePath& path) {
    if (KindOf(path) == FileKind::File) {
        const FileDescriptor file = OpenForReading(path);
        if (file.IsOpen()) {
            FileSource source(file);
            if (const std::optional<std::string> value = FindProfileValue(source, section, key)) {
                return CutToBuffer(*value, bufferSize);
            }
        }
    }
    // The platform drops trailing blanks from the default as well.
    defaultValue = defaultValue.substr(0, defaultValue.find('\0'));
    while (!defaultValue.empty() && IsBlankOrCr(defaultValue.back())) {
        defaultValue.remove_suffix(1);
    }
    return CutToBuffer(defaultValue, bufferSize);
}

bool WriteProfileStrings(std::span<const ProfileEntry> entries, const FilePath& path,
                         const ProfileWriteOptions& options) {
    if (!std::all_of(entries.begin(), entries.end(), IsSafeEntry) || NamesOneKeyTwice(entries)) {
        return false;
    }
    // A settings file that is a link (kept with the user's other settings elsewhere) stays one.
    const FilePath target = FollowLinks(path);
    const FileKind kind = KindOf(target);
    if ((kind != FileKind::File && kind != FileKind::Missing) ||
        (kind == FileKind::Missing && !MakeFolders(target.Folder()))) {
        return false;
    }
    // The lock only orders writers: without it the write goes ahead, still one whole replacement.
    const FileLock lock(target.WithSuffix(".lock"), options.lockPatience, options.stopWaiting);
    if (lock.IsHeld()) {
        ReplacementFile::RemoveLeftovers(target);
    }
    // Looked at again: another process may have created the file meanwhile.
    FileDescriptor source;
    if (KindOf(target) == FileKind::File) {
        source = OpenForReading(target);
        const std::optional<std::int64_t> size = source.IsOpen() ? SizeOf(source) : std::nullopt;
        if (!size) {
            return false;
        }
        if (*size > kProfileSizeLimit) {
            // Renamed, never copied: the disk holds no more than before, and nothing of it is lost.
            if (!SetAside(target)) {
                return false;
            }
            source = FileDescriptor();
        }
    } else if (KindOf(target) != FileKind::Missing) {
        return false;
    }
    std::optional<std::vector<ProfileEdit>> edits;
    if (source.IsOpen()) {
        FileSource reader(source);
        edits = PlanProfileEdits(reader, entries);
        if (!edits || ::lseek(source.Get(), 0, SEEK_SET) != 0) {
            return false;
        }
    } else {
        NoBytes nothing;
        edits = PlanProfileEdits(nothing, entries);
    }
    ReplacementFile out(target);
    if (!out.IsOpen() && source.IsOpen()) {
        return RewriteEdited(source, entries, target);
    }
    return edits && WriteEdited(source, *edits, out) && out.Commit();
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const FilePath& path) {
    const ProfileEntry entry{section, key, value};
    return WriteProfileStrings(std::span(&entry, 1), path);
}

} // namespace ambrel
