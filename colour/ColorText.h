#pragma once

#include "colour/ColorValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ambrel {

enum class FormatMode : std::uint8_t { Dec = 0, Hex = 1, Oct = 2, RGB = 3, Bin = 4 };
enum class ByteOrder : std::uint8_t { RRGGBB = 0, BBGGRR = 1 };

// nullopt: unknown mode (the caller leaves its text alone).
std::optional<std::string> FormatColorText(ColorRef colour, FormatMode mode, ByteOrder order);
// Never fails: text that overflows reads as 0.
std::int32_t ParseColorText(std::string_view text, FormatMode mode, ByteOrder order);
// The same reading, with the overflow that makes ParseColorText give 0 (and a mode that is none of the five)
// reported as nullopt.
std::optional<std::int32_t> TryParseColorText(std::string_view text, FormatMode mode, ByteOrder order);
std::string ToBinary(std::int32_t value);
// nullopt: overflow.
std::optional<std::int32_t> FromBinary(std::string_view text);
// The number reader of every text input: leading number, "&H" / "&O" radix prefixes, 0 when none.
double ReadNumber(std::string_view text);
// To the nearest integer, halves to even, into signed 32 bits; nullopt on overflow, NaN or infinity.
std::optional<std::int32_t> RoundToInt32(double value);

} // namespace ambrel
