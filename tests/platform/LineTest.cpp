/*
 * Checks which pixels LineTo paints with the selected pen, also for coordinates at the 32-bit
 * limits and for a surface much smaller than the line. The helper Line draws on a fresh surface
 * and hands it back; PixelsAre then compares it with an expected colour per pixel, background
 * included. The last test covers a missing context and a context on a null surface.
 */
#include "PlatformTestSupport.h"
#include "platform/drawing/Drawing.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <utility>

namespace ambrel {
namespace {

using test::PixelsAre;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr ColorRef kPen = 0x00336699;
constexpr ColorRef kPaper = 0x00FFFFFF;

using Points = std::set<std::pair<std::int32_t, std::int32_t>>;

// Draws one line on a fresh white surface and answers the surface.
Surface Line(std::int32_t width, std::int32_t height, std::int32_t x0, std::int32_t y0, std::int32_t x1,
             std::int32_t y1) {
    Surface surface(width, height);
    surface.Fill(kPaper);
    DeviceContext dc(surface);
    // Declared after dc so that it is destroyed first: at the end of its scope it puts the earlier
    // pen back, which needs a live context.
    const PenSelection pen(dc, Pen{kPen});
    EXPECT_TRUE(MoveToEx(&dc, x0, y0));
    EXPECT_TRUE(LineTo(&dc, x1, y1));
    // The current point becomes the given end even when that lies off the surface, although the
    // end's own pixel is not drawn.
    EXPECT_EQ(dc.CurrentX(), x1);
    EXPECT_EQ(dc.CurrentY(), y1);
    return surface;
}

// Midway between two pixels the one further along the line's direction is expected: from 0,0 to
// 4,2 the height at x = 1 is 0.5 and gives 1, while from 2,4 to 0,0 the x at y = 3 is 1.5 and
// gives 1. From kMin to kMax a line takes 2^32 - 1 steps, more than a signed 32-bit difference can
// hold.
TEST(LineTo, DrawsFromTheCurrentPointAndLeavesOutTheEnd) {
    const struct {
        const char* name;
        std::int32_t x0;
        std::int32_t y0;
        std::int32_t x1;
        std::int32_t y1;
        Points pixels;
    } cases[] = {
        {"down a gradient column", 2, 1, 2, 5, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
        {"up", 3, 4, 3, 1, {{3, 4}, {3, 3}, {3, 2}}},
        {"right", 0, 0, 3, 0, {{0, 0}, {1, 0}, {2, 0}}},
        {"left", 5, 2, 2, 2, {{5, 2}, {4, 2}, {3, 2}}},
        {"diagonal", 0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"shallow", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {"steep backwards", 2, 4, 0, 0, {{2, 4}, {1, 3}, {1, 2}, {0, 1}}},
        {"a point draws nothing", 3, 3, 3, 3, {}},
        {"one step", 1, 1, 2, 1, {{1, 1}}},
        {"across the edge", -2, 1, 3, 1, {{0, 1}, {1, 1}, {2, 1}}},
        {"beyond the edge", 4, 5, 9, 5, {{4, 5}, {5, 5}}},
        {"entirely outside", -5, -1, 9, -1, {}},
        {"the whole 32-bit row", kMin, 0, kMax, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
        {"the whole 32-bit column", 5, kMax, 5, kMin, {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}}},
        {"the 32-bit diagonal", kMin, kMin, kMax, kMax, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {"the end point at the limit", 0, 3, kMax, 3, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Surface surface = Line(6, 6, c.x0, c.y0, c.x1, c.y1);
        EXPECT_TRUE(PixelsAre(surface, [&](int x, int y) {
            return c.pixels.count({x, y}) != 0 ? kPen : kPaper;
        }));
    }
}

TEST(LineTo, ClippedLineKeepsThePixelsOfTheWholeLine) {
    // The same lines on a large surface and on a small window of it that they cross from far outside.
    const std::int32_t shiftX = 900;
    const std::int32_t shiftY = 500;
    const struct {
        std::int32_t x0;
        std::int32_t y0;
        std::int32_t x1;
        std::int32_t y1;
    } lines[] = {{-900, -500, 912, 512}, {700, -480, -688, 492}, {-37, -500, 40, 450}, {-899, 11, 850, -7}};
    for (const auto& l : lines) {
        SCOPED_TRACE(::testing::Message() << l.x0 << "," << l.y0 << " to " << l.x1 << "," << l.y1);
        const Surface whole = Line(1800, 1000, l.x0 + shiftX, l.y0 + shiftY, l.x1 + shiftX, l.y1 + shiftY);
        const Surface window = Line(12, 12, l.x0, l.y0, l.x1, l.y1);
        int drawn = 0;
        EXPECT_TRUE(PixelsAre(window, [&](int x, int y) {
            // Pixel 0,0 of the window is pixel 900,500 of the large surface, so a slope restarted
            // at the window's edge instead of followed from the true start shows as a shifted
            // pixel.
            const ColorRef colour = whole.Pixel(x + shiftX, y + shiftY);
            drawn += colour == kPen ? 1 : 0;
            return colour;
        }));
        // Without this, a line that missed the window would pass by comparing white with white.
        EXPECT_GT(drawn, 0);
    }
}

TEST(LineTo, NeedsAHandle) {
    EXPECT_FALSE(MoveToEx(nullptr, 1, 1));
    EXPECT_FALSE(LineTo(nullptr, 1, 1));
    Surface none;
    DeviceContext dc(none);
    // Nothing can be drawn on a null surface, yet the current point still moves to the end.
    EXPECT_FALSE(LineTo(&dc, 4, 5));
    EXPECT_EQ(dc.CurrentX(), 4);
    EXPECT_EQ(dc.CurrentY(), 5);
}

} // namespace
} // namespace ambrel
