#include "platform/files/InPlaceRewrite.h"

#include "platform/files/FileBytes.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace ambrel {

bool RewriteInPlace(const FilePath& path, std::string_view contents) {
    FileDescriptor file;
    do {
        file = FileDescriptor(::open(path.CStr(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW));
    } while (!file.IsOpen() && errno == EINTR);
    if (!file.IsOpen()) {
        return false;
    }
    const auto size = static_cast<off_t>(contents.size());
    // FALLOC_FL_KEEP_SIZE: the blocks are reserved while the file keeps its old length and bytes.
    if (size > 0 && ::fallocate(file.Get(), FALLOC_FL_KEEP_SIZE, 0, size) != 0) {
        return false;
    }
    return WriteAll(file, contents.data(), contents.size()) && ::ftruncate(file.Get(), size) == 0 &&
           ::fsync(file.Get()) == 0 && file.Close();
}

} // namespace ambrel
