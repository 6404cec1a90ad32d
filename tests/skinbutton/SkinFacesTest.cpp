// Both faces against the pieces of the skin, and the caption on them.
#include "SkinButtonSupport.h"
#include "platform/drawing/Resources.h"
#include "platform/drawing/SystemColors.h"
#include "tests/support/QtPrinters.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace ambrel::test {
namespace {

// Skin pixels in the key colour are see-through, so the expected face shows this back colour
// there. It differs from the key and from both fills, which lets a comparison tell background,
// unreplaced key and fill apart.
constexpr ColorRef kBack = 0x00336699;
constexpr int kS = 6;
// A cell is 12 x 12 pixels: corners take columns and rows 0 to 4 and 7 to 11, and the middle pair,
// 5 and 6, is what the edge and side tiles repeat.
constexpr int kC = kS - 1;
constexpr ColorRef kKey = 0x00FF0000;

// Where a face pixel comes from. The pieces are tried from the last copied to the first: corners
// (bottom-right, top-right, bottom-left, top-left), the side tiles (right over left), the bottom edge over
// the top edge, and the fill under everything. x0 is the cell's left column in the skin.
ColorRef ExpectedFacePixel(const QImage& skin, int x0, int W, int H, ColorRef fill, int x, int y) {
    // Reads one skin pixel and turns the key colour into the back colour. The fill is returned
    // without passing through here, since it is no skin pixel.
    const auto from = [&](int sx, int sy) {
        const ColorRef p = PixelOf(skin, sx, sy);
        return p == kKey ? kBack : p;
    };
    // On a low face top and bottom can both hold: with H = 9, row 4 is in both bands. The order of
    // the tests below then decides, and the bottom corner wins with skin row 7 + 4 - 4 = 7.
    const bool left = x < kC;
    const bool right = x >= W - kC;
    const bool top = y < kC;
    const bool bottom = y >= H - kC;
    if (right && bottom) {
        // The right corners start at cell column 7: with W = 105, x = 100 reads column 7 and x =
        // 104 reads column 11.
        return from(x0 + kS + 1 + x - (W - kC), kS + 1 + y - (H - kC));
    }
    if (right && top) {
        return from(x0 + kS + 1 + x - (W - kC), y);
    }
    if (left && bottom) {
        return from(x0 + x, kS + 1 + y - (H - kC));
    }
    if (left && top) {
        return from(x0 + x, y);
    }
    // Two-row side tiles start at y = c, one every two rows while the start stays at or above H - c.
    if (H - kC >= kC) {
        // One past the last tiled row. H = 28 gives 5 + 18 + 2 = 25, H = 13 gives 5 + 2 + 2 = 9.
        // The condition above is needed because integer division rounds towards zero: H = 9 would
        // give 5 + 0 + 2 = 7, a tile that was never laid.
        const int sideEnd = kC + ((H - 2 * kC) / 2) * 2 + 2;
        if (y >= kC && y < sideEnd) {
            // Tiles count from row 5, so odd face rows read skin row 5 and even ones row 6.
            const int row = kC + (y - kC) % 2;
            // Side tiles are six wide, one more than a corner, so beside a corner their inner
            // column still covers the top or bottom edge. With W = 11, column 5 belongs to both
            // sides and the right one wins.
            if (x >= W - kS) {
                return from(x0 + kS + x - (W - kS), row);
            }
            if (x < kS) {
                return from(x0 + x, row);
            }
        }
    }
    // The edges are six rows high and overlap on faces lower than 12: with H = 9, rows 3 to 5 are
    // in both and the bottom edge wins. Its columns alternate with the parity of x itself, not
    // with the distance from the corner.
    if (y >= H - kS) {
        return from(x0 + kC + x % 2, kS + y - (H - kS));
    }
    if (y < kS) {
        return from(x0 + kC + x % 2, y);
    }
    return fill;
}

::testing::AssertionResult FaceMatches(const Surface& face, const QImage& skin, int x0, int W, int H,
                                       ColorRef fill) {
    // The size is compared first, so the loops read no pixel outside a face of the wrong size.
    if (face.Width() != W || face.Height() != H) {
        return ::testing::AssertionFailure() << "face is " << face.Width() << " x " << face.Height();
    }
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const ColorRef expected = ExpectedFacePixel(skin, x0, W, H, fill, x, y);
            if (face.Pixel(x, y) != expected) {
                // Stops at the first wrong pixel, so a misplaced piece gives one message with its
                // position instead of up to 2940 for a 105 x 28 face.
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex
                                                     << face.Pixel(x, y) << ", expected " << expected;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Sets no caption, because glyphs on the face would fail the pixel by pixel comparison with the
// skin.
PropertyBag BackBag() {
    PropertyBag bag;
    bag.Set(QStringLiteral("BackColor"), kBack);
    return bag;
}

class FaceGeometry : public ::testing::TestWithParam<QSize> {};

TEST_P(FaceGeometry, BothFacesAreCutFromTheSkin) {
    const QSize size = GetParam();
    const QImage skin = LoadBitmapResource(101);
    // The expected positions are built on a cell size of 6: two cells of 12 columns side by side,
    // 12 rows high, and one metadata row. Another skin size would make every later comparison
    // meaningless.
    ASSERT_EQ(skin.size(), QSize(24, 13));
    const auto button = MakeButton(BackBag(), size);
    const Surface normal = button->Image();
    const Surface pressed = PressedFace(*button);
    EXPECT_TRUE(FaceMatches(normal, skin, 0, size.width(), size.height(), 0x00C7C7C7));
    // The pressed cell lies to the right of the normal one, from skin column 12.
    EXPECT_TRUE(FaceMatches(pressed, skin, 2 * kS, size.width(), size.height(), 0x00666666));
    const int W = size.width();
    const int H = size.height();
    for (const Surface* face : {&normal, &pressed}) {
        // The corners are also checked without the skin as reference: the comparison above would
        // accept a skin whose corner pixels are not in the key colour.
        EXPECT_EQ(face->Pixel(0, 0), kBack);
        EXPECT_EQ(face->Pixel(W - 1, 0), kBack);
        EXPECT_EQ(face->Pixel(0, H - 1), kBack);
        EXPECT_EQ(face->Pixel(W - 1, H - 1), kBack);
    }
}

// The main window's sizes (even and odd widths), an odd height, faces lower than 2 (S - 1) whose corners
// overlap, and faces too narrow for any tile between the corners.
INSTANTIATE_TEST_SUITE_P(Sizes, FaceGeometry,
                         ::testing::Values(QSize(105, 28), QSize(108, 28), QSize(107, 13), QSize(105, 9),
                                           QSize(104, 10), QSize(12, 20), QSize(11, 20)),
                         [](const ::testing::TestParamInfo<QSize>& row) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, hence "105x28".
                             return std::to_string(row.param.width()) + "x" +
                                    std::to_string(row.param.height());
                         });

TEST(FaceGeometry, WidgetShowsItsSurface) {
    const auto button = MakeButton(BackBag(), {105, 28});
    const QImage shown = button->grab().toImage();
    // A grab is scaled by the device pixel ratio, so with a ratio other than 1 the test stops here
    // instead of comparing shifted positions.
    ASSERT_EQ(shown.size(), QSize(105, 28));
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {52, 14}, {104, 27}, {100, 3}}) {
        EXPECT_EQ(PixelOf(shown, x, y), button->Image().Pixel(x, y)) << x << ", " << y;
    }
}

using Points = std::set<std::pair<int, int>>;

// Only exact matches count, over the whole face with its border. The set orders points by x, then
// y, which the searches for the leftmost pixel and for subsets rely on.
Points GlyphPixels(const Surface& face, ColorRef colour) {
    const auto found = PixelsOfColor(face, {0, 0, face.Width(), face.Height()}, colour);
    return {found.begin(), found.end()};
}

Points Shifted(const Points& points, int dx, int dy) {
    Points moved;
    for (const auto& [x, y] : points) {
        moved.emplace(x + dx, y + dy);
    }
    return moved;
}

// Inside the border every pixel is the fill or a glyph pixel in exactly the text colour.
void ExpectOnlyFillAndText(const Surface& face, ColorRef fill, ColorRef text) {
    // The border is left out because its pixels come from the skin. A failed assertion leaves only
    // this helper; the calling test goes on.
    for (int y = kS; y < face.Height() - kS; ++y) {
        for (int x = kS; x < face.Width() - kS; ++x) {
            const ColorRef p = face.Pixel(x, y);
            ASSERT_TRUE(p == fill || p == text) << x << ", " << y << ": " << std::hex << p;
        }
    }
}

TEST(Caption, GlyphsInTheTextColoursOfBothFaces) {
    for (const QSize size : {QSize(105, 28), QSize(108, 28)}) {
        SCOPED_TRACE(size.width());
        const auto button = MakeButton(MainWindowButtonBag(QStringLiteral("&Скопировать")), size);
        const Surface normal = button->Image();
        const Surface pressed = PressedFace(*button);
        ExpectOnlyFillAndText(normal, 0x00C7C7C7, 0x000A0A0A);
        ExpectOnlyFillAndText(pressed, 0x00666666, 0x00F2F2F2);
        const Points glyphs = GlyphPixels(normal, 0x000A0A0A);
        // Without a minimum, two faces with no text at all would pass the comparison below.
        EXPECT_GT(glyphs.size(), 60u);
        // Offsets 0 from the skin: the caption does not move on the pressed face.
        EXPECT_EQ(GlyphPixels(pressed, 0x00F2F2F2), glyphs);
        // Centred: as much room to the left as to the right, give or take a pixel.
        const int minX = std::min_element(glyphs.begin(), glyphs.end())->first;
        const int maxX = std::max_element(glyphs.begin(), glyphs.end())->first;
        // A caption one pixel off centre widens one margin and narrows the other, so the margins
        // differ by 2. For width 105 and minX = 20, maxX may be 82 to 86.
        EXPECT_NEAR(minX, size.width() - 1 - maxX, 2);
    }
}

TEST(Caption, PressedCaptionMovesByTheOffsets) {
    PropertyBag bag;
    bag.Set(QStringLiteral("ButtonCaption"), QStringLiteral("В&ыход"));
    // With extraction off, the offsets set below are the ones that count.
    bag.Set(QStringLiteral("ExtractPressedOffset"), false);
    bag.Set(QStringLiteral("PressedOffsetX"), 2);
    bag.Set(QStringLiteral("PressedOffsetY"), 1);
    const auto button = MakeButton(bag, {105, 28});
    EXPECT_EQ(button->PressedOffsetX(), 2);
    const Points normal = GlyphPixels(button->Image(), 0x000A0A0A);
    ASSERT_FALSE(normal.empty());
    // A glyph pixel at (40, 10) must turn up at (42, 11), and no others may appear. This also
    // covers the vertical offset, which is not read back above.
    EXPECT_EQ(GlyphPixels(PressedFace(*button), 0x00F2F2F2), Shifted(normal, 2, 1));
}

TEST(Caption, AmpersandUnderlinesAndIsNotDrawn) {
    const auto marked = MakeButton(MainWindowButtonBag(QStringLiteral("&Скопировать")), {105, 28});
    const auto plain = MakeButton(MainWindowButtonBag(QStringLiteral("Скопировать")), {105, 28});
    const Points withLine = GlyphPixels(marked->Image(), 0x000A0A0A);
    const Points without = GlyphPixels(plain->Image(), 0x000A0A0A);
    // The underline may only add pixels. If the ampersand were drawn or took up room, the centred
    // letters would move and the subset would break.
    EXPECT_TRUE(std::includes(withLine.begin(), withLine.end(), without.begin(), without.end()));
    EXPECT_GT(withLine.size(), without.size());
}

TEST(Caption, TooWideCaptionStaysInsideTheFace) {
    const auto button =
        MakeButton(MainWindowButtonBag(QStringLiteral("Очень длинная надпись на кнопке")), {60, 28});
    const Points glyphs = GlyphPixels(button->Image(), 0x000A0A0A);
    // Cutting the caption to the face must not drop it altogether.
    ASSERT_FALSE(glyphs.empty());
    ExpectOnlyFillAndText(button->Image(), 0x00C7C7C7, 0x000A0A0A);
}

TEST(Caption, DisabledCaptionIsEngraved) {
    const ColorRef highlight = *TranslateDesktopColor(0x80000014);
    const ColorRef grey = *TranslateDesktopColor(0x80000011);
    // With equal colours the two layers of the engraving could not be told apart.
    ASSERT_NE(highlight, grey);

    const auto enabled = MakeButton(MainWindowButtonBag(QStringLiteral("В&ыход")), {105, 28});
    // The enabled caption serves as the mask for where the disabled one must be drawn.
    const Points glyphs = GlyphPixels(enabled->Image(), 0x000A0A0A);
    ASSERT_FALSE(glyphs.empty());

    PropertyBag bag = MainWindowButtonBag(QStringLiteral("В&ыход"));
    bag.Set(QStringLiteral("Enabled"), false);
    const auto disabled = MakeButton(bag, {105, 28});
    // The button's own property and the Qt widget flag are separate calls, and the saved value has
    // to reach both.
    EXPECT_FALSE(disabled->Enabled());
    EXPECT_FALSE(disabled->isEnabled());
    const Surface normal = disabled->Image();
    // A disabled widget takes no mouse input; let the press through once to see the pressed face.
    disabled->setEnabled(true);
    // The widget flag is on here, yet the checks below expect an engraved caption: its look has to
    // follow the saved property, not the flag.
    const Surface pressed = PressedFace(*disabled);
    disabled->setEnabled(false);
    for (const auto& [face, fill] :
         {std::pair{&normal, ColorRef{0x00C7C7C7}}, {&pressed, ColorRef{0x00666666}}}) {
        for (int y = kS; y < 28 - kS; ++y) {
            for (int x = kS; x < 105 - kS; ++x) {
                const bool inGrey = glyphs.contains({x, y});
                // The highlight is the same caption one pixel right and down, under the grey. A
                // glyph pixel at (40, 10) puts highlight at (41, 11), unless that is a glyph pixel
                // itself.
                const bool inHighlight = !inGrey && glyphs.contains({x - 1, y - 1});
                const ColorRef expected = inGrey ? grey : inHighlight ? highlight : fill;
                ASSERT_EQ(face->Pixel(x, y), expected) << x << ", " << y;
            }
        }
    }
}

TEST(Caption, EmptyCaptionDrawsNoText) {
    const auto button = MakeButton(MainWindowButtonBag(QString()), {105, 28});
    // Passing the fill as the text colour too leaves the fill as the only colour allowed.
    ExpectOnlyFillAndText(button->Image(), 0x00C7C7C7, 0x00C7C7C7);
}

} // namespace
} // namespace ambrel::test
