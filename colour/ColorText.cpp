#include "colour/ColorText.h"

#include "colour/NumberReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <limits>
#include <utility>

namespace ambrel {

namespace {

constexpr std::size_t kBinaryWidth = 24;

char ToUpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool MatchesAt(std::string_view text, std::size_t at, std::string_view pattern) {
    if (at + pattern.size() > text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (ToUpperAscii(text[at + i]) != pattern[i]) {
            return false;
        }
    }
    return true;
}

std::size_t FindIgnoringCase(std::string_view text, std::string_view pattern, std::size_t from) {
    if (pattern.size() == 1 && (pattern[0] < 'A' || pattern[0] > 'Z')) {
        return text.find(pattern[0], from);
    }
    for (std::size_t at = from; at < text.size(); ++at) {
        if (ToUpperAscii(text[at]) == pattern[0] && MatchesAt(text, at, pattern)) {
            return at;
        }
    }
    return std::string_view::npos;
}

// One pass, left to right, matches never overlapping: what is left after a removal is not searched again, so
// "&&HH" keeps one "&H". Letters of the pattern are upper case and match either case. Matches at the very
// start or end only narrow the view; other removals build the result in `storage`.
std::string_view RemoveAll(std::string_view text, std::string_view pattern, std::string& storage) {
    while (MatchesAt(text, 0, pattern)) {
        text.remove_prefix(pattern.size());
    }
    std::size_t match = FindIgnoringCase(text, pattern, 0);
    if (match == std::string_view::npos) {
        return text;
    }
    if (match + pattern.size() == text.size()) {
        return text.substr(0, match);
    }
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    while (match != std::string_view::npos) {
        result.append(text.substr(from, match - from));
        from = match + pattern.size();
        match = FindIgnoringCase(text, pattern, from);
    }
    result.append(text.substr(from));
    storage = std::move(result);
    return storage;
}

std::optional<std::int32_t> ParseHex(std::string_view text, ByteOrder order, std::string& storage) {
    const std::string_view typed = RemoveAll(text, "&H", storage);
    if (order != ByteOrder::RRGGBB) {
        return RoundToInt32(ReadRadixDigits(typed, 16));
    }
    // Red, green and blue pairs as typed; the number is read blue first. Short text gives short pieces.
    const std::string_view red = typed.substr(0, 2);
    const std::string_view green = typed.substr(std::min<std::size_t>(2, typed.size()), 2);
    const std::string_view blue = typed.substr(std::min<std::size_t>(4, typed.size()), 2);
    std::array<char, 6> reordered{};
    std::size_t length = 0;
    for (const std::string_view piece : {blue, green, red}) {
        for (const char c : piece) {
            reordered[length++] = c;
        }
    }
    return RoundToInt32(ReadRadixDigits(std::string_view(reordered.data(), length), 16));
}

std::optional<std::int32_t> ParseRgb(std::string_view text, std::string& storage) {
    std::string_view rest = RemoveAll(RemoveAll(text, "RGB(", storage), ")", storage);
    std::array<int, 3> channels{};
    for (int& channel : channels) {
        const std::size_t comma = rest.find(',');
        const std::optional<std::int32_t> value = RoundToInt32(ReadNumber(rest.substr(0, comma)));
        if (!value) {
            return std::nullopt;
        }
        channel = ClampValue(*value, 255, 0);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return static_cast<std::int32_t>(ComposeColor(channels[0], channels[1], channels[2]));
}

template <typename Number> std::string Written(Number value, int base) {
    std::array<char, 40> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, base);
    return std::string(buffer.data(), result.ptr);
}

// Three channels, each as two upper-case hexadecimal digits, in the order given.
std::string HexTriple(std::uint8_t first, std::uint8_t second, std::uint8_t third) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    const std::array<char, 6> text = {kDigits[first >> 4],    kDigits[first & 0x0F], kDigits[second >> 4],
                                      kDigits[second & 0x0F], kDigits[third >> 4],   kDigits[third & 0x0F]};
    return std::string(text.data(), text.size());
}

// Writes "RGB(r,g,b)" into a local buffer first, so that the common short texts need no heap block.
std::string RgbCall(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    std::array<char, 16> text{'R', 'G', 'B', '('};
    std::size_t length = 4;
    const auto put = [&text, &length](std::uint8_t value, char after) {
        if (value >= 100) {
            text[length++] = static_cast<char>('0' + value / 100);
        }
        if (value >= 10) {
            text[length++] = static_cast<char>('0' + value / 10 % 10);
        }
        text[length++] = static_cast<char>('0' + value % 10);
        text[length++] = after;
    };
    put(red, ',');
    put(green, ',');
    put(blue, ')');
    return std::string(text.data(), length);
}

// What the number reader makes of a single character: a digit's value, 0 for anything else.
std::int64_t LoneDigit(char c) {
    const int digit = c - '0';
    return digit >= 0 && digit <= 9 ? digit : 0;
}

} // namespace

// The colour is written as the system holds it, a signed 32-bit number: a plain colour reads the same either
// way, and a value with a top byte (never passed in) still reads back in decimal. Octal shows its bit
// pattern.
std::optional<std::string> FormatColorText(ColorRef colour, FormatMode mode, ByteOrder order) {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    SplitColor(colour, red, green, blue);
    switch (mode) {
    case FormatMode::Dec:
        return Written(static_cast<std::int32_t>(colour), 10);
    case FormatMode::Hex: {
        const bool redFirst = order == ByteOrder::RRGGBB;
        return HexTriple(redFirst ? red : blue, green, redFirst ? blue : red);
    }
    case FormatMode::Oct:
        return Written(colour, 8);
    case FormatMode::RGB:
        return RgbCall(red, green, blue);
    case FormatMode::Bin:
        return ToBinary(static_cast<std::int32_t>(colour));
    }
    return std::nullopt;
}

std::int32_t ParseColorText(std::string_view text, FormatMode mode, ByteOrder order) {
    return TryParseColorText(text, mode, order).value_or(0);
}

std::optional<std::int32_t> TryParseColorText(std::string_view text, FormatMode mode, ByteOrder order) {
    std::string storage;
    const std::string_view compact = RemoveAll(text, " ", storage);
    std::optional<std::int32_t> value;
    switch (mode) {
    case FormatMode::Dec:
        value = RoundToInt32(ReadNumber(compact));
        break;
    case FormatMode::Hex:
        value = ParseHex(compact, order, storage);
        break;
    case FormatMode::Oct:
        value = RoundToInt32(ReadRadixDigits(RemoveAll(compact, "&O", storage), 8));
        break;
    case FormatMode::RGB:
        value = ParseRgb(compact, storage);
        break;
    case FormatMode::Bin:
        value = FromBinary(compact);
        break;
    }
    return value;
}

std::string ToBinary(std::int32_t value) {
    if (value <= 0) {
        return std::string(kBinaryWidth, '0');
    }
    const auto bits = static_cast<std::uint32_t>(value);
    const std::size_t width =
        std::max<std::size_t>(kBinaryWidth, static_cast<std::size_t>(std::bit_width(bits)));
    std::string digits(width, '0');
    for (std::size_t place = 0; place < width; ++place) {
        digits[width - 1 - place] = static_cast<char>('0' + ((bits >> place) & 1u));
    }
    return digits;
}

// Each character counts with its LoneDigit value at its binary place, from the right. Every term is
// non-negative, so the running sum leaves the 32-bit range exactly when the final one does. Past place 2^31
// only zeros can follow, or the sum overflows; leading zeros of any number never overflow.
std::optional<std::int32_t> FromBinary(std::string_view text) {
    constexpr std::size_t kPlaces = 32;
    const std::size_t low = text.size() > kPlaces ? text.size() - kPlaces : 0;
    for (std::size_t i = 0; i < low; ++i) {
        if (LoneDigit(text[i]) != 0) {
            return std::nullopt;
        }
    }
    std::int64_t result = 0;
    for (std::size_t i = low; i < text.size(); ++i) {
        result = result * 2 + LoneDigit(text[i]);
    }
    if (result > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(result);
}

} // namespace ambrel
