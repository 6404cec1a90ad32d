#pragma once

#include "colour/ColorValue.h"

#include <cstdint>

namespace ambrel {

// Columns of a skin's metadata. The fills and the key colour lie on row 2 x CellSize, the other values on
// the skin copy's last row.
inline constexpr std::int32_t kSkinNormalFillX = 0;
inline constexpr std::int32_t kSkinPressedFillX = 1;
inline constexpr std::int32_t kSkinKeyColorX = 2;
inline constexpr std::int32_t kSkinTextColorX = 3;
inline constexpr std::int32_t kSkinPressedTextColorX = 4;
inline constexpr std::int32_t kSkinCellSizeX = 5;
inline constexpr std::int32_t kSkinOffsetXX = 6;
inline constexpr std::int32_t kSkinOffsetYX = 7;

// The largest cell size a skin pixel can hold; larger (or below 1) the skin cannot be cut.
inline constexpr std::int32_t kMaxCellSize = 0xFFFFFF;

constexpr bool IsUsableCellSize(std::int32_t size) {
    return size >= 1 && size <= kMaxCellSize;
}

// All three channels: R + 256 G + 65536 B (an invalid read gives -1).
constexpr std::int32_t DecodeSkinCellSize(ColorRef pixel) {
    return static_cast<std::int32_t>(pixel);
}

// The low 16 bits, R + 256 G, as a signed number: green 128 or more is negative; blue is dropped.
constexpr std::int16_t DecodeSkinOffset(ColorRef pixel) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(pixel & 0xFFFFu));
}

} // namespace ambrel
