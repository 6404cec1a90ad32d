#pragma once

#include <cstdint>

namespace ambrel {

// Left and top inclusive, right and bottom exclusive, in pixels.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// Arithmetic saturates at the 32-bit limits instead of wrapping.
bool InflateRect(Rect& rect, std::int32_t dx, std::int32_t dy);
bool OffsetRect(Rect& rect, std::int32_t dx, std::int32_t dy);
bool CopyRect(Rect& destination, const Rect& source);

// True when the rectangle holds no pixel (also when it is inverted).
[[nodiscard]] bool IsRectEmpty(const Rect& rect);
// The common part of two rectangles; false, with an all-zero destination, when they do not meet.
bool IntersectRect(Rect& destination, const Rect& a, const Rect& b);

} // namespace ambrel
