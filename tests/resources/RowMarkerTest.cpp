// The four row markers: 15 x 15 GIF89a pictures with a four-colour palette whose white entry is transparent.
#include "GifReader.h"
#include "ResourceBytes.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

constexpr int kSide = 15;
// These are palette positions, in the order of the palette vector that FileStructure compares: the
// marker's own colour, grey 165, black, white.
constexpr int kFill = 0;
constexpr int kGrey = 1;
constexpr int kBlack = 2;
constexpr int kSeeThrough = 3;

struct Marker {
    const char* path;
    QRgb fill;
};

// The order matters: later tests take entries 0 to 2 as the plain discs, entry 3 as the disc with
// rays, and entry 0 again as the disc to compare it with.
constexpr Marker kMarkers[] = {
    {":/images/row-red.gif", qRgb(255, 0, 0)},
    {":/images/row-green.gif", qRgb(0, 255, 0)},
    {":/images/row-blue.gif", qRgb(0, 0, 255)},
    {":/images/row-brightness.gif", qRgb(255, 255, 255)},
};

// Where the pixel at (x, y) of the picture stands in its row-by-row indices.
std::size_t indexOf(int x, int y) {
    // For example, (2, 7) gives 7 * 15 + 2 = 107. Nothing is checked here, so x has to stay below
    // kSide; x = 15 would land on column 0 of the next row.
    return static_cast<std::size_t>(y) * kSide + static_cast<std::size_t>(x);
}

GifFile load(const char* path) {
    return readGif(resourceBytes(QString::fromLatin1(path)));
}

// Outside the picture counts as see-through, so a wrong file fails a check instead of reading past the end.
int at(const GifFile& gif, int x, int y) {
    if (x < 0 || y < 0 || x >= kSide || y >= kSide) {
        return kSeeThrough;
    }
    // A position inside the picture can still lie past the end when the file decoded to fewer than
    // 225 indices.
    const std::size_t i = indexOf(x, y);
    return i < gif.indices.size() ? gif.indices[i] : kSeeThrough;
}

TEST(RowMarker, FileStructure) {
    for (const Marker& marker : kMarkers) {
        SCOPED_TRACE(marker.path);
        const GifFile gif = load(marker.path);
        ASSERT_TRUE(gif.valid);
        EXPECT_EQ(gif.signature, QByteArray("GIF89a"));
        EXPECT_EQ(gif.screenWidth, kSide);
        EXPECT_EQ(gif.screenHeight, kSide);
        const std::vector<QRgb> palette{marker.fill, qRgb(165, 165, 165), qRgb(0, 0, 0), qRgb(255, 255, 255)};
        EXPECT_EQ(gif.globalPalette, palette);
        EXPECT_EQ(gif.transparentIndex, kSeeThrough);
        EXPECT_EQ(gif.imageCount, 1);
        EXPECT_EQ(gif.imageLeft, 0);
        EXPECT_EQ(gif.imageTop, 0);
        EXPECT_EQ(gif.imageWidth, kSide);
        EXPECT_EQ(gif.imageHeight, kSide);
        EXPECT_FALSE(gif.interlaced);
        EXPECT_EQ(gif.indices.size(), static_cast<std::size_t>(kSide * kSide));
    }
}

// Sets two decoders against each other: the indices from readGif say what a pixel should be, and
// Qt's image of the same resource has to agree.
TEST(RowMarker, DecodedImageIsTransparentExactlyAtTheWhiteEntry) {
    for (const Marker& marker : kMarkers) {
        SCOPED_TRACE(marker.path);
        const GifFile gif = load(marker.path);
        ASSERT_EQ(gif.indices.size(), static_cast<std::size_t>(kSide * kSide));
        ASSERT_EQ(gif.globalPalette.size(), 4u);
        const QImage image = QImage(QString::fromLatin1(marker.path)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(kSide, kSide));
        int seeThrough = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                SCOPED_TRACE(testing::Message() << "x " << x << " y " << y);
                const int index = at(gif, x, y);
                const QRgb p = image.pixel(x, y);
                if (index == kSeeThrough) {
                    ++seeThrough;
                    // Only alpha counts here, as the colour under a transparent pixel is not seen.
                    EXPECT_EQ(qAlpha(p), 0);
                } else {
                    EXPECT_EQ(p, gif.globalPalette[static_cast<std::size_t>(index)]);
                }
            }
        }
        // Without this, a picture with no see-through pixel would pass with its transparency
        // untested.
        EXPECT_GT(seeThrough, 0);
    }
}

// Scans row by row, growing a box around the fill and black pixels and noting where the disc ends
// in that row; the pixels after that end are then checked for the shadow.
TEST(RowMarker, ChannelMarkersShowAnOutlinedDiscWithAShadowRightOfEachRow) {
    for (const Marker& marker : {kMarkers[0], kMarkers[1], kMarkers[2]}) {
        SCOPED_TRACE(marker.path);
        const GifFile gif = load(marker.path);
        ASSERT_EQ(gif.indices.size(), static_cast<std::size_t>(kSide * kSide));
        // The bounds start past the opposite edge, so the first disc pixel replaces them. With no
        // disc pixel the width comes out as -1 - 15 + 1 = -15 and the check for 9 fails.
        int left = kSide, right = -1, top = kSide, bottom = -1, fills = 0;
        for (int y = 0; y < kSide; ++y) {
            int rowRight = -1;
            for (int x = 0; x < kSide; ++x) {
                const int index = at(gif, x, y);
                if (index == kFill || index == kBlack) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    rowRight = x;
                }
                if (index == kFill) {
                    ++fills;
                    // The outline closes the disc: a fill pixel touches only fill or black.
                    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                        const int n = at(gif, x + dx, y + dy);
                        EXPECT_TRUE(n == kFill || n == kBlack) << "x " << x << " y " << y;
                    }
                }
            }
            right = std::max(right, rowRight);
            if (rowRight >= 0) {
                EXPECT_EQ(at(gif, rowRight, y), kBlack) << "row " << y;
                ASSERT_LT(rowRight + 1, kSide);
                EXPECT_EQ(at(gif, rowRight + 1, y), kGrey) << "row " << y;
            }
            for (int x = rowRight + 2; x < kSide; ++x) {
                EXPECT_EQ(at(gif, x, y), kSeeThrough) << "x " << x << " y " << y;
            }
        }
        EXPECT_EQ(right - left + 1, 9);
        EXPECT_EQ(bottom - top + 1, 9);
        EXPECT_GT(fills, 0);
    }
}

// Takes the rays and their shadows out of a copy of the picture; what remains has to equal the red
// disc, index for index.
TEST(RowMarker, BrightnessMarkerIsTheSameDiscWithEightRays) {
    const GifFile sun = load(kMarkers[3].path);
    const GifFile disc = load(kMarkers[0].path);
    ASSERT_EQ(sun.indices.size(), static_cast<std::size_t>(kSide * kSide));
    ASSERT_EQ(disc.indices.size(), static_cast<std::size_t>(kSide * kSide));
    const std::pair<int, int> rays[] = {
        {7, 0}, {7, 1},  {7, 13}, {7, 14}, {0, 7},  {1, 7},   {13, 7},  {2, 2},
        {3, 3}, {12, 2}, {11, 3}, {3, 11}, {2, 12}, {11, 11}, {12, 12},
    };
    std::vector<int> withoutRays = sun.indices;
    const auto clear = [&](int x, int y) { withoutRays[indexOf(x, y)] = kSeeThrough; };
    for (const auto& [x, y] : rays) {
        SCOPED_TRACE(testing::Message() << "ray x " << x << " y " << y);
        EXPECT_EQ(at(sun, x, y), kBlack);
        clear(x, y);
        // A horizontal ray has one shadow, after its last pixel. For (0, 7) the neighbour (1, 7)
        // is a ray pixel too, so no grey is expected there; for (1, 7) the neighbour (2, 7) is not
        // in the list and has to be grey.
        const bool rayGoesOn =
            std::find(std::begin(rays), std::end(rays), std::pair{x + 1, y}) != std::end(rays);
        if (!rayGoesOn) {
            ASSERT_LT(x + 1, kSide);
            EXPECT_EQ(at(sun, x + 1, y), kGrey);
            clear(x + 1, y);
        }
    }
    EXPECT_EQ(at(sun, 2, 7), kGrey);
    EXPECT_EQ(at(sun, 14, 7), kGrey);
    // Both fills are index 0, so the white and the red disc compare equal; a comparison of colours
    // would not.
    EXPECT_EQ(withoutRays, disc.indices);
}

} // namespace
