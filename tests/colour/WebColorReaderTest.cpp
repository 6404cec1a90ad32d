#include "colour/WebColorReader.h"

#include "colour/WebColorNames.h"
#include "tests/colour/WebColorCases.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace ambrel {
namespace {

using test::ExpectReads;
using test::ReadCase;
using test::Rgb;

// The examples of CSS Color Module Level 4, each with the colour the module says it is.
TEST(ReadWebColor, TheExamplesOfCssColor4) {
    const ReadCase cases[] = {
        // "#00ff00 represents the same color as rgb(0 255 0)"; letter case does not matter.
        {"#00ff00", 0x00FF00},
        {"#00FF00", 0x00FF00},
        {"rgb(0 255 0)", 0x00FF00},
        // "#0000ffcc represents the same color as rgb(0 0 100% / 80%)": the alpha is dropped.
        {"#0000ffcc", 0x0000FF},
        {"rgb(0 0 100% / 80%)", 0x0000FF},
        // "#123 specifies the same color as #112233".
        {"#123", 0x112233},
        {"#112233", 0x112233},
        // A saturated red that is 50% opaque, in the space and in the comma syntax.
        {"rgb(100% 0% 0% / 50%)", 0xFF0000},
        {"rgba(100%, 0%, 0%, 0.5)", 0xFF0000},
        // "red ... #f00 ... hsl(0deg 100% 50%)".
        {"red", 0xFF0000},
        {"#f00", 0xFF0000},
        {"hsl(0deg 100% 50%)", 0xFF0000},
        // The greens made from one hue: lime, dark, light and pastel green.
        {"hsl(120deg 100% 50%)", 0x00FF00},
        {"hsl(120deg 100% 25%)", 0x008000},
        {"hsl(120deg 100% 75%)", 0x80FF80},
        {"hsl(120deg 75% 85%)", 0xBCF5BC},
        // Blue and yellow, both of HSL lightness 50%.
        {"hsl(240deg 100% 50%)", 0x0000FF},
        {"hsl(60deg 100% 50%)", 0xFFFF00},
        // Hue normalisation: -540 and 540 are 180 degrees, 360 is 0 (shown here at full saturation).
        {"hsl(-540 100% 50%)", 0x00FFFF},
        {"hsl(540 100% 50%)", 0x00FFFF},
        {"hsl(360 100% 50%)", 0xFF0000},
        // The HSL example tables (hue, saturation column, lightness row).
        {"hsl(0, 80%, 90%)", 0xFAD1D1},   // rgb(250, 209, 209)
        {"hsl(0, 80%, 10%)", 0x2E0505},   // rgb(46, 5, 5)
        {"hsl(30, 100%, 50%)", 0xFF8000}, // rgb(255, 128, 0): 127.5 rounds up
        {"hsl(30, 60%, 70%)", 0xE0B385},  // rgb(224, 179, 133)
        {"hsl(60, 20%, 40%)", 0x7A7A52},  // rgb(122, 122, 82)
        // The HWB example tables (hue, whiteness row, blackness column); 60% and 60% is the grey 50%.
        {"hwb(0 0% 20%)", 0xCC0000},
        {"hwb(30 0% 0%)", 0xFF8000},
        {"hwb(90 20% 20%)", 0x80CC33},
        {"hwb(120 40% 40%)", 0x669966},
        {"hwb(0 60% 60%)", 0x808080},
        {"hwb(240 100% 0%)", 0xFFFFFF},
        // Named colours, rebeccapurple among them.
        {"rebeccapurple", 0x663399},
        {"lightgoldenrodyellow", 0xFAFAD2},
        {"yellowgreen", 0x9ACD32},
    };
    for (const ReadCase& c : cases) {
        ExpectReads(c);
    }
}

TEST(ReadWebColor, TheFormsPeoplePaste) {
    const ReadCase cases[] = {
        {"#9aff00", 0x9AFF00},
        {"rgb(154, 255, 0)", 0x9AFF00},
        {"hsl(84, 100%, 50%)", 0x99FF00},
        {"orange", 0xFFA500},
        {"rgb(10 20 30)", 0x0A141E},
        // Six hexadecimal digits with a letter among them are a colour code without "#" too.
        {"9aff00", 0x9AFF00},
        {"9AFF00", 0x9AFF00},
        {"12345a", 0x12345A},
        // Blanks around, any letter case.
        {"  #9aff00\n", 0x9AFF00},
        {"\trgb(1,2,3)\r\n", 0x010203},
        {"RGB(255,128,0)", 0xFF8000},
        {"Hsla(120, 100%, 25%, .5)", 0x008000},
        {"DarkSlateGrey", 0x2F4F4F},
        {"#ABC", 0xAABBCC},
        // Alpha in every place it may stand, dropped.
        {"#9aff0080", 0x9AFF00},
        {"#9af8", 0x99AAFF},
        {"rgba(154, 255, 0)", 0x9AFF00},
        {"rgb(154, 255, 0, 50%)", 0x9AFF00},
        {"rgb(154 255 0 / none)", 0x9AFF00},
        {"hsl(120 100% 25% / 0.3)", 0x008000},
        {"hwb(120 0% 50% / 1)", 0x008000},
        // The space syntax mixes numbers and percentages, takes plain numbers for percentages in hsl() and
        // hwb(), and "none" for zero.
        {"rgb(255 50% 0)", 0xFF8000},
        {"hsl(120 100 25)", 0x008000},
        {"rgb(none 255 none)", 0x00FF00},
        {"hsl(none 0% 50%)", 0x808080},
        // Angle units.
        {"hsl(0.5turn 100% 50%)", 0x00FFFF},
        {"hsl(200grad 100% 50%)", 0x00FFFF},
        {"hsl(3.14159265358979rad 100% 50%)", 0x00FFFF},
        {"hsl(180DEG 100% 50%)", 0x00FFFF},
        // Numbers in every CSS spelling.
        {"rgb(+1e2 .5e1 0.0)", 0x640500},
        {"rgb(1E2, 0, 0)", 0x640000},
    };
    for (const ReadCase& c : cases) {
        ExpectReads(c);
    }
}

// Out-of-range components are clamped where CSS clamps them; channels round to the nearest integer, ties up.
TEST(ReadWebColor, ClampsAndRoundsAsCss) {
    const ReadCase cases[] = {
        {"rgb(300, -20, 12)", 0xFF000C},
        {"rgb(150% 0% -5%)", 0xFF0000},
        {"rgb(1e300 0 0)", 0xFF0000},
        {"rgb(-1e300 1e-400 0)", 0x000000},
        {"rgb(127.5 0.49 254.5)", 0x8000FF},
        {"rgb(50% 50% 50%)", 0x808080},
        {"hsl(0 150% 50%)", 0xFF0000},
        {"hsl(0 -10% 50%)", 0x808080},
        {"hsl(0 100% 150%)", 0xFFFFFF},
        {"hsl(720.5 100% 50%)", 0xFF0200},
        {"hsl(-0.0000000001 100% 50%)", 0xFF0000},
        {"hsl(0 100% 1e300%)", 0xFFFFFF},
        {"hwb(0 200% -50%)", 0xFFFFFF},
    };
    for (const ReadCase& c : cases) {
        ExpectReads(c);
    }
}

TEST(ReadWebColor, AnythingElseIsNoColour) {
    const char* const refused[] = {
        "",
        "   ",
        "transparent",
        "currentcolor",
        "Canvas",
        "red blue",
        "redd",
        "black;",
        // Hexadecimal: 3, 4, 6 or 8 digits after "#"; without it only six with a letter among them.
        "#",
        "#12",
        "#12345",
        "#1234567",
        "#123456789",
        "#gggggg",
        "# 123",
        "##123",
        "123456",
        "000000",
        "12345",
        "9aff0",
        "9aff000",
        "0x9aff00",
        // Functions: the name right before "(", three components, one syntax throughout.
        "rgb(1,2)",
        "rgb(1,2,3,4,5)",
        "rgb(1 2 3 4)",
        "rgb(1, 2 3)",
        "rgb(1 2, 3)",
        "rgb(1,2,3 / 1)",
        "rgb(1 2 3, 1)",
        "rgb(1 2 3 /)",
        "rgb(1 2 3 / 0.5 / 1)",
        "rgb(,1,2,3)",
        "rgb(1,,2,3)",
        "rgb()",
        "rgb (1,2,3)",
        "rgb(1,2,3",
        "rgb(1,2,3)x",
        "rgb(1,2,3))",
        "(1,2,3)",
        "rgb((1,2,3))",
        // The comma syntax: all numbers or all percentages, no "none"; hwb() never had it.
        "rgb(10%, 20, 30)",
        "rgb(none, 2, 3)",
        "hsl(120, 100, 25)",
        "hwb(0, 0%, 0%)",
        // Units where none belong, and angles only for the hue.
        "rgb(1deg 2 3)",
        "rgb(1 2 3 / 50deg)",
        "hsl(0%, 100%, 50%)",
        "hsl(0px, 100%, 50%)",
        "hsl(0 100deg 50%)",
        "rgb(1px 2 3)",
        // Not CSS numbers.
        "rgb(5. 0 0)",
        "rgb(+-1 0 0)",
        "rgb(1e 0 0)",
        "rgb(1e+ 0 0)",
        "rgb(. 0 0)",
        "rgb(0x10 0 0)",
        "rgb(calc(1) 2 3)",
        "rgb(nonex 2 3)",
        // Other notations.
        "hsv(0, 0%, 0%)",
        "cmyk(0, 0, 0, 0)",
        "lch(50, 0, 0)",
        "color(srgbx 1 0 0)",
        "RGB(255,0)",
        "255",
        "\xe2\x82\xac",
        "#9aff00 #000000",
    };
    for (const char* text : refused) {
        EXPECT_EQ(ReadWebColor(text), std::nullopt) << '"' << text << '"';
    }
    // A NUL is no blank: the text is taken as a whole.
    EXPECT_EQ(ReadWebColor(std::string_view("#fff\0", 5)), std::nullopt);
}

TEST(NamedWebColor, AllNamesOfCssAndNothingElse) {
    ASSERT_EQ(NamedWebColorCount(), 148u);
    for (std::size_t i = 0; i < NamedWebColorCount(); ++i) {
        std::string upper(NamedWebColorName(i));
        for (char& c : upper) {
            c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        }
        EXPECT_TRUE(ReadWebColor(upper).has_value()) << upper;
    }
    EXPECT_EQ(NamedWebColor("grey"), NamedWebColor("gray"));
    EXPECT_EQ(NamedWebColor("aqua"), NamedWebColor("cyan"));
    EXPECT_EQ(NamedWebColor("fuchsia"), NamedWebColor("magenta"));
    EXPECT_EQ(NamedWebColor("lightgoldenrodyellowx"), std::nullopt);
    EXPECT_EQ(NamedWebColor(""), std::nullopt);
    EXPECT_EQ(NamedWebColorName(148), "");
}

} // namespace
} // namespace ambrel
