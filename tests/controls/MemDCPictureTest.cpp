/*
 * Copies two bitmap resources into a memory context and compares them pixel by pixel, first where
 * the picture sets the size and then where the context is already larger.
 */
#include "controls/skin/clsMemDC.h"
#include "platform/drawing/Drawing.h"
#include "platform/drawing/Resources.h"

#include <QImage>
#include <gtest/gtest.h>

namespace ambrel {
namespace {

// The loops run over the picture's bounds, so anything the context holds beyond them needs its own
// check.
void ExpectSamePixels(const clsMemDC& dc, const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ASSERT_EQ(GetPixel(dc.hDC(), x, y), FromQRgb(picture.pixel(x, y))) << x << ", " << y;
        }
    }
}

TEST(MemDCPicture, SkinOnANewInstance) {
    const QImage skin = LoadBitmapResource(101);
    ASSERT_EQ(skin.size(), QSize(24, 13));
    clsMemDC dc;
    dc.CreateFromPicture(skin);
    EXPECT_EQ(dc.Width(), 24);
    EXPECT_EQ(dc.Height(), 13);
    ExpectSamePixels(dc, skin);
}

TEST(MemDCPicture, MarkerOnALargerInstanceKeepsTheRest) {
    const QImage marker = LoadBitmapResource(102);
    ASSERT_EQ(marker.size(), QSize(9, 16));
    clsMemDC dc;
    dc.Width(24);
    dc.Height(20);
    ASSERT_TRUE(FillSolidRect(dc.hDC(), {0, 0, 24, 20}, 0x00ABCDEF));
    const DcHandle handle = dc.hDC();
    dc.CreateFromPicture(marker);
    EXPECT_EQ(dc.hDC(), handle);
    EXPECT_EQ(dc.Width(), 24);
    EXPECT_EQ(dc.Height(), 20);
    ExpectSamePixels(dc, marker);
    // The marker covers columns 0 to 8 and rows 0 to 15, so these are the first pixels to its
    // right and below it, then the far corner.
    EXPECT_EQ(GetPixel(dc.hDC(), 9, 0), 0x00ABCDEFu);
    EXPECT_EQ(GetPixel(dc.hDC(), 0, 16), 0x00ABCDEFu);
    EXPECT_EQ(GetPixel(dc.hDC(), 23, 19), 0x00ABCDEFu);
}

} // namespace
} // namespace ambrel
