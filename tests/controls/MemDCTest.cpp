/*
 * Sizes a memory context through its width, its height or a picture, and checks the handle, the
 * recorded size and the pixels after each step. The two sides are set one at a time, and a value
 * above the current one replaces the context, while other values leave it untouched. Pictures
 * follow the same growth rule before they are copied to the top left. An allocation that fails
 * returns the instance to the state of a new one.
 */
#include "controls/skin/clsMemDC.h"
#include "platform/drawing/Drawing.h"

#include <QImage>
#include <cstdint>
#include <gtest/gtest.h>

namespace ambrel {
namespace {

// Red sits in the low byte and depends on x, green on y, and blue on both. For x 2 and y 1 that
// gives 21, 14 and 11, which is 0x000B0E15, so a shift or a swap of the axes changes the value.
ColorRef PictureColour(std::int32_t x, std::int32_t y) {
    return static_cast<ColorRef>((x * 9 + 3) | ((y * 13 + 1) << 8) | ((x + y * 2 + 7) << 16));
}

// A picture whose every pixel is different, so a misplaced copy shows.
QImage Picture(std::int32_t width, std::int32_t height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            const ColorRef c = PictureColour(x, y);
            image.setPixel(x, y, ToQRgb(c));
        }
    }
    return image;
}

// Holds for a new instance and equally after a failed allocation, which must not leave the
// requested size behind.
void ExpectEmpty(const clsMemDC& dc) {
    EXPECT_EQ(dc.hDC(), nullptr);
    EXPECT_EQ(dc.Width(), 0);
    EXPECT_EQ(dc.Height(), 0);
}

TEST(MemDC, NewInstanceIsEmpty) {
    const clsMemDC dc;
    ExpectEmpty(dc);
    EXPECT_EQ(GetPixel(dc.hDC(), 0, 0), kInvalidColor);
}

// One side set alone: the size is recorded and a context made, but a surface with a side of zero has no
// pixels, so reads and copies fail quietly.
TEST(MemDC, OneSideAloneGivesAContextWithoutPixels) {
    const struct {
        const char* name;
        bool width;
        std::int32_t value;
    } cases[] = {{"width", true, 10}, {"height", false, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsMemDC dc;
        if (c.width) {
            dc.Width(c.value);
        } else {
            dc.Height(c.value);
        }
        EXPECT_EQ(dc.Width(), c.width ? c.value : 0);
        EXPECT_EQ(dc.Height(), c.width ? 0 : c.value);
        ASSERT_NE(dc.hDC(), nullptr);
        EXPECT_EQ(GetPixel(dc.hDC(), 0, 0), kInvalidColor);
        // The result is left unchecked, as what matters is that the read after it still finds no
        // pixel.
        FillSolidRect(dc.hDC(), {0, 0, 10, 10}, 0x00123456);
        EXPECT_EQ(GetPixel(dc.hDC(), 0, 0), kInvalidColor);
    }
}

TEST(MemDC, WritesThatDoNotGrowChangeNothing) {
    clsMemDC dc;
    dc.Width(10);
    dc.Height(6);
    const DcHandle handle = dc.hDC();
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(FillSolidRect(handle, {0, 0, 10, 6}, 0x00102030));
    // Right and bottom are exclusive, so this marks the single pixel (3, 2). Together with the
    // fill before it, it shows whether the contents survive, which the handle alone would not
    // prove.
    ASSERT_TRUE(FillSolidRect(handle, {3, 2, 4, 3}, 0x00A0B0C0));

    // Covers smaller, equal, zero and negative values. They run on one instance, so each write
    // must also leave the size intact for the next: after Width 5 the width is still 10, and Width
    // 10 is therefore no growth.
    const struct {
        bool width;
        std::int32_t value;
    } writes[] = {{true, 5}, {true, -1}, {true, 10}, {true, 0}, {false, 6}, {false, 0}, {false, -100000}};
    for (const auto& w : writes) {
        SCOPED_TRACE(testing::Message() << (w.width ? "Width " : "Height ") << w.value);
        if (w.width) {
            dc.Width(w.value);
        } else {
            dc.Height(w.value);
        }
        EXPECT_EQ(dc.hDC(), handle);
        EXPECT_EQ(dc.Width(), 10);
        EXPECT_EQ(dc.Height(), 6);
        EXPECT_EQ(GetPixel(dc.hDC(), 3, 2), 0x00A0B0C0u);
        EXPECT_EQ(GetPixel(dc.hDC(), 9, 5), 0x00102030u);
    }
}

TEST(MemDC, EveryGrowthReplacesTheContext) {
    clsMemDC dc;
    // Starts as null, so the first write must create a context. After that each handle is compared
    // with the one it replaced, and a growth of a single pixel is enough to replace it.
    DcHandle previous = dc.hDC();
    const struct {
        bool width;
        std::int32_t value;
        std::int32_t width_after;
        std::int32_t height_after;
    } writes[] = {
        {true, 10, 10, 0}, {false, 5, 10, 5}, {true, 11, 11, 5}, {false, 6, 11, 6}, {true, 12, 12, 6}};
    for (const auto& w : writes) {
        SCOPED_TRACE(testing::Message() << (w.width ? "Width " : "Height ") << w.value);
        if (w.width) {
            dc.Width(w.value);
        } else {
            dc.Height(w.value);
        }
        EXPECT_NE(dc.hDC(), nullptr);
        EXPECT_NE(dc.hDC(), previous);
        EXPECT_EQ(dc.Width(), w.width_after);
        EXPECT_EQ(dc.Height(), w.height_after);
        previous = dc.hDC();
    }
    // The grown surface has pixels everywhere.
    EXPECT_TRUE(FillSolidRect(dc.hDC(), {0, 0, 12, 6}, 0x00332211));
    EXPECT_EQ(GetPixel(dc.hDC(), 11, 5), 0x00332211u);
    // Columns end at 11 and rows at 5, so these two reads lie just past the right and the bottom
    // edge.
    EXPECT_EQ(GetPixel(dc.hDC(), 12, 5), kInvalidColor);
    EXPECT_EQ(GetPixel(dc.hDC(), 11, 6), kInvalidColor);
}

TEST(MemDC, FailedAllocationLeavesTheInstanceEmpty) {
    clsMemDC dc;
    // With the height still 0 this asks for no pixels, so even a huge width succeeds.
    dc.Width(100000);
    EXPECT_EQ(dc.Width(), 100000);
    EXPECT_NE(dc.hDC(), nullptr);
    // Now 100000 by 100000 would need ten thousand million pixels, and the allocation fails. Both
    // sides fall back to 0, including the width that had been accepted before.
    dc.Height(100000);
    ExpectEmpty(dc);
    EXPECT_EQ(GetPixel(dc.hDC(), 0, 0), kInvalidColor);
    EXPECT_FALSE(BitBlt(dc.hDC(), 0, 0, 5, 5, dc.hDC(), 0, 0));

    // An empty instance can be sized again.
    dc.Width(4);
    // Width 4 and height 3 count as growth only because the failure reset the sides to 0. Had
    // 100000 stayed recorded, both writes would have been ignored.
    dc.Height(3);
    EXPECT_EQ(dc.Width(), 4);
    EXPECT_EQ(dc.Height(), 3);
    EXPECT_TRUE(FillSolidRect(dc.hDC(), {0, 0, 4, 3}, 0x00010203));
    EXPECT_EQ(GetPixel(dc.hDC(), 3, 2), 0x00010203u);
}

TEST(MemDC, FailedGrowthOfAnAllocatedInstanceEmptiesIt) {
    clsMemDC dc;
    dc.Width(20);
    dc.Height(20);
    // The request is for 100000000 by 20 pixels. The former 20 by 20 surface is not kept as a
    // fallback when this fails.
    dc.Width(100000000);
    ExpectEmpty(dc);
}

TEST(MemDC, PictureOnANewInstance) {
    clsMemDC dc;
    dc.CreateFromPicture(Picture(24, 13));
    ASSERT_EQ(dc.Width(), 24);
    ASSERT_EQ(dc.Height(), 13);
    for (std::int32_t y = 0; y < 13; ++y) {
        for (std::int32_t x = 0; x < 24; ++x) {
            ASSERT_EQ(GetPixel(dc.hDC(), x, y), PictureColour(x, y)) << x << ", " << y;
        }
    }
}

TEST(MemDC, SmallerPictureLandsTopLeftWithoutARebuild) {
    clsMemDC dc;
    dc.Width(24);
    dc.Height(20);
    const DcHandle handle = dc.hDC();
    ASSERT_TRUE(FillSolidRect(handle, {0, 0, 24, 20}, 0x00445566));

    // 9 is below 24 and 16 is below 20, so neither side grows and the picture is drawn over the
    // existing fill.
    dc.CreateFromPicture(Picture(9, 16));
    EXPECT_EQ(dc.hDC(), handle);
    EXPECT_EQ(dc.Width(), 24);
    EXPECT_EQ(dc.Height(), 20);
    for (std::int32_t y = 0; y < 20; ++y) {
        for (std::int32_t x = 0; x < 24; ++x) {
            const ColorRef expected = x < 9 && y < 16 ? PictureColour(x, y) : 0x00445566;
            ASSERT_EQ(GetPixel(dc.hDC(), x, y), expected) << x << ", " << y;
        }
    }
    // The last row is no longer the picture's last row.
    EXPECT_EQ(GetPixel(dc.hDC(), 0, dc.Height() - 1), 0x00445566u);
}

TEST(MemDC, WiderPictureGrowsOnlyTheWidth) {
    clsMemDC dc;
    dc.Width(24);
    dc.Height(20);
    const DcHandle handle = dc.hDC();
    // 30 exceeds 24 but 5 does not exceed 20, giving 30 by 20. Pixel (29, 4) is the picture's
    // bottom right corner and exists only if the growth came before the copy.
    dc.CreateFromPicture(Picture(30, 5));
    EXPECT_NE(dc.hDC(), handle);
    EXPECT_EQ(dc.Width(), 30);
    EXPECT_EQ(dc.Height(), 20);
    EXPECT_EQ(GetPixel(dc.hDC(), 29, 4), PictureColour(29, 4));
    EXPECT_EQ(GetPixel(dc.hDC(), 0, 0), PictureColour(0, 0));
}

TEST(MemDC, GrowingAfterAPictureReplacesTheContext) {
    clsMemDC dc;
    dc.CreateFromPicture(Picture(24, 13));
    const DcHandle handle = dc.hDC();
    dc.Height(14);
    EXPECT_NE(dc.hDC(), handle);
    EXPECT_EQ(dc.Width(), 24);
    EXPECT_EQ(dc.Height(), 14);
}

TEST(MemDC, NullPictureChangesNothing) {
    clsMemDC fresh;
    // A null image measures 0 by 0, so it neither creates a context here nor disturbs the filled
    // one below.
    fresh.CreateFromPicture(QImage());
    ExpectEmpty(fresh);

    clsMemDC sized;
    sized.CreateFromPicture(Picture(5, 4));
    const DcHandle handle = sized.hDC();
    sized.CreateFromPicture(QImage());
    EXPECT_EQ(sized.hDC(), handle);
    EXPECT_EQ(sized.Width(), 5);
    EXPECT_EQ(sized.Height(), 4);
    EXPECT_EQ(GetPixel(sized.hDC(), 4, 3), PictureColour(4, 3));
}

TEST(MemDC, PictureWithAlphaKeepsItsColours) {
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(qRgba(0x12, 0x34, 0x56, 0xFF));
    clsMemDC dc;
    dc.CreateFromPicture(picture);
    // Qt takes red first, while a ColorRef keeps red in the low byte, so 12, 34, 56 reads back as
    // 563412. The opaque alpha does not show up in the top byte.
    EXPECT_EQ(GetPixel(dc.hDC(), 2, 1), 0x00563412u);
}

TEST(MemDC, IndexedPictureKeepsItsColours) {
    QImage picture(4, 1, QImage::Format_Indexed8);
    picture.setColorTable({qRgb(6, 0, 0), qRgb(0, 0xFF, 0), qRgb(0xC0, 0xC0, 0xC0)});
    picture.fill(0);
    // In this format the last argument is an index into the colour table, not a colour. Pixels 1
    // and 3 take entries 1 and 2, and the others keep entry 0 from the fill.
    picture.setPixel(1, 0, 1);
    picture.setPixel(3, 0, 2);
    clsMemDC dc;
    dc.CreateFromPicture(picture);
    EXPECT_EQ(GetPixel(dc.hDC(), 0, 0), 0x00000006u);
    EXPECT_EQ(GetPixel(dc.hDC(), 1, 0), 0x0000FF00u);
    EXPECT_EQ(GetPixel(dc.hDC(), 3, 0), 0x00C0C0C0u);
}

} // namespace
} // namespace ambrel
