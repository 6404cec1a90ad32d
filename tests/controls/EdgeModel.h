#pragma once

#include "colour/ColorValue.h"

#include <cstdint>

namespace ambrel::test {

// One 1-pixel border ring `inset` pixels inside a width x height box: the top and left lines take
// `topLeft`, the bottom and right lines `bottomRight`, and the two corners where they meet (top right,
// bottom left) belong to the bottom and right lines. Answers false when (x, y) is not on the ring.
inline bool OnRing(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                   std::int32_t inset, ColorRef topLeft, ColorRef bottomRight, ColorRef& colour) {
    const std::int32_t right = width - 1 - inset;
    const std::int32_t bottom = height - 1 - inset;
    if (x < inset || y < inset || x > right || y > bottom) {
        return false;
    }
    if (x == right || y == bottom) {
        colour = bottomRight;
        return true;
    }
    if (x == inset || y == inset) {
        colour = topLeft;
        return true;
    }
    return false;
}

} // namespace ambrel::test
