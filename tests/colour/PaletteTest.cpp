/*
 * Checks palettes as text in both directions and the colours sampled from a gradient. The GIMP
 * form is compared byte for byte and then read back, while damaged or foreign input must still
 * yield its readable colours along with a count of the lines given up. The CSS and plain text
 * forms are only written here. Gradient steps are compared with values worked out per column of a
 * bar 256 columns wide.
 */
#include "colour/Palette.h"

#include "colour/ColorText.h"
#include "colour/WebColorReader.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ambrel {
namespace {

// The line parser handed to ReadPalette for texts that hold one colour a line; nullopt marks a
// line as no colour.
std::optional<ColorRef> WebLine(std::string_view line) {
    return ReadWebColor(line);
}

TEST(GimpPalette, WrittenWithHeaderNameAndRowsAndReadBack) {
    const std::vector<ColorRef> colours = {ComposeColor(154, 255, 0), ComposeColor(0, 0, 0),
                                           ComposeColor(255, 8, 10)};
    const std::string text = WriteGimpPalette("Ambrel", colours);
    // Channels are padded to three places so that the columns line up, and the name after the tab
    // is the colour's web notation, red first.
    EXPECT_EQ(text, "GIMP Palette\nName: Ambrel\n#\n"
                    "154 255   0\t#9aff00\n"
                    "  0   0   0\t#000000\n"
                    "255   8  10\t#ff080a\n");
    const PaletteReading read = ReadPalette(text, WebLine);
    EXPECT_EQ(read.colours, colours);
    EXPECT_EQ(read.skipped, 0u);
}

struct ReadCase {
    const char* what;
    std::string text;
    std::vector<ColorRef> colours;
    // Lines that should have held a colour but did not. Header lines, comments and blank lines are
    // not counted.
    std::size_t skipped;
};

TEST(GimpPalette, ForeignAndDamagedFilesGiveWhatCanBeRead) {
    // Colours given as plain hex are ColorRefs with blue highest, so navy, 0 0 128, is 0x800000.
    // The binary case passes its length because the string would otherwise end at its leading NUL.
    const std::vector<ReadCase> cases = {
        {"GIMP's own, with columns, comments, CRLF and names with blanks",
         "GIMP Palette\r\nName: Web\r\nColumns: 16\r\n# a comment\r\n255 255 255 White smoke\r\n 0 0 "
         "128\tNavy\r\n",
         {0xFFFFFF, 0x800000},
         0},
        {"rows out of range, short, or no numbers are skipped",
         "GIMP Palette\nName: x\n300 0 0 too much\n1 2\nred\n1 2 3\n-1 0 0\n1 2 3x\n",
         {ComposeColor(1, 2, 3)},
         5},
        {"cut in the middle of a row",
         "GIMP Palette\nName: x\n10 20 30\n40 5",
         {ComposeColor(10, 20, 30)},
         1},
        {"a text file, one colour a line, blank lines passed over",
         "#9aff00\n\nrgb(1, 2, 3)\nnot a colour\n  orange  \n",
         {ComposeColor(154, 255, 0), ComposeColor(1, 2, 3), ComposeColor(255, 165, 0)},
         1},
        {"binary bytes", std::string("\x00\xff\x01GIMP\n\x80\x81", 9), {}, 2},
        {"empty", "", {}, 0},
    };
    for (const ReadCase& c : cases) {
        const PaletteReading read = ReadPalette(c.text, WebLine);
        EXPECT_EQ(read.colours, c.colours) << c.what;
        EXPECT_EQ(read.skipped, c.skipped) << c.what;
    }
}

TEST(OtherPalettes, CssCustomPropertiesAndTextLines) {
    const std::vector<ColorRef> colours = {ComposeColor(154, 255, 0), ComposeColor(1, 2, 3)};
    EXPECT_EQ(WriteCssPalette(colours), ":root {\n  --ambrel-1: #9aff00;\n  --ambrel-2: #010203;\n}\n");
    // The caller's function decides how each line looks; here blue comes first, so 154, 255, 0 is
    // written 00FF9A.
    EXPECT_EQ(
        WriteTextPalette(colours,
                         [](ColorRef c) { return *FormatColorText(c, FormatMode::Hex, ByteOrder::BBGGRR); }),
        "00FF9A\n030201\n");
}

TEST(GradientSteps, EvenStepsAlongTheBarEndsIncluded) {
    const std::array<ColorRef, 2> greys = {ComposeColor(0, 0, 0), ComposeColor(255, 255, 255)};
    EXPECT_EQ(GradientSteps(greys, 2), (std::vector<ColorRef>{0x000000, 0xFFFFFF}));
    // Columns 0, 32, 64, 96, 128 (127.5 rounds up), 159, 191, 223, 255: grey i at column i.
    std::vector<ColorRef> nine;
    for (const int column : {0, 32, 64, 96, 128, 159, 191, 223, 255}) {
        nine.push_back(ComposeColor(column, column, column));
    }
    EXPECT_EQ(GradientSteps(greys, 9), nine);
    const std::vector<ColorRef> all = GradientSteps({ComposeColor(255, 0, 10), ComposeColor(0, 0, 20)}, 256);
    // Stops the test on a wrong size, since the loop below indexes all 256 entries.
    ASSERT_EQ(all.size(), 256u);
    for (int i = 0; i < 256; ++i) {
        // Red 255 - i; blue from 10 to 20, halfway (15) at columns 127 and 128 as the bar shows it.
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        SplitColor(all[static_cast<std::size_t>(i)], r, g, b);
        EXPECT_EQ(r, 255 - i);
        EXPECT_EQ(g, 0);
        // Adding 127 before the integer division rounds to the nearest: column 12 gives 2797 / 255
        // = 10, column 13 gives 2807 / 255 = 11.
        EXPECT_EQ(b, (10 * 255 + i * 10 + 127) / 255) << i;
    }
    // Blue is the top byte in use, so the shift alone isolates it. The exact values are 14.98 and
    // 15.02.
    EXPECT_EQ(all[127] >> 16, 15u);
    EXPECT_EQ(all[128] >> 16, 15u);
    // Out of range asks are held to 2..256.
    EXPECT_EQ(GradientSteps(greys, 1).size(), 2u);
    EXPECT_EQ(GradientSteps(greys, 1000).size(), 256u);
}

} // namespace
} // namespace ambrel
