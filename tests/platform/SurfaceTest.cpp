/*
 * Checks the Surface, its pixel access and its conversion between ColorRef and Qt's colours, and
 * the drawing state a DeviceContext keeps for a surface. A ColorRef holds red in its lowest byte
 * and Qt's QRgb holds blue there, so colours cross over on the way into the image and back. A
 * surface that can't be made is null, and its methods can still be called.
 */
#include "platform/drawing/Surface.h"

#include "PlatformTestSupport.h"

#include <QImage>
#include <gtest/gtest.h>
#include <limits>

namespace ambrel {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(Surface, ColourConversionKeepsTheByteOrder) {
    // Red is 0x56, green 0x34 and blue 0x12, so red and blue change places and the alpha byte is
    // set to opaque. On the way back the top byte is cleared, whatever it held.
    EXPECT_EQ(ToQRgb(0x00123456u), 0xFF563412u);
    EXPECT_EQ(ToQRgb(0xFF123456u), 0xFF563412u);
    EXPECT_EQ(FromQRgb(0xFF563412u), 0x00123456u);
    EXPECT_EQ(FromQRgb(0x00563412u), 0x00123456u);
}

TEST(Surface, NewSurfaceIsBlackAndExact) {
    Surface surface(4, 3);
    ASSERT_FALSE(surface.IsNull());
    EXPECT_EQ(surface.Width(), 4);
    EXPECT_EQ(surface.Height(), 3);
    EXPECT_EQ(surface.Bounds(), (Rect{0, 0, 4, 3}));
    EXPECT_EQ(surface.Image().format(), QImage::Format_RGB32);
    EXPECT_TRUE(test::PixelsAre(surface, [](int, int) { return 0u; }));

    surface.SetPixel(1, 2, 0x00060504);
    surface.SetPixel(3, 0, 0xAB010203);
    EXPECT_EQ(surface.Pixel(1, 2), 0x00060504u);
    // The top byte 0xAB is dropped in storing, so a colour read back can differ from the one
    // written and still be right.
    EXPECT_EQ(surface.Pixel(3, 0), 0x00010203u);
    EXPECT_EQ(surface.Image().pixel(1, 2), 0xFF040506u);

    surface.Fill(0x00ABCDEF);
    EXPECT_TRUE(test::PixelsAre(surface, [](int, int) { return 0x00ABCDEFu; }));
}

TEST(Surface, OutsideReadsInvalidAndWritesNothing) {
    Surface surface(3, 3);
    const struct {
        std::int32_t x;
        std::int32_t y;
    } outside[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {kMin, kMin}, {kMax, kMax}, {kMax, 0}, {0, kMin}};
    for (const auto& p : outside) {
        SCOPED_TRACE(::testing::Message() << p.x << ", " << p.y);
        surface.SetPixel(p.x, p.y, 0x00FFFFFF);
        // The invalid colour tells an outside read from a black pixel, which would read as 0.
        EXPECT_EQ(surface.Pixel(p.x, p.y), kInvalidColor);
    }
    EXPECT_TRUE(test::PixelsAre(surface, [](int, int) { return 0u; }));
}

// Besides zero and negative sizes these include ones too large to hold: at 4 bytes a pixel, 100000
// x 100000 needs 40 GB. The size then reads as 0 x 0, not as what was asked for.
TEST(Surface, BadSizesGiveANullSurface) {
    const struct {
        std::int32_t width;
        std::int32_t height;
    } sizes[] = {{0, 5}, {5, 0}, {-1, 5}, {5, -1}, {kMin, kMin}, {kMax, kMax}, {100000, 100000}, {kMax, 1}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(::testing::Message() << s.width << " x " << s.height);
        Surface surface(s.width, s.height);
        EXPECT_TRUE(surface.IsNull());
        EXPECT_EQ(surface.Width(), 0);
        EXPECT_EQ(surface.Height(), 0);
        EXPECT_EQ(surface.Pixel(0, 0), kInvalidColor);
        surface.SetPixel(0, 0, 1);
        surface.Fill(1);
    }
    EXPECT_TRUE(Surface().IsNull());
}

TEST(Surface, FromImageConvertsToExactRgb) {
    QImage indexed(2, 1, QImage::Format_Indexed8);
    // The colour table comes before the pixels, since an index has to exist in the table when it
    // is set. Pixel 0,0 gets index 1, that is red 1, green 2, blue 3, and reads as 0x00030201.
    indexed.setColorTable({qRgb(6, 0, 0), qRgb(1, 2, 3)});
    indexed.setPixel(0, 0, 1);
    indexed.setPixel(1, 0, 0);
    const Surface surface(indexed);
    ASSERT_EQ(surface.Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(surface.Pixel(0, 0), 0x00030201u);
    EXPECT_EQ(surface.Pixel(1, 0), 0x00000006u);
    EXPECT_TRUE(Surface(QImage()).IsNull());
}

TEST(DeviceContext, SettersAnswerThePreviousValue) {
    Surface surface(1, 1);
    DeviceContext dc(surface);
    // The context refers to the caller's surface and makes no copy, so the surface must outlive
    // it.
    EXPECT_EQ(&dc.Target(), &surface);
    EXPECT_EQ(dc.TextColor(), 0u);
    EXPECT_EQ(dc.BkColor(), 0x00FFFFFFu);
    EXPECT_EQ(dc.SetTextColor(0x00112233), 0u);
    EXPECT_EQ(dc.SetTextColor(0x00445566), 0x00112233u);
    EXPECT_EQ(dc.SetBkColor(0x00EEEEEE), 0x00FFFFFFu);
    EXPECT_EQ(dc.BkColor(), 0x00EEEEEEu);

    QFont font(QStringLiteral("DejaVu Sans"), 13);
    const QFont first = dc.SelectFont(font);
    // Selecting the first font again answers the one selected in between, which is how a caller
    // restores the font.
    EXPECT_EQ(dc.SelectFont(first), font);

    dc.SetCurrentPoint(-4, 9);
    EXPECT_EQ(dc.CurrentX(), -4);
    EXPECT_EQ(dc.CurrentY(), 9);

    dc.SelectPen(Pen{0x00000011});
    {
        const PenSelection selection(dc, Pen{0x00000022});
        EXPECT_EQ(dc.SelectedPen().colour, 0x00000022u);
    }
    // The end of the scope brought back the pen selected before it, not the context's initial one.
    EXPECT_EQ(dc.SelectedPen().colour, 0x00000011u);
}

} // namespace
} // namespace ambrel
