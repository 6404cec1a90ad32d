/*
 * Compares DrawFocusRect with a pixel by pixel model of a dotted outline. Each case starts from a
 * patterned surface and its copy, sets a background colour and draws the rectangle twice. After
 * the first call every second outline pixel must be the old one XORed with the background; after
 * the second the copy must be matched again, since XOR undoes itself.
 */
#include "PlatformTestSupport.h"
#include "platform/drawing/Drawing.h"

#include <gtest/gtest.h>
#include <limits>

namespace ambrel {
namespace {

using test::Patterned;
using test::PixelsAre;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

bool OnOutline(std::int32_t x, std::int32_t y, const Rect& r) {
    // An empty or inverted rectangle ends here. Past this point r.right is above x and r.bottom
    // above y, so subtracting 1 cannot overflow.
    if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) {
        return false;
    }
    return x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1;
}

TEST(DrawFocusRect, DotsOfTheOutlineXoredWithTheBackground) {
    const struct {
        const char* name;
        Rect rect;
        ColorRef background;
        bool seen;
    } cases[] = {
        {"active gradient end", {2, 2, 21, 16}, 0x00EEEEEE, true},
        {"plain inversion", {1, 1, 9, 6}, 0x00FFFFFF, true},
        {"odd start", {1, 2, 8, 7}, 0x00123456, true},
        {"one column", {3, 1, 4, 7}, 0x00FFFFFF, true},
        {"one row", {1, 4, 9, 5}, 0x00FFFFFF, true},
        {"one pixel", {2, 2, 3, 3}, 0x00FFFFFF, true},
        {"two by two", {4, 4, 6, 6}, 0x00FFFFFF, true},
        {"across the edges", {-3, -4, 7, 5}, 0x00FFFFFF, true},
        {"the 32-bit plane", {kMin, kMin, kMax, kMax}, 0x00FFFFFF, false},
        {"outline on the surface edge", {0, 0, 24, 18}, 0x00EEEEEE, true},
        {"empty", {3, 3, 3, 9}, 0x00FFFFFF, false},
        {"inverted", {9, 9, 1, 1}, 0x00FFFFFF, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Surface surface = Patterned(24, 18, 0x00405060);
        const Surface before = surface;
        DeviceContext dc(surface);
        // The top byte of the background is not a colour and must not reach the pixels.
        dc.SetBkColor(c.background | 0x7F000000u);
        EXPECT_TRUE(DrawFocusRect(&dc, c.rect));
        int dots = 0;
        EXPECT_TRUE(PixelsAre(surface, [&](int x, int y) {
            // Dots follow the surface's coordinates and not the corner: the rectangle starting at
            // (1, 2) has its first dot at (2, 2).
            if (OnOutline(x, y, c.rect) && (x + y) % 2 == 0) {
                ++dots;
                return before.Pixel(x, y) ^ c.background;
            }
            return before.Pixel(x, y);
        }));
        // For the 32-bit plane all four sides lie off the surface, so no dot is seen.
        EXPECT_EQ(dots > 0, c.seen);
        // Drawn again, it takes itself away.
        EXPECT_TRUE(DrawFocusRect(&dc, c.rect));
        EXPECT_TRUE(PixelsAre(surface, [&](int x, int y) { return before.Pixel(x, y); }));
    }
}

TEST(DrawFocusRect, NeedsAHandle) {
    EXPECT_FALSE(DrawFocusRect(nullptr, Rect{0, 0, 3, 3}));
    Surface none;
    DeviceContext dc(none);
    EXPECT_FALSE(DrawFocusRect(&dc, Rect{0, 0, 3, 3}));
}

} // namespace
} // namespace ambrel
