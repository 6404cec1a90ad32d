/*
 * Computes on rectangle edges in 64 bits and clamps the results back to 32. Inflating, offsetting
 * and copying return true in every case, while the intersection reports whether the two rectangles
 * share a pixel.
 */
#include "platform/drawing/Rect.h"

#include <algorithm>
#include <limits>

namespace ambrel {

namespace {

std::int32_t SaturatingAdd(std::int32_t value, std::int64_t delta) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + delta;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

bool InflateRect(Rect& rect, std::int32_t dx, std::int32_t dy) {
    // Widened before the negation, because negating the lowest 32-bit value would overflow.
    // Negative amounts shrink and can invert: with dx = -3, edges 0 and 4 become 3 and 1.
    rect.left = SaturatingAdd(rect.left, -static_cast<std::int64_t>(dx));
    rect.top = SaturatingAdd(rect.top, -static_cast<std::int64_t>(dy));
    rect.right = SaturatingAdd(rect.right, dx);
    rect.bottom = SaturatingAdd(rect.bottom, dy);
    return true;
}

bool OffsetRect(Rect& rect, std::int32_t dx, std::int32_t dy) {
    // Each edge clamps on its own, so a rectangle pushed against the limit loses size.
    rect.left = SaturatingAdd(rect.left, dx);
    rect.top = SaturatingAdd(rect.top, dy);
    rect.right = SaturatingAdd(rect.right, dx);
    rect.bottom = SaturatingAdd(rect.bottom, dy);
    return true;
}

bool CopyRect(Rect& destination, const Rect& source) {
    destination = source;
    return true;
}

bool IsRectEmpty(const Rect& rect) {
    return rect.left >= rect.right || rect.top >= rect.bottom;
}

bool IntersectRect(Rect& destination, const Rect& a, const Rect& b) {
    // Built apart from destination, which may therefore be a or b itself.
    const Rect common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
    if (IsRectEmpty(common)) {
        destination = Rect{};
        return false;
    }
    destination = common;
    return true;
}

} // namespace ambrel
