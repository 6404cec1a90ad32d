/*
 * Checks simulated colour vision at three levels: the matrix entries themselves, whole colours
 * sent through SimulateVision, and the luminance kept when all hue is lost. Expected colours are
 * written red first and pass through Rgb before they are compared. The matrices apply to linear
 * light, so the expected bytes include decoding before and encoding after the product.
 */
#include "colour/VisionDeficiency.h"

#include "colour/Contrast.h"

#include <gtest/gtest.h>

namespace ambrel {
namespace {

// Turns red-first hex into a ColorRef, which keeps red lowest: 0x9AFF00 becomes 0x00FF9A.
constexpr ColorRef Rgb(std::uint32_t rrggbb) {
    return ((rrggbb >> 16) & 0xFFu) | (rrggbb & 0xFF00u) | ((rrggbb & 0xFFu) << 16);
}

TEST(VisionDeficiency, PublishedMatricesAtFullSeverity) {
    // Corners and centre of each matrix as the paper's table gives them.
    struct Published {
        VisionDeficiency deficiency;
        double topLeft, centre, bottomRight, topRight;
    };
    const Published cases[] = {
        {VisionDeficiency::Protanopia, 0.152286, 0.786281, 1.051998, -0.204868},
        {VisionDeficiency::Deuteranopia, 0.367322, 0.672501, 0.968881, -0.227968},
        {VisionDeficiency::Tritanopia, 1.255528, 0.930809, 0.303900, -0.178779},
    };
    for (const Published& c : cases) {
        const VisionMatrix& m = VisionMatrixOf(c.deficiency);
        // Compared exactly, because the entries are table constants and not computed results.
        EXPECT_EQ(m[0][0], c.topLeft);
        EXPECT_EQ(m[1][1], c.centre);
        EXPECT_EQ(m[2][2], c.bottomRight);
        EXPECT_EQ(m[0][2], c.topRight);
        // Each row keeps white white.
        for (const auto& row : m) {
            // The entries have six decimals, so a row's sum can miss 1 by a little rounding.
            EXPECT_NEAR(row[0] + row[1] + row[2], 1.0, 1e-5);
        }
    }
}

TEST(VisionDeficiency, ColoursThroughEachMatrix) {
    struct SimulationCase {
        std::uint32_t colour;
        // Protanopia, deuteranopia, tritanopia, achromatopsia.
        std::array<std::uint32_t, 4> seen;
    };
    // Pure red under protanopia keeps 0.152286 of its linear red, which encodes to 109, or 0x6D.
    // Pure blue would get -0.204868 there, which is held to 0.
    const SimulationCase cases[] = {
        {0xFF0000, {0x6D5F00, 0xA39000, 0xFF000F, 0x7F7F7F}},
        {0x00FF00, {0xFFE500, 0xEFD63A, 0x00F7D9, 0xDCDCDC}},
        {0x0000FF, {0x0059FF, 0x003DFB, 0x006B96, 0x4C4C4C}},
        {0x9AFF00, {0xFFEA00, 0xFDE238, 0x9BF4D9, 0xE5E5E5}},
        {0x663399, {0x004C9C, 0x0F4D97, 0x5C4961, 0x4D4D4D}},
        {0x808080, {0x808080, 0x808080, 0x808080, 0x808080}},
        {0xFFFFFF, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
        {0x000000, {0x000000, 0x000000, 0x000000, 0x000000}},
    };
    for (const SimulationCase& c : cases) {
        for (std::size_t i = 0; i < kVisionDeficiencies.size(); ++i) {
            EXPECT_EQ(SimulateVision(Rgb(c.colour), kVisionDeficiencies[i]), Rgb(c.seen[i]))
                << std::hex << c.colour << " deficiency " << i;
        }
    }
}

TEST(VisionDeficiency, AchromatopsiaGivesGreyOfTheSameLuminance) {
    for (const std::uint32_t colour : {0x9AFF00u, 0x123456u, 0xFF8000u, 0x00FFFFu}) {
        const ColorRef grey = SimulateVision(Rgb(colour), VisionDeficiency::Achromatopsia);
        const ColorRef red = grey & 0xFFu;
        // Rebuilding the colour from its red byte proves that the three channels are equal and
        // that the byte above them is zero.
        EXPECT_EQ(grey, red | (red << 8) | (red << 16)) << std::hex << colour;
        // The nearest grey: its luminance lies within one step of the colour's.
        EXPECT_LE(ContrastRatio(grey, Rgb(colour)), 1.02) << std::hex << colour;
    }
}

} // namespace
} // namespace ambrel
