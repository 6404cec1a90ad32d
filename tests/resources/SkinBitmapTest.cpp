// The skin of the skinned button, bitmap 101: format, palette, every pixel of both cells and the metadata
// row.
#include "ResourceBytes.h"

#include <QColor>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

const QString kSkin = QStringLiteral(":/bitmaps/101.bmp");
// Written as 0xAARRGGBB; colorRef turns the same pixel into 0xFF0000.
constexpr QRgb kKeyBlue = 0xFF0000FF;

// Grey levels in hexadecimal; K is the key colour.
const char* const kNormalCell[12] = {
    "K  66 66 66 66 66 66 66 66 66 66 K",  "66 F3 F3 ED E9 E8 E8 E7 DF D3 C5 66",
    "66 F3 ED E4 DE DD DD DB D3 C5 B3 66", "66 ED E4 D8 D1 CF CF CD C7 B4 A4 66",
    "66 E9 DE D1 CA C9 C9 C7 BD AC 9C 66", "66 E8 DD CF C9 C7 C7 C5 BB A9 9B 66",
    "66 E8 DD CF C9 C7 C7 C5 BB A9 9B 66", "66 E7 DB CD C7 C5 C5 C2 B8 A8 99 66",
    "66 DF D3 C7 BD BB BB B8 B0 A1 95 66", "66 D3 C5 B4 AC A9 A9 A8 A1 97 90 66",
    "66 C5 B3 A4 9C 9B 9B 99 95 90 90 66", "K  66 66 66 66 66 66 66 66 66 66 K",
};

// This cell starts at column 12 of the picture, so 7C in row 1, column 1 is the pixel (13, 1) with
// grey 124.
const char* const kPressedCell[12] = {
    "K  66 66 66 66 66 66 66 66 66 66 K",  "66 7C 7C 7A 77 77 77 76 72 6C 65 66",
    "66 7C 7A 75 72 71 71 70 6C 65 5C 66", "66 7A 75 6F 6B 6A 6A 69 66 5C 54 66",
    "66 77 72 6B 68 67 67 66 61 58 50 66", "66 77 71 6A 67 66 66 65 60 57 4F 66",
    "66 77 71 6A 67 66 66 65 60 57 4F 66", "66 76 70 69 66 65 65 64 5E 56 4E 66",
    "66 72 6C 66 61 60 60 5E 5A 52 4C 66", "66 6C 65 5C 58 57 57 56 52 4D 4A 66",
    "66 65 5C 54 50 4F 4F 4E 4C 4A 4A 66", "K  66 66 66 66 66 66 66 66 66 66 K",
};

QRgb tableColour(const QString& token) {
    if (token == QLatin1String("K")) {
        return kKeyBlue;
    }
    bool ok = false;
    // toInt gives 0 for a token it can't read, and ok tells that from a true 00. For example, 66
    // gives 102.
    const int grey = token.toInt(&ok, 16);
    // An ASSERT can't stand here, as it returns without a value and this function has to return
    // one.
    EXPECT_TRUE(ok) << token.toStdString();
    return qRgb(grey, grey, grey);
}

// A pixel as the skin reader sees it: a ColorRef, 0x00BBGGRR.
std::uint32_t colorRef(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    // The alpha byte is dropped. Pure blue gives 0xFF0000, and the colour (6, 0, 0) gives plain 6.
    return static_cast<std::uint32_t>(qRed(p)) | static_cast<std::uint32_t>(qGreen(p)) << 8 |
           static_cast<std::uint32_t>(qBlue(p)) << 16;
}

class SkinBitmap : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can read pixels without
    // checking the size again. The 24 x 13 pixels are two cells of 12 x 12 side by side and one
    // row below them.
    void SetUp() override {
        ASSERT_FALSE(skin.isNull());
        ASSERT_EQ(skin.size(), QSize(24, 13));
    }
    const QImage skin{kSkin};
};

TEST_F(SkinBitmap, FileIsAnUncompressed8BitBitmapWith76Colours) {
    const BmpHeader header = readBmpHeader(resourceBytes(kSkin));
    ASSERT_TRUE(header.valid);
    EXPECT_EQ(header.width, 24);
    EXPECT_EQ(header.height, 13);
    EXPECT_EQ(header.bitsPerPixel, 8u);
    EXPECT_EQ(header.compression, 0u);
    EXPECT_EQ(header.coloursUsed, 76u);
    EXPECT_EQ(header.pixelsPerMetreX, 2834);
    EXPECT_EQ(header.pixelsPerMetreY, 2834);
    EXPECT_EQ(skin.format(), QImage::Format_Indexed8);
    EXPECT_EQ(skin.colorCount(), 76);
}

TEST_F(SkinBitmap, PaletteHoldsExactlyTheColoursOfThePixels) {
    QSet<QRgb> palette;
    int greys = 0;
    for (const QRgb c : skin.colorTable()) {
        // Alpha is forced to opaque so that the entries compare equal with the constants and the
        // pixels.
        palette.insert(c | 0xFF000000);
        greys += qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) ? 1 : 0;
    }
    EXPECT_EQ(palette.size(), 76);
    // The 74 greys, the key blue and (6, 0, 0) make up the 76.
    EXPECT_EQ(greys, 74);
    EXPECT_TRUE(palette.contains(kKeyBlue));
    EXPECT_TRUE(palette.contains(qRgb(6, 0, 0)));
    QSet<QRgb> used;
    for (int y = 0; y < skin.height(); ++y) {
        for (int x = 0; x < skin.width(); ++x) {
            used.insert(skin.pixel(x, y));
        }
    }
    // Equal sets mean that no palette entry goes unused.
    EXPECT_EQ(used, palette);
}

TEST_F(SkinBitmap, CellsHoldTheirGreyLevels) {
    const struct {
        const char* name;
        const char* const* rows;
        int left;
    } cells[] = {{"normal", kNormalCell, 0}, {"pressed", kPressedCell, 12}};
    for (const auto& cell : cells) {
        for (int y = 0; y < 12; ++y) {
            const QStringList tokens =
                QString::fromLatin1(cell.rows[y]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // K is padded with two blanks, hence SkipEmptyParts above; a short row stops here,
            // before tokens[x] could run past the end.
            ASSERT_EQ(tokens.size(), 12);
            for (int x = 0; x < 12; ++x) {
                SCOPED_TRACE(testing::Message() << cell.name << " x " << x << " y " << y);
                EXPECT_EQ(skin.pixel(cell.left + x, y), tableColour(tokens[x]));
            }
        }
    }
}

TEST_F(SkinBitmap, EveryCellCornerIsTheKeyColour) {
    // Columns 0 and 11 bound the normal cell, 12 and 23 the pressed one.
    for (const int x : {0, 11, 12, 23}) {
        for (const int y : {0, 11}) {
            SCOPED_TRACE(testing::Message() << "x " << x << " y " << y);
            EXPECT_EQ(colorRef(skin, x, y), 0xFF0000u);
        }
    }
}

TEST_F(SkinBitmap, MetadataRowDecodesToTheButtonValues) {
    const int row = skin.height() - 1;
    ASSERT_EQ(row, 2 * 6);
    EXPECT_EQ(colorRef(skin, 0, row), 0xC7C7C7u); // normal fill
    EXPECT_EQ(colorRef(skin, 1, row), 0x666666u); // pressed fill
    EXPECT_EQ(colorRef(skin, 2, row), 0xFF0000u); // key: pure blue
    // 657930 is 0x0A0A0A and 15921906, on the next line, is 0xF2F2F2: both are greys.
    EXPECT_EQ(colorRef(skin, 3, row), 657930u);   // TextColor
    EXPECT_EQ(colorRef(skin, 4, row), 15921906u); // TextColorPressed
    // This pixel is the (6, 0, 0) of the palette: red is the low byte, so it reads as the number
    // 6.
    EXPECT_EQ(static_cast<std::int32_t>(colorRef(skin, 5, row)), 6);
    // The value is taken from the low 16 bits and read as signed; the checks below on the whole
    // colour make sure the third byte is 0 as well.
    EXPECT_EQ(static_cast<std::int16_t>(colorRef(skin, 6, row) & 0xFFFFu), 0);
    EXPECT_EQ(static_cast<std::int16_t>(colorRef(skin, 7, row) & 0xFFFFu), 0);
    EXPECT_EQ(colorRef(skin, 6, row), 0u);
    EXPECT_EQ(colorRef(skin, 7, row), 0u);
    for (int x = 8; x < 24; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(skin.pixel(x, row), kKeyBlue);
    }
}

} // namespace
