/*
 * Checks the OKLab conversions against known values, then sends colours from ColorRef through
 * linear sRGB, OKLab and OKLCh and back, expecting the same 8-bit colour. The transfer curve that
 * links encoded and linear channels is tested on its own, where its two branches meet and below
 * zero.
 */
#include "colour/OkLab.h"

#include "colour/CssColorSpaces.h"

#include <gtest/gtest.h>

namespace ambrel {
namespace {

// Swaps the outer bytes, since a ColorRef keeps red lowest: 0xFF0000 becomes 0x0000FF.
constexpr ColorRef Rgb(std::uint32_t rrggbb) {
    return ((rrggbb >> 16) & 0xFFu) | (rrggbb & 0xFF00u) | ((rrggbb & 0xFFu) << 16);
}

TEST(OkLab, KnownValues) {
    // The sRGB primaries and white in OKLab, as CSS Color 4's sample conversions give them.
    struct Known {
        std::uint32_t colour;
        double L, a, b;
    };
    const Known cases[] = {
        {0xFFFFFF, 1.0, 0.0, 0.0},
        {0x000000, 0.0, 0.0, 0.0},
        {0xFF0000, 0.627955, 0.224863, 0.125846},
        {0x00FF00, 0.866440, -0.233888, 0.179498},
        {0x0000FF, 0.452014, -0.032457, -0.311528},
    };
    for (const Known& c : cases) {
        const OkLab lab = OkLabFromLinearSrgb(LinearRgbFromColor(Rgb(c.colour)));
        EXPECT_NEAR(lab.L, c.L, 1e-4) << std::hex << c.colour;
        EXPECT_NEAR(lab.a, c.a, 1e-4) << std::hex << c.colour;
        EXPECT_NEAR(lab.b, c.b, 1e-4) << std::hex << c.colour;
    }
}

TEST(OkLab, RoundTripsEveryStepOfEachChannel) {
    for (std::uint32_t v = 0; v < 256; v += 5) {
        for (const ColorRef colour : {ComposeColor(v, 255 - v, 40), ComposeColor(200, v, v / 2)}) {
            const OkLch lch = OkLchFromOkLab(OkLabFromLinearSrgb(LinearRgbFromColor(colour)));
            const LinearRgb back = LinearSrgbFromOkLab(OkLabFromOkLch(lch));
            // Channels of 0 or 255 can come back a hair outside 0..1, so the gamut check has to
            // forgive rounding error, yet still refuse the 1.01 and -0.01 below.
            EXPECT_TRUE(InSrgbGamut(back));
            EXPECT_EQ(ColorFromLinearRgb(back), colour);
        }
    }
    EXPECT_FALSE(InSrgbGamut({1.01, 0.5, 0.5}));
    EXPECT_FALSE(InSrgbGamut({0.5, -0.01, 0.5}));
}

TEST(OkLab, TransferCurveAtItsJoint) {
    // 0.04045 itself belongs to the linear branch; the power branch gives a slightly different
    // number there.
    EXPECT_DOUBLE_EQ(css::LinearFromSrgb(0.04045), 0.04045 / 12.92);
    EXPECT_NEAR(css::SrgbFromLinear(css::LinearFromSrgb(0.5)), 0.5, 1e-12);
    EXPECT_NEAR(css::LinearFromSrgb(1.0), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(css::SrgbFromLinear(-0.5), -css::SrgbFromLinear(0.5));
}

} // namespace
} // namespace ambrel
