// oklch(), oklab(), lab() and lch() as the writer writes them: what each text reads back to, and that none of
// its numbers could be written shorter.
#include "colour/CssComponents.h"
#include "colour/HueModels.h"
#include "colour/WebColorReader.h"
#include "colour/WebColorWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <string>

namespace ambrel {
namespace {

constexpr std::array<WebNotation, 4> kLabFamily = {WebNotation::Oklch, WebNotation::Oklab, WebNotation::Lab,
                                                   WebNotation::Lch};

// "name(L% x y)" or "name(L% c none)": each number's value and decimals, and where it stands in the text.
struct WrittenText {
    std::array<double, 3> values{};
    std::array<int, 3> decimals{};
    std::array<std::size_t, 3> starts{};
    std::array<std::size_t, 3> lengths{};
    bool noHue = false;
};

std::optional<WrittenText> Parse(const std::string& text) {
    WrittenText result;
    std::size_t at = text.find('(') + 1;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i == 2 && text.compare(at, 5, "none)") == 0) {
            result.noHue = true;
            return result;
        }
        const auto [end, error] =
            std::from_chars(text.data() + at, text.data() + text.size(), result.values[i]);
        if (error != std::errc()) {
            return std::nullopt;
        }
        const std::string_view number(text.data() + at, static_cast<std::size_t>(end - (text.data() + at)));
        const std::size_t point = number.find('.');
        result.decimals[i] =
            point == std::string_view::npos ? 0 : static_cast<int>(number.size() - point - 1);
        result.starts[i] = at;
        result.lengths[i] = number.size();
        at += number.size() + (i == 0 ? 2 : 1); // "% " or " " or ")"
    }
    return at == text.size() ? std::optional<WrittenText>(result) : std::nullopt;
}

// The numbers the writer starts from.
std::array<double, 3> ExactNumbers(ColorRef colour, WebNotation notation) {
    const bool ok = notation == WebNotation::Oklch || notation == WebNotation::Oklab;
    const css::Vector3 lab = ok ? OklabOf(colour) : LabOf(colour);
    const double lightness = ok ? lab[0] * 100 : lab[0];
    if (notation == WebNotation::Oklab || notation == WebNotation::Lab) {
        return {lightness, lab[1], lab[2]};
    }
    return {lightness, std::hypot(lab[1], lab[2]),
            NormalisedHue(std::atan2(lab[2], lab[1]) * 180 / std::numbers::pi)};
}

// Whether the text's numbers name a colour inside sRGB but for rounding to 8 bits, as the writer requires.
bool NamesAColourInsideSrgb(const std::string& text, WebNotation notation) {
    const std::optional<WrittenText> numbers = Parse(text);
    const std::array<double, 3> v = numbers->values;
    css::Vector3 linear{};
    switch (notation) {
    case WebNotation::Oklch:
        linear = css::LinearSrgbFromOklab(
            OklabOfOklch(ComponentFromPercent(v[0], 1.0), v[1], DirectionOfHue(v[2])));
        break;
    case WebNotation::Oklab:
        linear = css::LinearSrgbFromOklab(OklabOfOklab(ComponentFromPercent(v[0], 1.0), v[1], v[2]));
        break;
    case WebNotation::Lab:
        linear = LinearSrgbOfLab(ComponentFromPercent(v[0], 100.0), v[1], v[2]);
        break;
    default:
        linear = LinearSrgbOfLch(ComponentFromPercent(v[0], 100.0), v[1], DirectionOfHue(v[2]));
        break;
    }
    for (const double channel : linear) {
        if (channel < css::LinearFromSrgb(-0.5 / 255) || channel > css::LinearFromSrgb(1 + 0.5 / 255)) {
            return false;
        }
    }
    return true;
}

std::string Shortened(const std::string& text, const WrittenText& numbers, std::size_t i, double exact) {
    const int decimals = numbers.decimals[i] - 1;
    const double scale = std::pow(10.0, decimals);
    const double rounded =
        std::copysign(static_cast<double>(RoundHalfUp(std::fabs(exact) * scale)) / scale, exact);
    std::array<char, 32> shorter{};
    const int length = std::snprintf(shorter.data(), shorter.size(), "%.*f", decimals, rounded);
    return text.substr(0, numbers.starts[i]) + std::string(shorter.data(), static_cast<std::size_t>(length)) +
           text.substr(numbers.starts[i] + numbers.lengths[i]);
}

// The text reads back to the colour; a grey's hue is "none"; any number written with one decimal fewer (the
// exact number rounded shorter) gives another colour, or numbers that only gamut mapping brings back to it.
void ExpectShortestRoundTrip(ColorRef colour, WebNotation notation) {
    const std::string text = WriteWebColor(colour, notation);
    ASSERT_EQ(ReadWebColor(text), colour) << text;
    const std::optional<WrittenText> numbers = Parse(text);
    ASSERT_TRUE(numbers.has_value()) << text;
    const bool grey = (colour & 0xFF) == ((colour >> 8) & 0xFF) && (colour & 0xFF) == (colour >> 16);
    const bool polar = notation == WebNotation::Oklch || notation == WebNotation::Lch;
    ASSERT_EQ(numbers->noHue, grey && polar) << text;
    const std::array<double, 3> exact = ExactNumbers(colour, notation);
    for (std::size_t i = 0; i < (numbers->noHue ? 2 : 3); ++i) {
        ASSERT_LE(numbers->decimals[i], 6) << text;
        if (numbers->decimals[i] == 0) {
            continue;
        }
        const std::string shorter = Shortened(text, *numbers, i, exact[i]);
        ASSERT_TRUE(ReadWebColor(shorter) != colour || !NamesAColourInsideSrgb(shorter, notation))
            << text << " could be " << shorter;
    }
}

// Every colour, in 64 slices of four blue levels, so that they run side by side.
class EveryColourInTheLabFamily : public testing::TestWithParam<int> {};

TEST_P(EveryColourInTheLabFamily, WritesTextsThatReadBackToIt) {
    const auto slice = static_cast<ColorRef>(GetParam());
    for (ColorRef blue = slice * 4; blue < slice * 4 + 4; ++blue) {
        for (ColorRef greenRed = 0; greenRed <= 0xFFFF; ++greenRed) {
            const ColorRef colour = blue << 16 | greenRed;
            for (const WebNotation notation : kLabFamily) {
                ExpectShortestRoundTrip(colour, notation);
                if (HasFatalFailure()) {
                    return;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Slices, EveryColourInTheLabFamily, testing::Range(0, 64));

} // namespace
} // namespace ambrel
