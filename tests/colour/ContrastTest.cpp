#include "colour/Contrast.h"

#include <gtest/gtest.h>
#include <string>

namespace ambrel {
namespace {

constexpr ColorRef Rgb(std::uint32_t rrggbb) {
    return ((rrggbb >> 16) & 0xFFu) | (rrggbb & 0xFF00u) | ((rrggbb & 0xFFu) << 16);
}

struct RatioCase {
    std::uint32_t text;
    std::uint32_t background;
    const char* shown;
    // AA normal, AA large, AAA normal, AAA large, non-text.
    const char* verdicts;
};

TEST(Contrast, RatioTruncatedAndVerdicts) {
    const RatioCase cases[] = {
        {0x767676, 0xFFFFFF, "4.54", "PPFPP"}, // 4.542
        {0x777777, 0xFFFFFF, "4.47", "FPFFP"}, // 4.478: never rounded up
        {0x595959, 0xFFFFFF, "7.00", "PPPPP"}, // 7.0047
        {0x9AFF00, 0x000000, "16.67", "PPPPP"},
        {0x000000, 0xFFFFFF, "21.00", "PPPPP"},
        {0xFFFFFF, 0xFFFFFF, "1.00", "FFFFF"},
        // Within a thousandth of a threshold, on either side.
        {0x627A67, 0x000000, "4.49", "FPFFP"}, // 4.49900
        {0x82D7E9, 0x5A499A, "4.50", "PPFPP"}, // 4.50046
        {0x5C14FF, 0x000000, "2.99", "FFFFF"}, // 2.99912
        {0x8A9E26, 0xFFFFFF, "3.00", "FPFFP"}, // 3.00026
        {0xB01140, 0xFFFFFF, "6.99", "PPFPP"}, // 6.99945
        {0xA9951A, 0x000000, "7.00", "PPPPP"}, // 7.00090
    };
    for (const RatioCase& c : cases) {
        const int hundredths = ContrastHundredths(Rgb(c.text), Rgb(c.background));
        EXPECT_EQ(RatioText(hundredths), c.shown) << std::hex << c.text << " on " << c.background;
        // The order of the pair does not matter.
        EXPECT_EQ(ContrastHundredths(Rgb(c.background), Rgb(c.text)), hundredths);
        std::string verdicts;
        for (const ContrastRule& rule : kContrastRules) {
            verdicts += Passes(hundredths, rule.criterion) ? 'P' : 'F';
        }
        EXPECT_EQ(verdicts, c.verdicts) << std::hex << c.text << " on " << c.background;
    }
}

TEST(Contrast, LuminanceOfKnownColours) {
    EXPECT_DOUBLE_EQ(RelativeLuminance(Rgb(0x000000)), 0.0);
    EXPECT_NEAR(RelativeLuminance(Rgb(0xFFFFFF)), 1.0, 1e-12);
    EXPECT_NEAR(RelativeLuminance(Rgb(0xFF0000)), 0.2126, 1e-12);
    // Below the threshold the curve is a straight line: 10/255/12.92.
    EXPECT_NEAR(RelativeLuminance(Rgb(0x0A0A0A)), 10.0 / 255.0 / 12.92, 1e-12);
    // The upper byte (a system-colour mark) is no part of the colour.
    EXPECT_EQ(ContrastHundredths(0x80FFFFFFu, 0x00000000u), 2100);
}

TEST(Contrast, ReportOfTheCommandLine) {
    EXPECT_EQ(ContrastReport(Rgb(0x767676), Rgb(0xFFFFFF)),
              "ratio 4.54\nAA normal pass\nAA large pass\nAAA normal fail\nAAA large pass\nnon-text pass\n");
    EXPECT_EQ(ContrastReport(Rgb(0xFFFFFF), Rgb(0xFFFFFF)),
              "ratio 1.00\nAA normal fail\nAA large fail\nAAA normal fail\nAAA large fail\nnon-text fail\n");
}

} // namespace
} // namespace ambrel
