/*
 * Turns stored text into the values start-up applies, and values back into text, with one constant
 * table of rules per key steering both directions. A read passes the profile text through
 * ReadNumber to ApplySettingPolicy, which rounds the number and then keeps it, clamps it or swaps
 * in the default. A write limits a value only to the key's written type, so the narrower range
 * takes effect at the next read.
 */
#include "window/SettingsKeys.h"

#include "colour/ColorText.h"
#include "platform/files/IniFile.h"

#include <algorithm>
#include <limits>

namespace ambrel {

namespace {

constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

using enum SettingKey;
using enum OutOfRange;
using enum WrittenAs;

// One row per key, in the order of SettingKey. Channels, brightness and tab are clamped: a value past the end
// of a slider or the tab strip means "as far as it goes". Format, byte order and active end are choices, and
// a gradient colour beyond 24 bits is no colour, so those fall back to their defaults. The window position is
// applied as read.
constexpr std::array<SettingEntry, kSettingCount> kEntries = {{
    // key, section, name, default text, default, buffer, min, max, out of range, written as
    {Color0, "Color", "Color0", "0", 0, 4, 0, 255, Clamp, U8},
    {Color1, "Color", "Color1", "0", 0, 4, 0, 255, Clamp, U8},
    {Color2, "Color", "Color2", "0", 0, 4, 0, 255, Clamp, U8},
    {Brightness, "Color", "Brightness", "0", 0, 5, -255, 255, Clamp, I16},
    {Tab, "View", "Tab", "1", 1, 4, 1, 2, Clamp, I16},
    {Format, "View", "Format", "0", 0, 2, 0, 4, Default, U8},
    {RgbMode, "View", "RGB Mode", "0", 0, 2, 0, 1, Default, U8},
    {Left, "View", "Left", "150", 150, 10, kInt32Min, kInt32Max, AsRead, I32},
    {Top, "View", "Top", "150", 150, 10, kInt32Min, kInt32Max, AsRead, I32},
    {Gradient0, "Color", "Gradient0", "0", 0, 10, 0, 16777215, Default, I32},
    {Gradient1, "Color", "Gradient1", "0", 0, 10, 0, 16777215, Default, I32},
    {ActiveGradient, "View", "Active Gradient", "0", 0, 2, 0, 1, Default, U8},
}};

// EntryOf indexes the table by the key's number, so a misplaced row would hand one key another's
// rules. A row left out at the end is caught as well: it would be zero-filled, and its key would
// read as Color0.
static_assert([] {
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        if (static_cast<std::size_t>(kEntries[i].key) != i) {
            return false;
        }
    }
    return true;
}());

SettingValue Whole(std::int32_t value) {
    return {value, double(value)};
}

} // namespace

const SettingEntry& EntryOf(SettingKey key) {
    return kEntries[static_cast<std::size_t>(key)];
}

SettingValue ApplySettingPolicy(SettingKey key, double number) {
    const SettingEntry& entry = EntryOf(key);
    // The 32-bit check comes before the range policy, so it overrides Clamp: a brightness of 300
    // becomes 255, but one of 10000000000 becomes the default 0.
    const std::optional<std::int32_t> rounded = RoundToInt32(number);
    if (!rounded) {
        return Whole(entry.defaultValue);
    }
    // The clamp works on the unrounded number to keep its fraction: 1.3 gives position 1.3 and
    // whole 1, while 7 gives 2.0 and 2.
    if (key == Tab) {
        const double position = std::clamp(number, double(entry.min), double(entry.max));
        return {RoundToInt32(position).value_or(entry.defaultValue), position};
    }
    if (*rounded >= entry.min && *rounded <= entry.max) {
        return Whole(*rounded);
    }
    switch (entry.outOfRange) {
    case Clamp:
        return Whole(std::clamp(*rounded, entry.min, entry.max));
    case Default:
        return Whole(entry.defaultValue);
    case AsRead:
        break;
    }
    return Whole(*rounded);
}

SettingValue ParseSetting(SettingKey key, std::string_view text) {
    return ApplySettingPolicy(key, ReadNumber(text));
}

SettingValue ReadSetting(SettingKey key, const FilePath& path) {
    const SettingEntry& entry = EntryOf(key);
    return ParseSetting(
        key, ReadProfileString(entry.section, entry.name, entry.defaultText, entry.bufferSize, path));
}

// The value stays 64 bits wide until it is clamped, so a large one cannot wrap: 300 in a U8 key is
// written as 255, -5 as 0. A brightness of -300 fits I16 and is written unchanged.
std::string FormatSettingValue(SettingKey key, std::int64_t value) {
    std::int64_t low = kInt32Min;
    std::int64_t high = kInt32Max;
    switch (EntryOf(key).writtenAs) {
    case U8:
        low = 0;
        high = std::numeric_limits<std::uint8_t>::max();
        break;
    case I16:
        low = std::numeric_limits<std::int16_t>::min();
        high = std::numeric_limits<std::int16_t>::max();
        break;
    case I32:
        break;
    }
    return std::to_string(std::clamp(value, low, high));
}

bool WriteSetting(SettingKey key, std::int64_t value, const FilePath& path) {
    const SettingEntry& entry = EntryOf(key);
    return WriteProfileString(entry.section, entry.name, FormatSettingValue(key, value), path);
}

bool WriteSettings(const SettingValues& values, const FilePath& path, const ProfileWriteOptions& options) {
    std::array<std::string, kSettingCount> texts;
    std::array<ProfileEntry, kSettingCount> entries;
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        const SettingKey key = kShutdownWriteOrder[i];
        const SettingEntry& entry = EntryOf(key);
        // Values are indexed by key, not by write position: at i = 4 the key is Gradient0, whose
        // value is at index 9.
        texts[i] = FormatSettingValue(key, values[static_cast<std::size_t>(key)]);
        entries[i] = {entry.section, entry.name, texts[i]};
    }
    return WriteProfileStrings(entries, path, options);
}

} // namespace ambrel
