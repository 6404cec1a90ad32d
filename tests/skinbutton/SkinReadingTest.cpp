// Values a button takes from its skin: the built-in skin, skins of other shapes, failed loads.
#include "SkinButtonSupport.h"
#include "controls/skin/SkinMetadata.h"
#include "platform/drawing/Resources.h"
#include "platform/drawing/SystemColors.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>

namespace ambrel::test {
namespace {

constexpr ColorRef kBack = 0x00336699;

PropertyBag PlainBag() {
    PropertyBag bag;
    bag.Set(QStringLiteral("BackColor"), kBack);
    return bag;
}

TEST(SkinReading, BuiltInSkinYieldsItsValues) {
    const QImage skin = LoadBitmapResource(101);
    ASSERT_EQ(skin.size(), QSize(24, 13));
    const auto button = MakeButton(PlainBag(), {105, 28});
    EXPECT_EQ(button->CellSize(), 6);
    EXPECT_EQ(button->PressedOffsetX(), 0);
    EXPECT_EQ(button->PressedOffsetY(), 0);
    EXPECT_EQ(button->TextColor(), 0x0A0A0Au);
    EXPECT_EQ(button->TextColorPressed(), 0xF2F2F2u);

    const Surface normal = button->Image();
    const Surface pressed = PressedFace(*button);
    EXPECT_EQ(normal.Pixel(52, 14), 0x00C7C7C7u);
    EXPECT_EQ(pressed.Pixel(52, 14), 0x00666666u);
    // The skin's corners are pure blue, and blue is the see-through colour.
    ASSERT_EQ(PixelOf(skin, 0, 0), 0x00FF0000u);
    for (const Surface* face : {&normal, &pressed}) {
        EXPECT_EQ(face->Pixel(0, 0), kBack);
        EXPECT_EQ(face->Pixel(104, 27), kBack);
        EXPECT_EQ(face->Pixel(1, 0), 0x00666666u);
    }
}

struct SkinCase {
    const char* name;
    SkinShape shape;
    std::int32_t cellSize;
    std::int16_t offsetX;
    std::int16_t offsetY;
};

void PrintTo(const SkinCase& c, std::ostream* os) {
    *os << c.name;
}

class OwnSkin : public ::testing::TestWithParam<SkinCase> {};

TEST_P(OwnSkin, ValuesFollowTheRowRules) {
    const SkinCase& c = GetParam();
    const QImage skin = MakeSkin(c.shape);
    // NOLINTNEXTLINE(performance-no-automatic-move): every call hands out the same shared image
    const auto button = MakeButton(PlainBag(), {60, 30}, [skin](std::int16_t) { return skin; });
    EXPECT_EQ(button->CellSize(), c.cellSize);
    EXPECT_EQ(button->PressedOffsetX(), c.offsetX);
    EXPECT_EQ(button->PressedOffsetY(), c.offsetY);
    EXPECT_EQ(button->TextColor(), c.shape.textColor);
    EXPECT_EQ(button->TextColorPressed(), c.shape.pressedTextColor);

    const int s = c.shape.cell;
    const Surface normal = button->Image();
    const Surface pressed = PressedFace(*button);
    // Fills and key from row 2s; the key colour shows the background at the corners.
    EXPECT_EQ(normal.Pixel(30, 15), c.shape.normalFill);
    EXPECT_EQ(pressed.Pixel(30, 15), c.shape.pressedFill);
    EXPECT_EQ(normal.Pixel(0, 0), kBack);
    EXPECT_EQ(pressed.Pixel(59, 29), kBack);
    // The top-left corner comes from the cell cut at s: pixel (1, 1) of each cell.
    EXPECT_EQ(normal.Pixel(1, 1), PixelOf(skin, 1, 1));
    EXPECT_EQ(pressed.Pixel(1, 1), PixelOf(skin, 2 * s + 1, 1));
}

INSTANTIATE_TEST_SUITE_P(Skins, OwnSkin,
                         ::testing::Values(
                             // Two rows more: the fills stay on row 12, the five values move to row 14.
                             SkinCase{"Taller",
                                      {.cell = 6,
                                       .extraRows = 2,
                                       .normalFill = 0x00AABBCC,
                                       .pressedFill = 0x00112233,
                                       .key = 0x00FF00FF,
                                       .textColor = 0x00010203,
                                       .pressedTextColor = 0x00040506,
                                       .cellSizePixel = 6,
                                       .offsetXPixel = 2,
                                       .offsetYPixel = 3},
                                      6,
                                      2,
                                      3},
                             // Green 128 or more reads negative; blue is dropped from an offset.
                             SkinCase{"NegativeOffsets",
                                      {.cell = 6, .offsetXPixel = 0x0077FFFE, .offsetYPixel = 0x00008000},
                                      6,
                                      -2,
                                      -32768},
                             SkinCase{"BlueIgnoredInOffset",
                                      {.cell = 6, .offsetXPixel = 0x00FF0005, .offsetYPixel = 0x00FF7FFF},
                                      6,
                                      5,
                                      32767},
                             SkinCase{"CellSizeFour", {.cell = 4, .cellSizePixel = 4}, 4, 0, 0},
                             SkinCase{
                                 "CellSizeEight", {.cell = 8, .extraRows = 1, .cellSizePixel = 8}, 8, 0, 0}),
                         [](const ::testing::TestParamInfo<SkinCase>& row) { return row.param.name; });

TEST(SkinReading, CellSizePixelCountsAllThreeChannels) {
    const QImage skin = MakeSkin({.cell = 6, .cellSizePixel = 0x00010101});
    // NOLINTNEXTLINE(performance-no-automatic-move): every call hands out the same shared image
    const auto button = MakeButton(PlainBag(), {60, 30}, [skin](std::int16_t) { return skin; });
    EXPECT_EQ(button->CellSize(), 65793);
    EXPECT_EQ(button->Image().Width(), 60);
}

TEST(SkinReading, DecodingOfValuePixels) {
    EXPECT_EQ(DecodeSkinOffset(0x00000000), 0);
    EXPECT_EQ(DecodeSkinOffset(0x00007FFF), 32767);
    EXPECT_EQ(DecodeSkinOffset(0x00008000), -32768);
    EXPECT_EQ(DecodeSkinOffset(0x00ABFFFF), -1);
    EXPECT_EQ(DecodeSkinCellSize(0x00000006), 6);
    EXPECT_EQ(DecodeSkinCellSize(0x00010203), 0x010203);
    EXPECT_EQ(DecodeSkinCellSize(kInvalidColor), -1);
}

TEST(SkinReading, WithoutExtractionCellsAreCutAndFillsReadAtTheCellSizeGiven) {
    PropertyBag bag = PlainBag();
    bag.Set(QStringLiteral("ExtractCellSize"), false);
    bag.Set(QStringLiteral("CellSize"), 5);
    const auto button = MakeButton(bag, {105, 28});
    EXPECT_EQ(button->CellSize(), 5);
    // Row 10 of the built-in skin: the normal cell's border grey, then two greys of its shading.
    const Surface normal = button->Image();
    const Surface pressed = PressedFace(*button);
    EXPECT_EQ(normal.Pixel(52, 14), 0x00666666u);
    EXPECT_EQ(pressed.Pixel(52, 14), 0x00C5C5C5u);
    // The key is grey 0xB3 now, so the blue corner pixels are no longer see-through.
    EXPECT_EQ(normal.Pixel(0, 0), 0x00FF0000u);
}

TEST(SkinReading, FailedFirstLoadKeepsColoursAndGivesOffsetsOne) {
    const auto button =
        MakeButton(MainWindowButtonBag(QString()), {105, 28}, [](std::int16_t) { return QImage(); });
    EXPECT_EQ(button->CellSize(), -1);
    EXPECT_EQ(button->PressedOffsetX(), 1);
    EXPECT_EQ(button->PressedOffsetY(), 1);
    EXPECT_EQ(button->TextColor(), 657930u);
    EXPECT_EQ(button->TextColorPressed(), 15921906u);
    // No skin to cut: the faces are the plain background.
    const Surface normal = button->Image();
    const ColorRef back = *TranslateDesktopColor(0x8000000F);
    for (const auto& [x, y] : {std::pair{0, 0}, {52, 14}, {104, 27}, {3, 20}}) {
        EXPECT_EQ(normal.Pixel(x, y), back) << x << ", " << y;
    }
}

// Without a key colour nothing of a face is see-through: a white caption on the plain faces stays white, and
// so do the white corners of a skin whose colour row lies below the bitmap.
TEST(SkinReading, NoKeyColourMeansNothingSeeThrough) {
    PropertyBag plain = PlainBag();
    plain.Set(QStringLiteral("ButtonCaption"), QStringLiteral("В&ыход"));
    plain.Set(QStringLiteral("ExtractTextColor"), false);
    plain.Set(QStringLiteral("TextColor"), 0x00FFFFFF);
    const auto failed = MakeButton(plain, {105, 28}, [](std::int16_t) { return QImage(); });
    ASSERT_EQ(failed->CellSize(), -1);
    EXPECT_GT(PixelsOfColor(failed->Image(), {0, 0, 105, 28}, 0x00FFFFFF).size(), 20u);
    EXPECT_EQ(failed->Image().Pixel(0, 0), kBack);

    QImage skin = MakeSkin({.cell = 6});
    PutPixel(skin, 0, 0, 0x00FFFFFF);
    PropertyBag below = PlainBag();
    below.Set(QStringLiteral("ExtractCellSize"), false);
    below.Set(QStringLiteral("CellSize"), 7);
    const auto cut = MakeButton(below, {60, 30}, [skin](std::int16_t) { return skin; });
    EXPECT_EQ(cut->Image().Pixel(0, 0), 0x00FFFFFFu);
}

// A designer switching skins: loads that fail keep the skin in use, and the value row stays at the last
// row of the tallest skin loaded so far.
TEST(SkinReading, SkinReplacedInDesigner) {
    const std::map<std::int16_t, QImage> skins{
        {1, MakeSkin({.cell = 6, .extraRows = 2, .normalFill = 0x00AABBCC, .textColor = 0x00010203})},
        {2, MakeSkin({.cell = 6, .normalFill = 0x00445566, .textColor = 0x00070809})},
    };
    PropertyBag bag = PlainBag();
    bag.Set(QStringLiteral("ResId"), 1);
    const auto button = MakeButton(bag, {60, 30}, [&skins](std::int16_t id) {
        const auto found = skins.find(id);
        return found == skins.end() ? QImage() : found->second;
    });
    button->DesignMode(true);
    EXPECT_EQ(button->TextColor(), 0x00010203u);

    ASSERT_EQ(button->ResId(2), PropertyError::None);
    EXPECT_EQ(button->Image().Pixel(30, 15), 0x00445566u);
    EXPECT_EQ(button->TextColor(), 0x00010203u);

    ASSERT_EQ(button->ResId(99), PropertyError::None);
    EXPECT_EQ(button->ResId(), 99);
    EXPECT_EQ(button->Image().Pixel(30, 15), 0x00445566u);
    EXPECT_EQ(button->CellSize(), 6);
}

} // namespace
} // namespace ambrel::test
