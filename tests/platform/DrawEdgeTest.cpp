/*
 * Checks DrawEdge pixel by pixel against a model of two nested one-pixel rings. Each EdgeCase
 * states by hand which look the outer and the inner ring should have; Expected turns that into a
 * colour through RingAt, and DrawEdgeTest::Check draws on a patterned surface and compares all of
 * it, so stray pixels show as well. The colours come from the application palette, for which the
 * fixture holds a DistinctPalette during each test. One test compares with pictures written out as
 * text instead, which does not rest on the ring model.
 */
#include "PlatformTestSupport.h"
#include "platform/drawing/Drawing.h"

#include <QGuiApplication>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

namespace ambrel {
namespace {

using test::DistinctPalette;
using test::Patterned;
using test::PixelsAre;
using test::ScopedPalette;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The four edge colours, taken straight from the palette roles they stand for.
ColorRef Shadow() {
    return DistinctPalette::Colour(QPalette::Active, QPalette::Dark);
}
ColorRef Highlight() {
    return DistinctPalette::Colour(QPalette::Active, QPalette::Light);
}
// The names cross here: QPalette::Shadow is the dark shadow, while Shadow() reads QPalette::Dark.
// In the same way Light() reads Midlight and Highlight() reads Light.
ColorRef DarkShadow() {
    return DistinctPalette::Colour(QPalette::Active, QPalette::Shadow);
}
ColorRef Light() {
    return DistinctPalette::Colour(QPalette::Active, QPalette::Midlight);
}

enum class Look { None, Raised, Sunken };

// The colour one ring gives (x, y): the named sides run the full length of the rectangle, and the bottom and
// right sides own the corners they share with the top and left ones.
std::optional<ColorRef> RingAt(std::int32_t x, std::int32_t y, const Rect& r, unsigned flags,
                               ColorRef topLeft, ColorRef bottomRight) {
    // Stays empty when (x, y) is on no named side, which lets the caller go on to the inner ring
    // or the old pixel.
    std::optional<ColorRef> colour;
    const bool acrossX = x >= r.left && x < r.right;
    const bool acrossY = y >= r.top && y < r.bottom;
    if (((flags & BF_TOP) != 0 && y == r.top && acrossX) ||
        ((flags & BF_LEFT) != 0 && x == r.left && acrossY)) {
        colour = topLeft;
    }
    // This test comes second so that it overrides the first at shared corners. In {2, 1, 9, 7}
    // with all sides, (8, 1) is on the top and the right and gets bottomRight, as does (2, 6) on
    // the left and the bottom.
    if (((flags & BF_BOTTOM) != 0 && y == r.bottom - 1 && acrossX) ||
        ((flags & BF_RIGHT) != 0 && x == r.right - 1 && acrossY)) {
        colour = bottomRight;
    }
    return colour;
}

struct EdgeCase {
    const char* name;
    Rect rect;
    unsigned edge;
    unsigned flags;
    // The looks are written out and not derived from `edge`, so a wrong reading of the edge bits
    // cannot hide in the expectation.
    Look outer;
    Look inner;
};

ColorRef Expected(const EdgeCase& c, const Surface& before, std::int32_t x, std::int32_t y) {
    // RingAt would still colour a side of an empty rectangle: for {3, 3, 3, 8} the left test holds
    // in column 3, rows 3 to 7. Leaving early also keeps the steps by one below from overflowing,
    // since a non-empty rectangle has left < right and top < bottom.
    if (IsRectEmpty(c.rect)) {
        return before.Pixel(x, y);
    }
    // The inner ring moves in only on the named sides, whether or not the outer ring is drawn.
    // With BF_TOP alone, kBox gives {2, 2, 9, 7}, so the second row is as long as the first; with
    // all sides and no outer look, the outermost pixels stay untouched.
    Rect inner = c.rect;
    inner.left += (c.flags & BF_LEFT) != 0 ? 1 : 0;
    inner.top += (c.flags & BF_TOP) != 0 ? 1 : 0;
    inner.right -= (c.flags & BF_RIGHT) != 0 ? 1 : 0;
    inner.bottom -= (c.flags & BF_BOTTOM) != 0 ? 1 : 0;
    std::optional<ColorRef> colour;
    if (c.outer != Look::None) {
        // The outer ring pairs Shadow with Highlight or Light with DarkShadow. The inner ring uses
        // the same pairs for the opposite looks and with the sides swapped, so the two calls below
        // are not copies of these.
        colour = c.outer == Look::Sunken ? RingAt(x, y, c.rect, c.flags, Shadow(), Highlight())
                                         : RingAt(x, y, c.rect, c.flags, Light(), DarkShadow());
    }
    // The emptiness check matters for thin rectangles. One row {1, 3, 8, 4} shrinks to {2, 4, 7,
    // 3}, and without the check RingAt would expect colour in row 4, below the rectangle.
    if (!colour && c.inner != Look::None && !IsRectEmpty(inner)) {
        colour = c.inner == Look::Sunken ? RingAt(x, y, inner, c.flags, DarkShadow(), Light())
                                         : RingAt(x, y, inner, c.flags, Highlight(), Shadow());
    }
    return colour.value_or(before.Pixel(x, y));
}

class DrawEdgeTest : public ::testing::Test {
protected:
    void Check(const EdgeCase& c) {
        SCOPED_TRACE(c.name);
        Surface surface = Patterned(12, 9, 0x00010101);
        const Surface before = surface;
        DeviceContext dc(surface);
        Rect rect = c.rect;
        EXPECT_TRUE(DrawEdge(&dc, rect, c.edge, c.flags));
        // The rectangle is handed over as a variable of its own to show that the call leaves it
        // unchanged.
        EXPECT_EQ(rect, c.rect);
        EXPECT_TRUE(PixelsAre(surface, [&](int x, int y) { return Expected(c, before, x, y); }));
    }

    DistinctPalette palette_;
};

// Lies inside the 12 by 9 test surface with free pixels on all four sides, so drawing past any
// edge is noticed.
constexpr Rect kBox{2, 1, 9, 7};

TEST_F(DrawEdgeTest, EveryEdgeCodeAllRound) {
    // The number in each name is the edge code: 1 and 2 choose the outer look, 4 and 8 the inner
    // one, and the rest are sums, such as 6 = 2 + 4 for a sunken outer and a raised inner ring.
    const EdgeCase cases[] = {
        {"0 none", kBox, 0, BF_RECT, Look::None, Look::None},
        {"1 raised outer", kBox, BDR_RAISEDOUTER, BF_RECT, Look::Raised, Look::None},
        {"2 sunken outer", kBox, BDR_SUNKENOUTER, BF_RECT, Look::Sunken, Look::None},
        {"4 raised inner", kBox, BDR_RAISEDINNER, BF_RECT, Look::None, Look::Raised},
        {"5 raised", kBox, EDGE_RAISED, BF_RECT, Look::Raised, Look::Raised},
        {"6 etched", kBox, EDGE_ETCHED, BF_RECT, Look::Sunken, Look::Raised},
        {"8 sunken inner", kBox, BDR_SUNKENINNER, BF_RECT, Look::None, Look::Sunken},
        {"9 bump", kBox, EDGE_BUMP, BF_RECT, Look::Raised, Look::Sunken},
        {"10 sunken", kBox, EDGE_SUNKEN, BF_RECT, Look::Sunken, Look::Sunken},
    };
    for (const auto& c : cases) {
        Check(c);
    }
}

TEST_F(DrawEdgeTest, OnlyTheNamedSides) {
    const EdgeCase cases[] = {
        {"etched top: shadow row over highlight row", kBox, EDGE_ETCHED, BF_TOP, Look::Sunken, Look::Raised},
        {"etched left: shadow column beside highlight column", kBox, EDGE_ETCHED, BF_LEFT, Look::Sunken,
         Look::Raised},
        {"sunken bottom and right", kBox, EDGE_SUNKEN, BF_BOTTOM | BF_RIGHT, Look::Sunken, Look::Sunken},
        {"raised top and right", kBox, EDGE_RAISED, BF_TOP | BF_RIGHT, Look::Raised, Look::Raised},
        {"bump left and bottom", kBox, EDGE_BUMP, BF_LEFT | BF_BOTTOM, Look::Raised, Look::Sunken},
        {"no sides", kBox, EDGE_SUNKEN, 0, Look::Sunken, Look::Sunken},
    };
    for (const auto& c : cases) {
        Check(c);
    }
}

// Whole small surfaces drawn edge to edge, pixel by pixel: S the shadow, H the highlight, . untouched.
TEST_F(DrawEdgeTest, SmallSurfacesPixelByPixel) {
    const struct {
        const char* name;
        unsigned edge;
        unsigned flags;
        std::vector<const char*> rows;
    } cases[] = {
        {"sunken outer: the corners belong to the bottom and right",
         BDR_SUNKENOUTER,
         BF_RECT,
         {"SSSSH", "S...H", "S...H", "HHHHH"}},
        {"etched top: two full rows", EDGE_ETCHED, BF_TOP, {"SSSSSS", "HHHHHH", "......", "......"}},
        {"etched left: two full columns", EDGE_ETCHED, BF_LEFT, {"SH....", "SH....", "SH....", "SH...."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The picture sets the surface size, so all rows of a case must be as long as the first.
        Surface surface(static_cast<std::int32_t>(std::strlen(c.rows[0])),
                        static_cast<std::int32_t>(c.rows.size()));
        DeviceContext dc(surface);
        Rect rect = surface.Bounds();
        ASSERT_TRUE(DrawEdge(&dc, rect, c.edge, c.flags));
        EXPECT_TRUE(PixelsAre(surface, [&](int x, int y) {
            const char pixel = c.rows[static_cast<std::size_t>(y)][x];
            // A dot expects 0, the colour of a new surface that has not been drawn on.
            return pixel == 'S' ? Shadow() : pixel == 'H' ? Highlight() : 0u;
        }));
    }
}

TEST_F(DrawEdgeTest, ClippedSmallAndEmptyRectangles) {
    // In tiny rectangles the bottom and right take over. A sunken single pixel is all highlight,
    // and two by two keeps shadow only at its top left. Three by three leaves an inner ring of one
    // pixel, which ends up in the bottom right colour.
    const EdgeCase cases[] = {
        {"across the top left", {-3, -2, 5, 4}, EDGE_SUNKEN, BF_RECT, Look::Sunken, Look::Sunken},
        {"across the bottom right", {8, 5, 20, 20}, EDGE_RAISED, BF_RECT, Look::Raised, Look::Raised},
        {"the 32-bit plane", {kMin, kMin, kMax, kMax}, EDGE_SUNKEN, BF_RECT, Look::Sunken, Look::Sunken},
        {"a rectangle at the limit",
         {kMax - 1, kMax - 1, kMax, kMax},
         EDGE_SUNKEN,
         BF_RECT,
         Look::Sunken,
         Look::Sunken},
        {"one pixel", {4, 4, 5, 5}, EDGE_SUNKEN, BF_RECT, Look::Sunken, Look::Sunken},
        {"one row", {1, 3, 8, 4}, EDGE_BUMP, BF_RECT, Look::Raised, Look::Sunken},
        {"two by two", {1, 1, 3, 3}, EDGE_SUNKEN, BF_RECT, Look::Sunken, Look::Sunken},
        {"three by three", {1, 1, 4, 4}, EDGE_ETCHED, BF_RECT, Look::Sunken, Look::Raised},
        {"empty", {3, 3, 3, 8}, EDGE_SUNKEN, BF_RECT, Look::Sunken, Look::Sunken},
        {"inverted", {8, 7, 2, 1}, EDGE_SUNKEN, BF_RECT, Look::Sunken, Look::Sunken},
    };
    for (const auto& c : cases) {
        Check(c);
    }
}

// Naming both looks for one ring cancels that ring only; the other is still drawn in its usual
// place.
TEST_F(DrawEdgeTest, BothLooksOnOneRingDrawThatRingNot) {
    Check({"outer both", kBox, BDR_RAISEDOUTER | BDR_SUNKENOUTER | BDR_SUNKENINNER, BF_RECT, Look::None,
           Look::Sunken});
    Check({"inner both", kBox, BDR_RAISEDOUTER | BDR_RAISEDINNER | BDR_SUNKENINNER, BF_RECT, Look::Raised,
           Look::None});
}

TEST_F(DrawEdgeTest, FollowsThePaletteAndNeedsAHandle) {
    Surface surface(4, 4);
    DeviceContext dc(surface);
    Rect rect = surface.Bounds();
    ASSERT_TRUE(DrawEdge(&dc, rect, BDR_SUNKENOUTER, BF_RECT));
    EXPECT_EQ(surface.Pixel(0, 0), Shadow());
    {
        QPalette other = QGuiApplication::palette();
        other.setColor(QPalette::Active, QPalette::Dark, QColor(1, 2, 3));
        const ScopedPalette dark(other);
        // The same context is drawn on again after the palette change, so colours remembered from
        // the first call would fail here.
        ASSERT_TRUE(DrawEdge(&dc, rect, BDR_SUNKENOUTER, BF_RECT));
        // Red 1, green 2 and blue 3 read back as 0x00030201, because a ColorRef holds red in its
        // lowest byte.
        EXPECT_EQ(surface.Pixel(0, 0), 0x00030201u);
    }
    EXPECT_FALSE(DrawEdge(nullptr, rect, EDGE_SUNKEN, BF_RECT));
    Surface none;
    DeviceContext empty(none);
    EXPECT_FALSE(DrawEdge(&empty, rect, EDGE_SUNKEN, BF_RECT));
}

} // namespace
} // namespace ambrel
