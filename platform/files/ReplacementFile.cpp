#include "platform/files/ReplacementFile.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ambrel {

namespace {

constexpr std::string_view kWorkSuffix = ".tmp";

// Eight hexadecimal digits; from the clock when the system has no random bytes to give.
std::string RandomPart() {
    std::uint32_t value = 0;
    if (::getrandom(&value, sizeof value, GRND_NONBLOCK) != sizeof value) {
        value = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                static_cast<std::uint32_t>(::getpid());
    }
    std::array<char, 9> text{};
    std::snprintf(text.data(), text.size(), "%08x", value);
    return text.data();
}

// A new file that nobody else opened: O_EXCL also refuses a link or a folder of that name.
FileDescriptor CreateWorkFile(const FilePath& target, mode_t mode, FilePath& work) {
    constexpr int kTries = 16;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        work = target.WithSuffix(std::string(kWorkSuffix) + "-" + RandomPart());
        int fd = -1;
        do {
            fd = ::open(work.CStr(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            return FileDescriptor(fd);
        }
        if (errno != EEXIST) {
            break;
        }
    }
    work = FilePath();
    return {};
}

// "<name>.tmp" (as older versions named it) or "<name>.tmp-..." beside the target.
bool IsWorkFileName(std::string_view entry, std::string_view target) {
    if (!entry.starts_with(target) || !entry.substr(target.size()).starts_with(kWorkSuffix)) {
        return false;
    }
    const std::string_view rest = entry.substr(target.size() + kWorkSuffix.size());
    return rest.empty() || rest.starts_with('-');
}

} // namespace

ReplacementFile::ReplacementFile(FilePath target) : target_(std::move(target)) {
    // A new file gets the usual permissions (0666 less the umask); a replaced one keeps its own.
    const mode_t mode = PermissionsOf(target_).value_or(0666);
    file_ = CreateWorkFile(target_, mode, work_);
    if (!file_.IsOpen()) {
        return;
    }
    held_ = FileDescriptor(::fcntl(file_.Get(), F_DUPFD_CLOEXEC, 0));
    failed_ = !held_.IsOpen() || ::flock(held_.Get(), LOCK_EX | LOCK_NB) != 0;
    if (!failed_ && KindOf(target_) == FileKind::File) {
        failed_ = ::fchmod(file_.Get(), mode) != 0;
    }
}

ReplacementFile::~ReplacementFile() {
    if (!work_.IsEmpty() && (file_.IsOpen() || failed_)) {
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
    held_.Close();
    const FileDescriptor folder(::open(target_.Folder().CStr(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) {
        ::fsync(folder.Get());
    }
    return true;
}

void ReplacementFile::RemoveLeftovers(const FilePath& target) {
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(target.Folder().CStr()), ::closedir);
    if (!folder) {
        return;
    }
    while (const dirent* entry = ::readdir(folder.get())) {
        if (!IsWorkFileName(entry->d_name, target.FileName())) {
            continue;
        }
        const FileDescriptor file(
            ::openat(::dirfd(folder.get()), entry->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        struct stat info {};
        // A writer that still runs holds its lock: its file stays.
        if (file.IsOpen() && ::fstat(file.Get(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::flock(file.Get(), LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(::dirfd(folder.get()), entry->d_name, 0);
        }
    }
}

} // namespace ambrel
