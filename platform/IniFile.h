#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

namespace ambrel {

// The initialisation-file layout: "[section]" header lines, then "key=value" lines. Sections and keys match
// without regard to (ASCII) case; the first occurrence of a key wins. Texts are bytes, passed through as they
// are.

// The value of key in section, with the blanks around it removed; the default when the file, the section or
// the key is missing. Like a C buffer of bufferSize characters, at most bufferSize - 1 of them come back (0
// or 1 gives ""). The file is read line by line and left open no longer than the call.
std::string ReadProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize, const QString& path);

// Sets key in section to value: in place when the key exists, else at the end of its section, else in a new
// section at the end of the file (a missing file, and a missing folder, are created). Every other line is
// kept byte for byte, and so are the file's line endings. The file is replaced atomically: on false it is as
// it was. Names and values that could break the layout (line breaks, NUL, "]" in a section, "=" in a key, a
// key that reads as a header or a comment, blanks at either end of a name) are refused with false.
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const QString& path);

} // namespace ambrel
