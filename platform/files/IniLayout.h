#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ambrel {

// The initialisation-file layout, without files: "[section]" header lines, then "key=value" lines. Sections
// and keys match without regard to (ASCII) case; the first occurrence of a key wins. Texts are bytes, passed
// through as they are.

// Where bytes come from, read front to back.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to size bytes; 0 at the end, -1 on an error.
    virtual std::int64_t Read(char* data, std::size_t size) = 0;
};

// The value of key in section, with the blanks (and one pair of quotes) around it removed; nothing when the
// section or key is missing or the source fails. Only the first 64 KiB of a line are looked at.
std::optional<std::string> FindProfileValue(ByteSource& source, std::string_view section,
                                            std::string_view key);

struct ProfileEntry {
    std::string_view section;
    std::string_view key;
    std::string_view value;
};

// Whether writing the entry keeps the layout: no line breaks or NUL anywhere, no "]" in the section, no "="
// in the key, a key that reads as neither a header nor a comment, no blanks at either end of a name.
bool IsSafeEntry(const ProfileEntry& entry);
// Whether two entries name the same key of the same section (in any case).
bool NamesOneKeyTwice(std::span<const ProfileEntry> entries);

// Bytes [cutFrom, cutTo) of the old file give way to insert.
struct ProfileEdit {
    std::int64_t cutFrom = 0;
    std::int64_t cutTo = 0;
    std::string insert;
};

// The edits, in file order, that give the same bytes as writing the entries one after the other: each key
// replaced in place when it exists, else added at the end of its section, else in a new section at the end of
// the file; the file's line breaks are kept. One pass over the source; nothing when it fails. The entries
// name distinct keys and are safe (IsSafeEntry).
std::optional<std::vector<ProfileEdit>> PlanProfileEdits(ByteSource& source,
                                                         std::span<const ProfileEntry> entries);

// The edits applied to text in memory.
std::string EditProfileText(std::string_view text, std::span<const ProfileEntry> entries);

} // namespace ambrel
