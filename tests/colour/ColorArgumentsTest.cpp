/*
 * Pins how a colour given as text is read and how a colour is printed under each format name. Both
 * directions work on a ColorRef, which keeps red in its lowest byte, while web notation writes red
 * first. Text that is no colour and names that are no format give nullopt.
 */
#include "colour/ColorArguments.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace ambrel {
namespace {

TEST(ReadColorArgument, PlainNumbersAreDecimalEverythingElseIsWeb) {
    // A decimal number is the ColorRef itself: 33023 is 0x0080FF, so red 255, green 128, blue 0.
    // The limit is 0xFFFFFF: 16777216 is one past it, and the row of nines would not fit 64 bits
    // either. Leading zeros do not count towards the size.
    const struct {
        const char* text;
        std::optional<ColorRef> colour;
    } cases[] = {
        {"0", 0u},
        {"255", 0x000000FFu},
        {"16777215", 0x00FFFFFFu},
        {" 33023\n", 33023u},
        {"123456", 123456u}, // six decimal digits are a number, not #123456
        {"0000000000255", 255u},
        {"16777216", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {"2.5", std::nullopt},
        {"12 34", std::nullopt},
        {"", std::nullopt},
        {"#9aff00", 0x0000FF9Au},
        {"9aff00", 0x0000FF9Au},
        {"rebeccapurple", 0x00993366u},
        {"hsl(120 100% 25%)", 0x00008000u},
        {"transparent", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadColorArgument(c.text), c.colour) << '"' << c.text << '"';
    }
}

TEST(PrintColor, EveryFormatByName) {
    constexpr ColorRef kSample = 0x00563412u; // channels (18, 52, 86)
    // In the order of kPrintFormatNames; the assertion below compares only the counts, so a
    // reordered list shows up as failing strings.
    const std::string expected[] = {"5649426",
                                    "123456",
                                    "563412",
                                    "25432022",
                                    "RGB(18,52,86)",
                                    "010101100011010000010010",
                                    "#123456",
                                    "rgb(18, 52, 86)",
                                    "hsl(210, 65%, 20.4%)",
                                    "oklch(32% 0.072 251)",
                                    "oklab(31.9% -0.023 -0.069)",
                                    "lab(20.7% -2.3 -24.6)",
                                    "lch(20.7% 24.7 264.7)"};
    static_assert(std::size(expected) == kPrintFormatNames.size());
    for (std::size_t i = 0; i < kPrintFormatNames.size(); ++i) {
        EXPECT_EQ(PrintColor(kSample, kPrintFormatNames[i]), expected[i]) << kPrintFormatNames[i];
    }
    EXPECT_EQ(PrintColor(0x12563412u, "css"), "#123456"); // the top byte is no part of a colour
    // Names match by exact case, and an empty name selects no default.
    EXPECT_EQ(PrintColor(kSample, "HEX"), std::nullopt);
    EXPECT_EQ(PrintColor(kSample, ""), std::nullopt);
}

} // namespace
} // namespace ambrel
