#pragma once

#include "platform/files/FilePath.h"
#include "platform/files/IniFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ambrel {

// The twelve keys of the settings file, in the order start-up reads them.
enum class SettingKey : std::uint8_t {
    Color0,
    Color1,
    Color2,
    Brightness,
    Tab,
    Format,
    RgbMode,
    Left,
    Top,
    Gradient0,
    Gradient1,
    ActiveGradient,
};

inline constexpr std::size_t kSettingCount = 12;

// What a stored value outside its range turns into. The program never writes such values; they come from a
// damaged or hand-edited file.
enum class OutOfRange : std::uint8_t {
    Clamp,   // the nearest end of the range
    Default, // the key's default
    AsRead,  // no range: applied as read
};

// The type a value is written as; a value beyond it is written as the nearest value it can hold. The window
// position is whole twips, written as a plain integer.
enum class WrittenAs : std::uint8_t { U8, I16, I32 };

struct SettingEntry {
    SettingKey key;
    std::string_view section;
    std::string_view name;
    std::string_view defaultText; // what the reader is handed for a missing key
    std::int32_t defaultValue;    // the same as a number, for values the policy turns away
    std::size_t bufferSize;       // the reader's buffer: at most bufferSize - 1 characters are read
    std::int32_t min;
    std::int32_t max;
    OutOfRange outOfRange;
    WrittenAs writtenAs;
};

const SettingEntry& EntryOf(SettingKey key);

inline constexpr std::array<SettingKey, kSettingCount> kStartupReadOrder = {
    SettingKey::Color0, SettingKey::Color1,    SettingKey::Color2,    SettingKey::Brightness,
    SettingKey::Tab,    SettingKey::Format,    SettingKey::RgbMode,   SettingKey::Left,
    SettingKey::Top,    SettingKey::Gradient0, SettingKey::Gradient1, SettingKey::ActiveGradient,
};

// Section "Color" first, then "View"; a new file lists its keys in this order.
inline constexpr std::array<SettingKey, kSettingCount> kShutdownWriteOrder = {
    SettingKey::Color0,    SettingKey::Color1,    SettingKey::Color2,  SettingKey::Brightness,
    SettingKey::Gradient0, SettingKey::Gradient1, SettingKey::Tab,     SettingKey::Format,
    SettingKey::Left,      SettingKey::Top,       SettingKey::RgbMode, SettingKey::ActiveGradient,
};

// A value as start-up applies it. `whole` is what every key but "Tab" uses; "Tab" keeps the number read,
// within its range, in `position` (its rounded value is in `whole` as well).
struct SettingValue {
    std::int32_t whole = 0;
    double position = 0.0;

    bool operator==(const SettingValue&) const = default;
};

// The number read from a stored value (ReadNumber) through the key's range policy. A number that does not fit
// 32 bits, whatever the key, gives the default.
SettingValue ApplySettingPolicy(SettingKey key, double number);
// Text as the reader returns it (already cut to the key's buffer) to the value start-up applies.
SettingValue ParseSetting(SettingKey key, std::string_view text);
// Reads one key from the file at path: default, buffer cut, number reader and range policy.
SettingValue ReadSetting(SettingKey key, const FilePath& path);

// The written form: plain decimal, "-" before a negative value, no "+", no blanks, no leading zeros; a value
// beyond the key's written type is written as the nearest value that type holds.
std::string FormatSettingValue(SettingKey key, std::int64_t value);
// Writes one key into the file at path; false when the file could not be replaced (the old one is then
// whole).
bool WriteSetting(SettingKey key, std::int64_t value, const FilePath& path);

// A value for every key, indexed by SettingKey.
using SettingValues = std::array<std::int64_t, kSettingCount>;
// All twelve keys in the shut-down order, as one replacement of the file: the same bytes as twelve
// WriteSetting calls, under the file's lock (WriteProfileStrings). False when the file could not be replaced
// (the old one is then whole).
bool WriteSettings(const SettingValues& values, const FilePath& path,
                   const ProfileWriteOptions& options = {});

} // namespace ambrel
