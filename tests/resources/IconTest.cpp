// The application icon: a colour wheel with a black rim, as a two-image icon file and as PNGs.
#include "ResourceBytes.h"

#include <QImage>
#include <QImageReader>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <utility>

namespace {

const QString kIcon = QStringLiteral(":/icons/ambrel.ico");

// Signed channels, so that the differences taken in the checks can go below zero instead of
// wrapping.
struct Rgb {
    int r, g, b;
};

Rgb rgbAt(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

// Transparent corners, a black rim met first from each side along the middle lines, and the hue of the wheel:
// red at the top, yellow-green at the right, azure at the bottom, magenta at the left.
void expectColourWheel(const QImage& source) {
    // One format for all sources, so that alpha is read the same way whether it came from an
    // icon's mask or a PNG.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int n = image.width();
    // The scans and sample points use the one length n for both axes, so the image has to be
    // square.
    ASSERT_EQ(image.height(), n);
    for (const auto& [x, y] : {std::pair{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}}) {
        EXPECT_EQ(qAlpha(image.pixel(x, y)), 0) << "corner " << x << "," << y;
    }
    const int mid = n / 2;
    const struct {
        const char* side;
        int x, y, dx, dy;
    } scans[] = {{"top", mid, 0, 0, 1},
                 {"bottom", mid, n - 1, 0, -1},
                 {"left", 0, mid, 1, 0},
                 {"right", n - 1, mid, -1, 0}};
    for (const auto& scan : scans) {
        SCOPED_TRACE(scan.side);
        int x = scan.x, y = scan.y;
        // Walks inwards to the first pixel that is at least half opaque. The bounds come first in
        // the condition because pixel must not be asked for a point outside the image.
        while (x >= 0 && y >= 0 && x < n && y < n && qAlpha(image.pixel(x, y)) < 128) {
            x += scan.dx;
            y += scan.dy;
        }
        // On a wholly transparent line the walk leaves the image and ends here, before the rim is
        // read.
        ASSERT_TRUE(x >= 0 && y >= 0 && x < n && y < n);
        const Rgb rim = rgbAt(image, x, y);
        EXPECT_LT(std::max({rim.r, rim.g, rim.b}), 64) << "rim at " << x << "," << y;
    }
    // The hues are sampled halfway between the centre and each edge, clear of the rim: for n = 32,
    // at 8 and 24 on the middle lines. The margins between channels test the hue without fixing
    // exact colours.
    const Rgb top = rgbAt(image, mid, n / 4);
    EXPECT_GE(top.r - std::max(top.g, top.b), 150);
    const Rgb bottom = rgbAt(image, mid, 3 * n / 4);
    EXPECT_GE(bottom.b - bottom.r, 150);
    // A smaller margin than over red, because azure contains a fair amount of green.
    EXPECT_GE(bottom.b - bottom.g, 60);
    const Rgb left = rgbAt(image, n / 4, mid);
    // Magenta needs both red and blue well above green, so the weaker of the two is compared.
    EXPECT_GE(std::min(left.r, left.b) - left.g, 150);
    const Rgb right = rgbAt(image, 3 * n / 4, mid);
    EXPECT_GE(right.g - right.b, 150);
    EXPECT_GT(right.g, right.r);
}

TEST(Icon, FileListsA16AndA32Image8BitWithMask) {
    const QByteArray bytes = resourceBytes(kIcon);
    // The 6-byte directory header and two entries of 16 bytes must be there, since the entries'
    // first bytes are read without a bounds check.
    ASSERT_GE(bytes.size(), 6 + 2 * 16);
    // The directory header: a reserved 0, type 1 for an icon, and the number of images.
    EXPECT_EQ(le16(bytes, 0), 0u);
    EXPECT_EQ(le16(bytes, 2), 1u);
    ASSERT_EQ(le16(bytes, 4), 2u);
    const int sizes[] = {16, 32};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(sizes[i]);
        // The entries start at 6 and 22. Within each, the width and height are single bytes, the
        // bit depth is at 6, the data's length at 8 and its offset at 12.
        const qsizetype entry = 6 + 16 * i;
        const auto size = static_cast<std::uint32_t>(sizes[i]);
        EXPECT_EQ(static_cast<unsigned char>(bytes[entry]), size);
        EXPECT_EQ(static_cast<unsigned char>(bytes[entry + 1]), size);
        EXPECT_EQ(le16(bytes, entry + 6), 8u);
        const std::uint32_t length = le32(bytes, entry + 8);
        const qsizetype offset = le32(bytes, entry + 12);
        EXPECT_EQ(le32(bytes, offset), 40u);
        EXPECT_EQ(le32(bytes, offset + 4), size);
        EXPECT_EQ(le32(bytes, offset + 8), 2 * size); // colour rows and mask rows
        EXPECT_EQ(le16(bytes, offset + 14), 8u);
        const std::uint32_t used = le32(bytes, offset + 32);
        // In an 8-bit bitmap, 0 colours used stands for the full palette of 256.
        EXPECT_TRUE(used == 0u || used == 256u);
        // Mask rows have one bit per pixel and are padded to 4 bytes, so both sizes give a stride
        // of 4. Header, palette, colour rows and mask then add up to 40 + 1024 + 256 + 64 = 1384
        // bytes for size 16, and 2216 for size 32. The colour rows need no padding, as 16 and 32
        // are multiples of 4.
        const std::uint32_t maskStride = (size + 31) / 32 * 4;
        EXPECT_EQ(length, 40 + 256 * 4 + size * size + maskStride * size);
        EXPECT_LE(offset + length, static_cast<std::uint32_t>(bytes.size()));
    }
}

TEST(Icon, BothImagesShowTheWheelWithItsDiscInPlace) {
    QImageReader reader(kIcon);
    ASSERT_EQ(reader.imageCount(), 2);
    const int sizes[] = {16, 32};
    for (int i = 0; i < 2; ++i) {
        const int size = sizes[i];
        SCOPED_TRACE(size);
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size));
        expectColourWheel(image);
        // The bounds start inside out, so the first opaque pixel sets all four, and an image
        // without one fails the checks below.
        int left = size, right = -1, top = size, bottom = -1;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                // The icon's mask has one bit per pixel, so nothing lies between clear and opaque.
                EXPECT_TRUE(alpha == 0 || alpha == 255);
                if (alpha != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        // The disc leaves a margin of one pixel on each side: it spans 1 to 14 in the small image
        // and 1 to 30 in the large one.
        EXPECT_EQ(left, 1);
        EXPECT_EQ(top, 1);
        EXPECT_EQ(right, size - 2);
        EXPECT_EQ(bottom, size - 2);
    }
}

TEST(Icon, PngsOfTheDesktopIconTheme) {
    for (const int size : {16, 32, 48, 128}) {
        SCOPED_TRACE(size);
        const QImage image(QStringLiteral(":/icons/ambrel-%1.png").arg(size));
        // A file that is missing or does not decode gives a null image of size 0 by 0 and stops
        // here.
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(image.hasAlphaChannel());
        expectColourWheel(image);
    }
}

// The larger sizes only go to the desktop's icon theme, so they are read from the source folder.
TEST(Icon, LargerPngsOfTheDesktopIconTheme) {
    for (const int size : {64, 256}) {
        SCOPED_TRACE(size);
        const QImage image(QStringLiteral(AMBREL_ICON_FOLDER "/ambrel-%1.png").arg(size));
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(image.hasAlphaChannel());
        expectColourWheel(image);
    }
}

} // namespace
