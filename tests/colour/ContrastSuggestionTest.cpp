#include "colour/ContrastSuggestion.h"

#include "colour/Contrast.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace ambrel {
namespace {

constexpr ColorRef Rgb(std::uint32_t rrggbb) {
    return ((rrggbb >> 16) & 0xFFu) | (rrggbb & 0xFF00u) | ((rrggbb & 0xFFu) << 16);
}

OkLch OkLchOf(ColorRef colour) {
    return OkLchFromOkLab(OkLabFromLinearSrgb(LinearRgbFromColor(colour)));
}

double HueDistance(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

// The least change of lightness that passes, over every lightness in steps of 0.0005.
std::optional<double> BruteForceChange(ColorRef text, ColorRef background, int least) {
    const OkLch base = OkLchOf(text);
    std::optional<double> best;
    for (int step = 0; step <= 2000; ++step) {
        const double L = step * 0.0005;
        if (ContrastHundredths(ColorAtLightness(base, L), background) >= least) {
            const double change = std::abs(L - base.L);
            best = best ? std::min(*best, change) : change;
        }
    }
    return best;
}

struct SuggestionCase {
    std::uint32_t text;
    std::uint32_t background;
};

TEST(ContrastSuggestion, PassesAndIsTheNearestInLightness) {
    const SuggestionCase cases[] = {
        {0x777777, 0xFFFFFF}, {0xFF0000, 0xFFFFFF}, {0x0000FF, 0x000000}, {0x9AFF00, 0xFFFFFF},
        {0x00FF00, 0xFFFFFF}, {0xFFFF00, 0x333333}, {0x3366CC, 0x444444}, {0x808080, 0x808080},
        {0xE07020, 0x2040A0}, {0x663399, 0x000000}, {0x20B0A0, 0xF0F0F0}, {0x777777, 0x777777},
    };
    for (const int least : {450, 700}) {
        for (const SuggestionCase& c : cases) {
            const ColorRef text = Rgb(c.text);
            const ColorRef background = Rgb(c.background);
            const std::optional<ContrastSuggestion> suggestion = SuggestPassingText(text, background, least);
            const std::optional<double> bruteForce = BruteForceChange(text, background, least);
            SCOPED_TRACE(::testing::Message()
                         << std::hex << c.text << " on " << c.background << std::dec << " for " << least);
            ASSERT_EQ(suggestion.has_value(), bruteForce.has_value());
            if (!suggestion) {
                continue;
            }
            EXPECT_EQ(suggestion->hundredths, ContrastHundredths(suggestion->colour, background));
            EXPECT_GE(suggestion->hundredths, least);
            EXPECT_LE(suggestion->lightnessChange, *bruteForce + 1e-9);
            EXPECT_NEAR(suggestion->lightnessChange, std::abs(suggestion->lightness - OkLchOf(text).L), 1e-9);
            // Where the colour keeps a clear chroma, it keeps its hue.
            const OkLch seen = OkLchOf(suggestion->colour);
            if (seen.C > 0.1) {
                EXPECT_LE(HueDistance(seen.h, OkLchOf(text).h), 1.0);
            }
        }
    }
}

TEST(ContrastSuggestion, KnownOutcomes) {
    // A text colour that passes is its own suggestion.
    const auto same = SuggestPassingText(Rgb(0x767676), Rgb(0xFFFFFF), 450);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->colour, Rgb(0x767676));
    EXPECT_EQ(same->lightnessChange, 0.0);
    // #777777 on white is one step short: the suggestion is a grey just darker.
    const auto darker = SuggestPassingText(Rgb(0x777777), Rgb(0xFFFFFF), 450);
    ASSERT_TRUE(darker);
    EXPECT_EQ(darker->colour, Rgb(0x767676));
    // On a mid grey, 7:1 is out of reach both ways.
    EXPECT_FALSE(SuggestPassingText(Rgb(0x777777), Rgb(0x777777), 700));
    // On black, blue must lighten; it stays blue where the gamut allows.
    const auto lighter = SuggestPassingText(Rgb(0x0000FF), Rgb(0x000000), 700);
    ASSERT_TRUE(lighter);
    EXPECT_GT(lighter->lightness, OkLchOf(Rgb(0x0000FF)).L);
}

TEST(ContrastSuggestion, ChromaShrinksOnlyOutsideTheGamut) {
    const OkLch red = OkLchOf(Rgb(0xFF0000));
    // At its own lightness the colour is itself.
    EXPECT_EQ(ColorAtLightness(red, red.L), Rgb(0xFF0000));
    // Lightness 1 and 0 leave no chroma: white and black.
    EXPECT_EQ(ColorAtLightness(red, 1.0), Rgb(0xFFFFFF));
    EXPECT_EQ(ColorAtLightness(red, 0.0), Rgb(0x000000));
    // Lighter than pure red, the chroma must shrink, and the hue stays.
    const OkLch paler = OkLchOf(ColorAtLightness(red, 0.8));
    EXPECT_LT(paler.C, red.C);
    EXPECT_NEAR(paler.L, 0.8, 0.005);
    EXPECT_LE(HueDistance(paler.h, red.h), 1.0);
}

} // namespace
} // namespace ambrel
