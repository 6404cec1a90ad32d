/*
 * Checks the text written for a colour in two ways: a table of chosen colours against literal
 * strings in nine notations, and a sweep of all 2^24 colours through hex, rgb, hsl and hsv. In the
 * sweep the hex, rgb and hsl texts go back through the reader, while the hsl and hsv numbers are
 * also parsed here, converted back, and retried with fewer decimals to show that none is longer
 * than needed. A ColorRef holds red in its lowest byte, so the table's 0xRRGGBB values pass
 * through Rgb first.
 */
#include "colour/WebColorWriter.h"

#include "colour/HueModels.h"
#include "colour/WebColorReader.h"
#include "tests/colour/WebColorCases.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace ambrel {
namespace {

using test::Rgb;

// The copy menu's notations in its order, then the two that only --print writes.
constexpr std::array<WebNotation, 9> kEveryNotation = {
    WebNotation::Hex,   WebNotation::Rgb,    WebNotation::Hsl, WebNotation::Hsv, WebNotation::Oklch,
    WebNotation::Oklab, WebNotation::QColor, WebNotation::Lab, WebNotation::Lch};
// Ties the columns of the table below to kWebNotations: a notation moved or inserted there stops
// the build instead of pairing texts with the wrong notation.
static_assert(std::equal(kWebNotations.begin(), kWebNotations.end(), kEveryNotation.begin()));

struct WriteCase {
    // Red is in the high byte here, as the hex text reads, which is the reverse of a ColorRef.
    std::uint32_t rrggbb;
    // Indexed like kEveryNotation. A row with too few texts still compiles and leaves null
    // pointers at its end.
    std::array<const char*, kEveryNotation.size()> texts;
};

TEST(WriteWebColor, EveryNotation) {
    const WriteCase cases[] = {
        {0x9AFF00,
         {"#9aff00", "rgb(154, 255, 0)", "hsl(83.8, 100%, 50%)", "hsv(83.8, 100%, 100%)",
          "oklch(90.2% 0.2523 132.45)", "oklab(90.2% -0.17 0.1861)", "QColor(154, 255, 0)",
          "lab(91.2% -53.4 85.3)", "lch(91.2% 100.6 122)"}},
        {0x000000,
         {"#000000", "rgb(0, 0, 0)", "hsl(0, 0%, 0%)", "hsv(0, 0%, 0%)", "oklch(0% 0 none)", "oklab(0% 0 0)",
          "QColor(0, 0, 0)", "lab(0% 0 0)", "lch(0% 0 none)"}},
        {0xFFFFFF,
         {"#ffffff", "rgb(255, 255, 255)", "hsl(0, 0%, 100%)", "hsv(0, 0%, 100%)", "oklch(100% 0 none)",
          "oklab(100% 0 0)", "QColor(255, 255, 255)", "lab(100% 0 0)", "lch(100% 0 none)"}},
        {0xFF0000,
         {"#ff0000", "rgb(255, 0, 0)", "hsl(0, 100%, 50%)", "hsv(0, 100%, 100%)", "oklch(62.8% 0.2577 29.23)",
          "oklab(62.8% 0.225 0.1258)", "QColor(255, 0, 0)", "lab(54.3% 80.8 70)", "lch(54.3% 106.8 40.86)"}},
        // CSS Color 4 gives rebeccapurple as hsl(270 50% 40%), and green as hsl(120 100% 25%).
        {0x663399,
         {"#663399", "rgb(102, 51, 153)", "hsl(270, 50%, 40%)", "hsv(270, 66.7%, 60%)",
          "oklch(44% 0.16 303.4)", "oklab(44% 0.088 -0.134)", "QColor(102, 51, 153)", "lab(32.4% 38.4 -47.7)",
          "lch(32.4% 61 309)"}},
        {0x008000,
         {"#008000", "rgb(0, 128, 0)", "hsl(120, 100%, 25%)", "hsv(120, 100%, 50%)", "oklch(52% 0.177 142.5)",
          "oklab(52% -0.1403 0.1077)", "QColor(0, 128, 0)", "lab(46.3% -47.6 48.6)", "lch(46.3% 68 134.4)"}},
        {0x123456,
         {"#123456", "rgb(18, 52, 86)", "hsl(210, 65%, 20.4%)", "hsv(210, 79%, 33.7%)",
          "oklch(32% 0.072 251)", "oklab(31.9% -0.023 -0.069)", "QColor(18, 52, 86)", "lab(20.7% -2.3 -24.6)",
          "lch(20.7% 24.7 264.7)"}},
        // The faintest colours need a decimal; a hue just below 360 is written 0; a grey's hue in oklch() and
        // lch() is "none".
        {0x000001,
         {"#000001", "rgb(0, 0, 1)", "hsl(240, 100%, 0.2%)", "hsv(240, 100%, 0.4%)", "oklch(3% 0.02 264)",
          "oklab(3% 0 -0.02)", "QColor(0, 0, 1)", "lab(0.02% 0.1 -0.4)", "lch(0.02% 0.4 285)"}},
        {0xFEFFFF,
         {"#feffff", "rgb(254, 255, 255)", "hsl(180, 100%, 99.8%)", "hsv(180, 0.4%, 100%)",
          "oklch(99.9% 0.001 197)", "oklab(99.9% -0.001 0)", "QColor(254, 255, 255)", "lab(100% -0.3 0)",
          "lch(100% 0.4 200)"}},
        {0xFF0001,
         {"#ff0001", "rgb(255, 0, 1)", "hsl(359.8, 100%, 50%)", "hsv(359.8, 100%, 100%)",
          "oklch(62.8% 0.2576 29.2)", "oklab(62.8% 0.225 0.1256)", "QColor(255, 0, 1)",
          "lab(54.3% 80.8 69.6)", "lch(54.3% 106.7 40.75)"}},
        {0x808080,
         {"#808080", "rgb(128, 128, 128)", "hsl(0, 0%, 50%)", "hsv(0, 0%, 50%)", "oklch(60% 0 none)",
          "oklab(60% 0 0)", "QColor(128, 128, 128)", "lab(53.6% 0 0)", "lch(53.6% 0 none)"}},
    };
    for (const WriteCase& c : cases) {
        for (std::size_t i = 0; i < kEveryNotation.size(); ++i) {
            EXPECT_EQ(WriteWebColor(Rgb(c.rrggbb), kEveryNotation[i]), c.texts[i]) << std::hex << c.rrggbb;
        }
    }
    // Only the channels count.
    EXPECT_EQ(WriteWebColor(0x12FF8040u, WebNotation::Hex), "#4080ff");
    // The top byte does not turn the value into a system colour here: the low byte 05 is red, so
    // the text is rgb(5, 0, 0).
    EXPECT_EQ(WriteWebColor(0x80000005u, WebNotation::Rgb), "rgb(5, 0, 0)");
}

// The three numbers of "name(h, s%, l%)" and how many decimals each was written with.
struct HueText {
    std::array<double, 3> values{};
    std::array<int, 3> decimals{};
};

// Starts just after the bracket and reads three numbers in turn; "hsl(83.8, 100%, 50%)" gives
// 83.8, 100 and 50 with 1, 0 and 0 decimals. Answers nothing when one of them does not parse.
std::optional<HueText> NumbersOf(const std::string& text) {
    HueText result;
    const char* at = text.data() + text.find('(') + 1;
    const char* const end = text.data() + text.size();
    for (std::size_t i = 0; i < 3; ++i) {
        const auto [next, error] = std::from_chars(at, end, result.values[i]);
        if (error != std::errc()) {
            return std::nullopt;
        }
        // The decimals are counted in the text, because the parsed double no longer tells how it
        // was written. In "83.8" the point is at index 2 of 4 characters, so 4 - 2 - 1 = 1.
        const std::string_view number(at, static_cast<std::size_t>(next - at));
        const std::size_t point = number.find('.');
        result.decimals[i] =
            point == std::string_view::npos ? 0 : static_cast<int>(number.size() - point - 1);
        at = next;
        // from_chars does not skip spaces or signs such as '%', so the next number has to start
        // exactly at the pointer.
        while (at < end && (*at == '%' || *at == ',' || *at == ' ' || *at == ')')) {
            ++at;
        }
    }
    return result;
}

// Rounds halves up: 83.765 to one decimal is floor(837.65 + 0.5) / 10 = 83.8, and to none it is
// 84.
double RoundedTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(value * scale + 0.5) / scale;
}

using Conversion = ColorRef (*)(double, double, double);

// The written numbers give the colour back (hsl() through the reader too), and none of them can be written
// with fewer decimals (the exact component rounded shorter) without changing it; no number needs more than
// two.
void ExpectShortestRoundTrip(ColorRef colour, WebNotation notation, const HueTriple& exact,
                             Conversion convert) {
    const std::string text = WriteWebColor(colour, notation);
    const std::optional<HueText> numbers = NumbersOf(text);
    // The numbers are dereferenced next, so this has to stop the check. A failed ASSERT leaves
    // only this helper; the caller's sweep goes on.
    ASSERT_TRUE(numbers.has_value()) << text;
    const std::array<double, 3>& v = numbers->values;
    ASSERT_EQ(convert(v[0], v[1], v[2]), colour) << text;
    if (notation == WebNotation::Hsl) {
        ASSERT_EQ(ReadWebColor(text), colour) << text;
    }
    const std::array<double, 3> components = {exact.hue, exact.amount, exact.level};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_LE(numbers->decimals[i], 2) << text;
        // Shortens one number at a time and keeps the others as written. For 0x9AFF00 the hue 83.8
        // is tried as 84, which gives red 153 instead of 154. A number without decimals has
        // nothing to try.
        for (int fewer = 0; fewer < numbers->decimals[i]; ++fewer) {
            std::array<double, 3> shorter = v;
            // Rounds the exact component, not the written number, since rounding twice can go
            // wrong: 0.449 written as 0.45 would become 0.5 instead of 0.4.
            shorter[i] = RoundedTo(components[i], fewer);
            ASSERT_NE(convert(shorter[0], shorter[1], shorter[2]), colour) << text << ", number " << i;
        }
    }
}

// Every colour, in sixteen slices so that they run side by side.
class EveryColour : public testing::TestWithParam<int> {};

TEST_P(EveryColour, WritesTextsThatReadBackToIt) {
    // A slice covers sixteen blue values, slice 15 those from 240 to 255, each with all 65536
    // pairs of green and red.
    const auto slice = static_cast<ColorRef>(GetParam());
    for (ColorRef blue = slice * 16; blue < slice * 16 + 16; ++blue) {
        for (ColorRef greenRed = 0; greenRed <= 0xFFFF; ++greenRed) {
            const ColorRef colour = blue << 16 | greenRed;
            for (const WebNotation notation : {WebNotation::Hex, WebNotation::Rgb}) {
                ASSERT_EQ(ReadWebColor(WriteWebColor(colour, notation)), colour)
                    << WriteWebColor(colour, notation);
            }
            ExpectShortestRoundTrip(colour, WebNotation::Hsl, HslOf(colour), &ColorFromHsl);
            ExpectShortestRoundTrip(colour, WebNotation::Hsv, HsvOf(colour), &ColorFromHsv);
        }
    }
}

// Range leaves out its end, so the slices are 0 to 15 and blue stops at 255.
INSTANTIATE_TEST_SUITE_P(Slices, EveryColour, testing::Range(0, 16));

} // namespace
} // namespace ambrel
