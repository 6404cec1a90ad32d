/*
 * Checks the rectangle helpers at ordinary values and at the 32-bit limits, where plain arithmetic
 * would overflow. Inflating and offsetting change the rectangle in place, while copying and
 * intersecting write to their first argument.
 */
#include "platform/drawing/Rect.h"

#include <gtest/gtest.h>
#include <limits>

namespace ambrel {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Inflating subtracts dx from the left and adds it to the right, so 0..23 with -2 becomes 2..21; a
// rectangle shrunk too far is left inverted. Each edge stops at the limit by itself, so an offset
// can lose width: kMax - 5..kMax moved by 100 ends as kMax..kMax.
TEST(Rect, InflateAndOffsetSaturate) {
    const struct {
        const char* name;
        Rect start;
        bool inflate;
        std::int32_t dx;
        std::int32_t dy;
        Rect expected;
    } cases[] = {
        {"shrink by two", {0, 0, 23, 18}, true, -2, -2, {2, 2, 21, 16}},
        {"grow", {5, 6, 7, 8}, true, 3, 1, {2, 5, 10, 9}},
        {"shrink past inverted", {0, 0, 2, 2}, true, -5, -5, {5, 5, -3, -3}},
        {"grow at the limits", {kMin + 1, kMin, kMax - 1, kMax}, true, 10, 10, {kMin, kMin, kMax, kMax}},
        {"shrink at the limits", {kMax, kMax, kMin, kMin}, true, kMin, kMin, {kMax, kMax, kMin, kMin}},
        {"offset", {1, 2, 3, 4}, false, 10, -20, {11, -18, 13, -16}},
        {"offset past max", {kMax - 5, 0, kMax, 1}, false, 100, 0, {kMax, 0, kMax, 1}},
        {"offset past min", {0, kMin + 3, 1, kMin + 4}, false, 0, kMin, {0, kMin, 1, kMin}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rect rect = c.start;
        EXPECT_TRUE(c.inflate ? InflateRect(rect, c.dx, c.dy) : OffsetRect(rect, c.dx, c.dy));
        EXPECT_EQ(rect, c.expected);
    }
}

TEST(Rect, CopyEmptyAndIntersect) {
    Rect copy{9, 9, 9, 9};
    EXPECT_TRUE(CopyRect(copy, Rect{1, 2, 3, 4}));
    EXPECT_EQ(copy, (Rect{1, 2, 3, 4}));

    EXPECT_FALSE(IsRectEmpty(Rect{0, 0, 1, 1}));
    EXPECT_TRUE(IsRectEmpty(Rect{0, 0, 0, 5}));
    EXPECT_TRUE(IsRectEmpty(Rect{0, 5, 5, 4}));
    // The width taken as a 32-bit difference, kMin - kMax, would wrap round to 1 and look filled;
    // comparing the edges avoids that.
    EXPECT_TRUE(IsRectEmpty(Rect{kMax, kMin, kMin, kMax}));

    Rect common;
    EXPECT_TRUE(IntersectRect(common, Rect{0, 0, 10, 10}, Rect{5, -5, 20, 7}));
    EXPECT_EQ(common, (Rect{5, 0, 10, 7}));
    EXPECT_TRUE(IntersectRect(common, Rect{kMin, kMin, kMax, kMax}, Rect{-1, -2, 3, 4}));
    EXPECT_EQ(common, (Rect{-1, -2, 3, 4}));
    // Right and bottom edges are exclusive, so rectangles that merely touch at x = 10 share
    // nothing, and the result is reset instead of keeping the previous intersection.
    EXPECT_FALSE(IntersectRect(common, Rect{0, 0, 10, 10}, Rect{10, 0, 20, 10}));
    EXPECT_EQ(common, Rect{});
}

} // namespace
} // namespace ambrel
