#pragma once

#include "platform/files/FilePath.h"
#include "platform/files/IniLayout.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace ambrel {

// Settings files in the initialisation-file layout (IniLayout.h), on byte paths.

// A file larger than this is no settings file (a damaged one, or something else under its name): only its
// first kProfileSizeLimit bytes are read, and a write sets the whole file aside ("<name>.large") and puts a
// new one in its place.
inline constexpr std::int64_t kProfileSizeLimit = std::int64_t{16} * 1024 * 1024;

// The value of key in section, with the blanks around it removed; the default when the file, the section or
// the key is missing. Like a C buffer of bufferSize characters, at most bufferSize - 1 of them come back (0
// or 1 gives ""). The file is read line by line and left open no longer than the call.
std::string ReadProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize, const FilePath& path);

struct ProfileWriteOptions {
    // How long a write waits for another process's write of the same file before it writes all the same.
    std::chrono::milliseconds lockPatience{2000};
    // When given, ends that wait as soon as it says so (a second request to quit, say).
    std::function<bool()> stopWaiting;
};

// Sets every entry's key in its section, with the same bytes as setting them one after the other: in place
// when the key exists, else at the end of its section, else in a new section at the end of the file (a
// missing file, and a missing folder, are created). Every other line is kept byte for byte, and so are the
// file's line breaks. The file is replaced atomically, once every byte has reached the disk, and on false it
// is as it was. Where the folder cannot take a new file but the file itself may be written, it is rewritten
// in place instead (RewriteInPlace). A lock beside it ("<name>.lock") orders processes that write at the
// same moment; a lock that cannot be had (its path is no plain file, the folder takes no new file, the wait
// ran out) does not stop the write, since each replacement leaves a whole file on its own. A file larger
// than kProfileSizeLimit is renamed to "<name>.large" ("<name>.large.1" and so on when that is taken) and a
// new file holds the entries. Entries that could break the layout (IsSafeEntry) or that name one key twice
// are refused with false.
bool WriteProfileStrings(std::span<const ProfileEntry> entries, const FilePath& path,
                         const ProfileWriteOptions& options = {});

// One key, as WriteProfileStrings.
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const FilePath& path);

} // namespace ambrel
