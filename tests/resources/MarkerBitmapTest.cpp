// The gradient marker, bitmap 102: two black-outlined triangles on key red, four see-through rows between.
#include "ResourceBytes.h"

#include <QImage>
#include <QString>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

const QString kMarker = QStringLiteral(":/bitmaps/102.bmp");

// B black, K key red, o inside pixel (a light grey set by its column).
const char* const kShape[16] = {
    "BBBBBBBBB", "BoooooooB", "KBoooooBK", "KKBoooBKK", "KKKBoBKKK", "KKKKBKKKK", "KKKKKKKKK", "KKKKKKKKK",
    "KKKKKKKKK", "KKKKKKKKK", "KKKKBKKKK", "KKKBoBKKK", "KKBoooBKK", "KBoooooBK", "BoooooooB", "BBBBBBBBB",
};
// Indexed by column. The outer two are placeholders, as the shape has no inside pixel there.
constexpr int kInsideGrey[9] = {0, 250, 243, 234, 224, 215, 205, 197, 0};

TEST(MarkerBitmap, FileIsAnUncompressed8BitBitmapWith21Colours) {
    const BmpHeader header = readBmpHeader(resourceBytes(kMarker));
    ASSERT_TRUE(header.valid);
    // The positive height means that the file stores its rows from the bottom up; QImage turns
    // them, so the shape is compared from the top.
    EXPECT_EQ(header.width, 9);
    EXPECT_EQ(header.height, 16);
    EXPECT_EQ(header.bitsPerPixel, 8u);
    EXPECT_EQ(header.compression, 0u);
    EXPECT_EQ(header.coloursUsed, 21u);
    // 2834 pixels per metre is 72 per inch: 2834 * 0.0254 = 71.98.
    EXPECT_EQ(header.pixelsPerMetreX, 2834);
    EXPECT_EQ(header.pixelsPerMetreY, 2834);
    // The same palette as Qt sees it: the image must stay indexed and keep its 21 entries after
    // decoding.
    const QImage marker(kMarker);
    EXPECT_EQ(marker.format(), QImage::Format_Indexed8);
    EXPECT_EQ(marker.colorCount(), 21);
}

TEST(MarkerBitmap, ShapeOutlineKeyAndInsideGreys) {
    const QImage marker(kMarker);
    ASSERT_EQ(marker.size(), QSize(9, 16));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 9; ++x) {
            SCOPED_TRACE(testing::Message() << "x " << x << " y " << y);
            const QRgb p = marker.pixel(x, y);
            switch (kShape[y][x]) {
            case 'B':
                EXPECT_EQ(p, qRgb(0, 0, 0));
                break;
            case 'K':
                EXPECT_EQ(p, qRgb(255, 0, 0));
                break;
            default:
                // Each channel may be one step off the column's grey, so column 1 accepts 249 to
                // 251. The outline and key colours above must match exactly.
                EXPECT_LE(std::abs(qRed(p) - kInsideGrey[x]), 1);
                EXPECT_LE(std::abs(qGreen(p) - kInsideGrey[x]), 1);
                EXPECT_LE(std::abs(qBlue(p) - kInsideGrey[x]), 1);
            }
        }
    }
}

} // namespace
