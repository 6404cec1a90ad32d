/*
 * Checks the block copies, the single-pixel read and the solid fill against a colour worked out
 * for each pixel on its own. CheckBlocks runs a copy over kBlocks and asks SourceOf which source
 * pixel belongs at each place; BitBlt and TransparentBlt share it and differ in their `kept` rule.
 * Expected colours come from surfaces that the call does not draw on, because the target has lost
 * its old pixels by then. A block or rectangle that covers nothing must still report success,
 * while a null handle or a context on an empty surface must report failure.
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

struct BlockCase {
    const char* name;
    std::int32_t x;
    std::int32_t y;
    std::int32_t width;
    std::int32_t height;
    std::int32_t sourceX;
    std::int32_t sourceY;
};

// Positions, sizes and source corners inside, across every edge, far outside and at the 32-bit limits.
const BlockCase kBlocks[] = {
    {"inside", 2, 1, 4, 3, 1, 2},
    {"whole", 0, 0, 9, 7, 0, 0},
    {"past the right and bottom", 6, 5, 10, 10, 0, 0},
    {"from left of and above", -3, -2, 6, 5, 0, 0},
    {"source partly outside", 1, 1, 8, 6, -2, 4},
    {"source far outside", 0, 0, 9, 7, 100, 100},
    {"zero width", 1, 1, 0, 3, 0, 0},
    {"negative size", 1, 1, -4, -3, 0, 0},
    {"huge size", kMin, kMin, kMax, kMax, kMin, kMin},
    {"limits everywhere", kMax, kMax, kMax, kMax, kMax, kMax},
    {"huge block from the origin", 0, 0, kMax, kMax, 0, 0},
    {"huge source shift", 0, 0, kMax, kMax, kMin, kMin},
    {"destination at min", kMin, 0, kMax, 3, 0, 0},
};

// Where destination pixel (px, py) takes its colour from, or false when the block does not cover it.
bool SourceOf(const BlockCase& c, std::int32_t px, std::int32_t py, const Surface& from, std::int32_t& sx,
              std::int32_t& sy) {
    // The subtraction needs 64 bits: with c.x at kMin and px 0 the offset is 2147483648, one more
    // than an int32 holds. That is also one past a width of kMax, so such a block ends just left
    // of the surface and covers nothing.
    const std::int64_t tx = std::int64_t{px} - c.x;
    const std::int64_t ty = std::int64_t{py} - c.y;
    if (tx < 0 || ty < 0 || tx >= c.width || ty >= c.height) {
        return false;
    }
    // The source corner may be negative, which drops leading pixels instead of moving the block.
    // In "source partly outside" (x 1, sourceX -2) destination column 2 maps to source column -1
    // and is left alone, while column 3 maps to source column 0.
    const std::int64_t fx = c.sourceX + tx;
    const std::int64_t fy = c.sourceY + ty;
    if (fx < 0 || fy < 0 || fx >= from.Width() || fy >= from.Height()) {
        return false;
    }
    // Narrowing loses nothing here, as both values now lie within the source's size. The outputs
    // are written only when the result is true.
    sx = static_cast<std::int32_t>(fx);
    sy = static_cast<std::int32_t>(fy);
    return true;
}

// Every block of kBlocks copied from a copy of `source` onto a patterned surface by `copy`: each pixel the
// clipped block covers takes its source pixel unless `kept` says the copy leaves it out, every other pixel
// stays, and the source is unchanged.
template <class Copy, class Kept>
void CheckBlocks(const Surface& source, const Copy& copy, const Kept& kept) {
    for (const auto& c : kBlocks) {
        SCOPED_TRACE(c.name);
        // The copy reads from `from`, so `source` stays untouched as the reference for both the
        // expected colours and the check that the source was not written.
        Surface from = source;
        Surface to = Patterned(9, 7, 0x00800000);
        const Surface before = to;
        DeviceContext fromDc(from);
        DeviceContext toDc(to);
        // Success is required for every block, including those with zero or negative size and
        // those wholly outside.
        EXPECT_TRUE(copy(&toDc, c, &fromDc));
        EXPECT_TRUE(PixelsAre(to, [&](int px, int py) {
            std::int32_t sx = 0;
            std::int32_t sy = 0;
            // `kept` is asked only about pixels the clipped block covers, since sx and sy mean
            // nothing otherwise.
            if (SourceOf(c, px, py, source, sx, sy) && !kept(source.Pixel(sx, sy))) {
                return source.Pixel(sx, sy);
            }
            return before.Pixel(px, py);
        }));
        EXPECT_TRUE(PixelsAre(from, [&](int px, int py) { return source.Pixel(px, py); }));
    }
}

TEST(BitBlt, CopiesTheClippedBlock) {
    CheckBlocks(
        Patterned(8, 6, 0x00102030),
        [](DcHandle to, const BlockCase& c, DcHandle from) {
            // The lambda after this one says that BitBlt leaves no colour out, so every covered
            // pixel must change to its source.
            return BitBlt(to, c.x, c.y, c.width, c.height, from, c.sourceX, c.sourceY);
        },
        [](ColorRef) { return false; });
}

// The shifts go both ways because each catches a different copying order. For "right and down",
// (4, 2) must get the original (2, 1); a plain top-to-bottom copy has by then overwritten (2, 1)
// with (0, 0). "left and up" does the same to a copy that runs from the bottom right.
TEST(BitBlt, OverlappingCopyWithinOneSurfaceReadsTheOriginal) {
    const struct {
        const char* name;
        std::int32_t x;
        std::int32_t y;
        std::int32_t sourceX;
        std::int32_t sourceY;
    } shifts[] = {{"right and down", 2, 1, 0, 0}, {"left and up", 0, 0, 2, 1}, {"same place", 1, 1, 1, 1}};
    for (const auto& s : shifts) {
        SCOPED_TRACE(s.name);
        const Surface original = Patterned(10, 8, 0x00030201);
        Surface surface = original;
        DeviceContext dc(surface);
        const BlockCase c{s.name, s.x, s.y, 7, 6, s.sourceX, s.sourceY};
        EXPECT_TRUE(BitBlt(&dc, c.x, c.y, c.width, c.height, &dc, c.sourceX, c.sourceY));
        EXPECT_TRUE(PixelsAre(surface, [&](int px, int py) {
            std::int32_t sx = 0;
            std::int32_t sy = 0;
            // The model reads `original`, as if the whole block had been lifted out before
            // anything was written.
            return SourceOf(c, px, py, original, sx, sy) ? original.Pixel(sx, sy) : original.Pixel(px, py);
        }));
    }
}

TEST(BitBlt, FailsWithoutHandlesOrPixels) {
    Surface surface(2, 2);
    // A surface made without a size has no pixels, so a context on it is a valid handle with
    // nothing to read or draw on. It is tried as source and as destination.
    Surface none;
    DeviceContext dc(surface);
    DeviceContext empty(none);
    EXPECT_FALSE(BitBlt(nullptr, 0, 0, 1, 1, &dc, 0, 0));
    EXPECT_FALSE(BitBlt(&dc, 0, 0, 1, 1, nullptr, 0, 0));
    EXPECT_FALSE(BitBlt(&dc, 0, 0, 1, 1, &empty, 0, 0));
    EXPECT_FALSE(BitBlt(&empty, 0, 0, 1, 1, &dc, 0, 0));
    EXPECT_FALSE(TransparentBlt(nullptr, 0, 0, 1, 1, &dc, 0, 0, 0));
    EXPECT_FALSE(TransparentBlt(&dc, 0, 0, 1, 1, &empty, 0, 0, 0));
}

TEST(TransparentBlt, LeavesOutTheSeeThroughColour) {
    const ColorRef key = 0x000000FF;
    // Every third source pixel is the key. The key is passed with a top byte, which does not count.
    Surface source = Patterned(8, 6, 0x00102030);
    for (std::int32_t y = 0; y < source.Height(); ++y) {
        for (std::int32_t x = 0; x < source.Width(); ++x) {
            // The 2 * y term shifts the key from row to row: columns 0, 3 and 6 in row 0, then 1,
            // 4 and 7 in row 1. Skipped pixels therefore fall next to copied ones in both
            // directions.
            if ((x + 2 * y) % 3 == 0) {
                source.SetPixel(x, y, key);
            }
        }
    }
    CheckBlocks(
        source,
        [](DcHandle to, const BlockCase& c, DcHandle from) {
            return TransparentBlt(to, c.x, c.y, c.width, c.height, from, c.sourceX, c.sourceY, 0xAB0000FF);
        },
        [key](ColorRef pixel) { return pixel == key; });
}

TEST(TransparentBlt, MarkerOverlappingItsOwnSurface) {
    const Surface original = Patterned(6, 6, 0x00000001);
    Surface surface = original;
    DeviceContext dc(surface);
    // Taking the key from (0, 0) makes the first pixel copied a see-through one, so (1, 1) must
    // keep its own colour.
    const ColorRef key = original.Pixel(0, 0);
    EXPECT_TRUE(TransparentBlt(&dc, 1, 1, 5, 5, &dc, 0, 0, key));
    EXPECT_TRUE(PixelsAre(surface, [&](int x, int y) {
        // Both the key test and the colour use the original pixel up and to the left, not one that
        // this call has already replaced.
        if (x >= 1 && y >= 1 && original.Pixel(x - 1, y - 1) != key) {
            return original.Pixel(x - 1, y - 1);
        }
        return original.Pixel(x, y);
    }));
}

TEST(GetPixel, ReadsInsideAndInvalidElsewhere) {
    Surface surface = Patterned(3, 2, 0x00050607);
    Surface none;
    DeviceContext dc(surface);
    DeviceContext empty(none);
    EXPECT_EQ(GetPixel(&dc, 2, 1), surface.Pixel(2, 1));
    EXPECT_EQ(GetPixel(&dc, 0, 0), 0x00050607u);
    // Column 3 and row 2 are the first ones past a 3 by 2 surface, so a bounds check that is off
    // by one shows here.
    for (const auto& p : {std::pair{-1, 0}, std::pair{3, 0}, std::pair{0, 2}, std::pair{kMin, kMax}}) {
        EXPECT_EQ(GetPixel(&dc, p.first, p.second), kInvalidColor);
    }
    EXPECT_EQ(GetPixel(nullptr, 0, 0), kInvalidColor);
    EXPECT_EQ(GetPixel(&empty, 0, 0), kInvalidColor);
}

TEST(FillSolidRect, FillsTheClippedRectangle) {
    const struct {
        const char* name;
        Rect rect;
    } cases[] = {
        {"inside", {1, 2, 4, 5}},
        {"one pixel", {3, 3, 4, 4}},
        {"across every edge", {-5, -5, 50, 50}},
        {"the 32-bit plane", {kMin, kMin, kMax, kMax}},
        {"empty", {2, 2, 2, 6}},
        {"inverted", {5, 5, 1, 1}},
        {"far away", {kMax - 1, kMax - 1, kMax, kMax}},
        {"left of the surface", {kMin, 0, 0, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Surface surface = Patterned(6, 6, 0x00111111);
        const Surface before = surface;
        DeviceContext dc(surface);
        EXPECT_TRUE(FillSolidRect(&dc, c.rect, 0x00ABCDEF));
        EXPECT_TRUE(PixelsAre(surface, [&](int x, int y) {
            // Right and bottom are exclusive: {1, 2, 4, 5} fills columns 1 to 3 and rows 2 to 4.
            // Under the same test an empty or inverted rectangle contains no pixel, so the surface
            // must stay as it was.
            const bool inside = x >= c.rect.left && x < c.rect.right && y >= c.rect.top && y < c.rect.bottom;
            return inside ? 0x00ABCDEFu : before.Pixel(x, y);
        }));
    }
    EXPECT_FALSE(FillSolidRect(nullptr, Rect{0, 0, 1, 1}, 0));
}

} // namespace
} // namespace ambrel
