#pragma once

#include "platform/files/FilePath.h"
#include "platform/files/IniLayout.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace ambrel {

// Settings files in the initialisation-file layout (IniLayout.h), on byte paths.

// The value of key in section, with the blanks around it removed; the default when the file, the section or
// the key is missing. Like a C buffer of bufferSize characters, at most bufferSize - 1 of them come back (0
// or 1 gives ""). The file is read line by line and left open no longer than the call.
std::string ReadProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize, const FilePath& path);

// Sets every entry's key in its section, with the same bytes as setting them one after the other: in place
// when the key exists, else at the end of its section, else in a new section at the end of the file (a
// missing file, and a missing folder, are created). Every other line is kept byte for byte, and so are the
// file's line breaks. Reading the file and replacing it happen under a lock beside it ("<name>.lock"), so
// that processes writing at the same moment each leave a whole file, one after the other; the file is
// replaced atomically, once every byte has reached the disk, and on false it is as it was. Entries that could
// break the layout (IsSafeEntry) or that name one key twice are refused with false.
bool WriteProfileStrings(std::span<const ProfileEntry> entries, const FilePath& path);

// One key, as WriteProfileStrings.
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const FilePath& path);

} // namespace ambrel
