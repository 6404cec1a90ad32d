// The two tab images: 24 x 16, 4 bits per pixel, drawn in black and pure colours on white.
#include "ResourceBytes.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kYellow = 0xFFFFFF00;

const QString kSelect = QStringLiteral(":/images/tab-select.bmp");
const QString kSystem = QStringLiteral(":/images/tab-system.bmp");

TEST(TabImage, FilesAre4BitBitmapsWith16Colours) {
    for (const QString& path : {kSelect, kSystem}) {
        SCOPED_TRACE(path.toStdString());
        const BmpHeader header = readBmpHeader(resourceBytes(path));
        ASSERT_TRUE(header.valid);
        EXPECT_EQ(header.width, 24);
        EXPECT_EQ(header.height, 16);
        EXPECT_EQ(header.bitsPerPixel, 4u);
        EXPECT_EQ(header.compression, 0u);
        // A count of 0 in a bitmap header stands for the full table, 2 to the power of 4 = 16
        // colours here.
        EXPECT_TRUE(header.coloursUsed == 16u || header.coloursUsed == 0u);
        const QImage image(path);
        EXPECT_EQ(image.size(), QSize(24, 16));
        EXPECT_EQ(image.colorCount(), 16);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // The table has 16 entries, but the pixels may show just these six colours.
                EXPECT_TRUE(p == kWhite || p == kBlack || p == kRed || p == kGreen || p == kBlue ||
                            p == kYellow)
                    << "x " << x << " y " << y;
            }
        }
    }
}

TEST(TabImage, SelectShowsThreeSwatchesInAFrame) {
    const QImage image(kSelect);
    ASSERT_EQ(image.size(), QSize(24, 16));
    // QRect takes both corner points as inside: columns 1 to 21 and rows 5 to 13. right() is
    // therefore 21 and bottom() 13, the last black column and row.
    const QRect frame(QPoint(1, 5), QPoint(21, 13));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 24; ++x) {
            const bool onFrame = frame.contains(x, y) && (x == frame.left() || x == frame.right() ||
                                                          y == frame.top() || y == frame.bottom());
            if (onFrame) {
                EXPECT_EQ(image.pixel(x, y), kBlack) << "frame x " << x << " y " << y;
            } else if (!frame.contains(x, y)) {
                EXPECT_EQ(image.pixel(x, y), kWhite) << "outside x " << x << " y " << y;
            }
        }
    }
    // A swatch is five columns wide from its left edge. The one at 9 has its fill in columns 10 to
    // 12 and rows 8 to 10, and its outline in columns 9 and 13 and rows 7 and 11.
    const struct {
        int left;
        QRgb fill;
    } swatches[] = {{3, kRed}, {9, kGreen}, {15, kBlue}};
    for (const auto& swatch : swatches) {
        SCOPED_TRACE(swatch.left);
        for (int y = 8; y <= 10; ++y) {
            for (int x = swatch.left + 1; x <= swatch.left + 3; ++x) {
                EXPECT_EQ(image.pixel(x, y), swatch.fill) << "fill x " << x << " y " << y;
            }
        }
        // The outline's straight parts; the corner pixels round it off.
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(image.pixel(swatch.left + i, 7), kBlack);
            EXPECT_EQ(image.pixel(swatch.left + i, 11), kBlack);
            EXPECT_EQ(image.pixel(swatch.left, 7 + i), kBlack);
            EXPECT_EQ(image.pixel(swatch.left + 4, 7 + i), kBlack);
        }
    }
}

// Finds the panes by colour, not by exact shape: it averages the positions of the pixels of a
// colour and compares the four centres.
TEST(TabImage, SystemShowsAFourPaneFlagWithTrailingDashes) {
    const QImage image(kSystem);
    ASSERT_EQ(image.size(), QSize(24, 16));
    // Holds the sums of the positions while the picture is scanned; the loop after the scan
    // divides them by count to get the mean.
    struct Centre {
        double x = 0;
        double y = 0;
        int count = 0;
    };
    Centre red, green, blue, yellow;
    bool dashBlack = false, dashRed = false, dashBlue = false;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 24; ++x) {
            const QRgb p = image.pixel(x, y);
            if (x >= 17 || x == 0) {
                EXPECT_EQ(p, kWhite) << "x " << x << " y " << y;
            }
            // The dashes share red and blue with the panes. Leaving these columns out keeps them
            // from pulling the centres to the left.
            if (x >= 1 && x <= 6) {
                dashBlack |= p == kBlack;
                dashRed |= p == kRed;
                dashBlue |= p == kBlue;
                continue;
            }
            // White and black give a null pane and count towards no centre.
            Centre* pane = p == kRed      ? &red
                           : p == kGreen  ? &green
                           : p == kBlue   ? &blue
                           : p == kYellow ? &yellow
                                          : nullptr;
            if (pane != nullptr) {
                EXPECT_TRUE(x >= 7 && x <= 16 && y >= 2 && y <= 15) << "x " << x << " y " << y;
                pane->x += x;
                pane->y += y;
                ++pane->count;
            }
        }
    }
    EXPECT_TRUE(dashBlack && dashRed && dashBlue);
    for (Centre* pane : {&red, &green, &blue, &yellow}) {
        // A colour that does not show up ends the test here, before 0.0 / 0 gives a centre that is
        // not a number.
        ASSERT_GT(pane->count, 0);
        pane->x /= pane->count;
        pane->y /= pane->count;
    }
    // y grows downwards, so the four checks put red at the top left, green at the top right, blue
    // at the bottom left and yellow at the bottom right.
    EXPECT_LT(red.x, green.x);
    EXPECT_LT(blue.x, yellow.x);
    EXPECT_LT(red.y, blue.y);
    EXPECT_LT(green.y, yellow.y);
}

} // namespace
