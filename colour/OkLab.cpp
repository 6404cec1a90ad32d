/*
 * Takes a colour from 8-bit channels through linear light and OKLab to lightness, chroma and hue,
 * and back again. The css functions supply the transfer curve and the OKLab conversion; the polar
 * form is worked out here. On the way back InSrgbGamut has to be asked before ColorFromLinearRgb,
 * whose clamping hides that a colour lay outside.
 */
#include "colour/OkLab.h"

#include "colour/CssColorSpaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ambrel {

namespace {

// Linear values this far outside 0..1 still count as inside: the matrices are rounded, so a colour written
// back from its own OKLab values lands a little away from where it started.
constexpr double kGamutMargin = 1e-6;

int EncodedByte(double linear) {
    return static_cast<int>(std::lround(css::SrgbFromLinear(std::clamp(linear, 0.0, 1.0)) * 255.0));
}

} // namespace

LinearRgb LinearRgbFromColor(ColorRef colour) {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    SplitColor(colour, red, green, blue);
    const std::array<double, 256>& linear = css::LinearFromSrgbBytes();
    return {linear[red], linear[green], linear[blue]};
}

ColorRef ColorFromLinearRgb(const LinearRgb& linear) {
    return ComposeColor(EncodedByte(linear.red), EncodedByte(linear.green), EncodedByte(linear.blue));
}

bool InSrgbGamut(const LinearRgb& linear) {
    const auto inside = [](double v) { return v >= -kGamutMargin && v <= 1.0 + kGamutMargin; };
    return inside(linear.red) && inside(linear.green) && inside(linear.blue);
}

OkLab OkLabFromLinearSrgb(const LinearRgb& linear) {
    const css::Vector3 lab = css::OklabFromLinearSrgb({linear.red, linear.green, linear.blue});
    return {lab[0], lab[1], lab[2]};
}

LinearRgb LinearSrgbFromOkLab(const OkLab& lab) {
    const css::Vector3 rgb = css::LinearSrgbFromOklab({lab.L, lab.a, lab.b});
    return {rgb[0], rgb[1], rgb[2]};
}

OkLch OkLchFromOkLab(const OkLab& lab) {
    // atan2 gives -180..180 degrees: a = 0, b = -0.1 comes out as -90 and becomes 270.
    double hue = std::atan2(lab.b, lab.a) * 180.0 / std::numbers::pi;
    if (hue < 0) {
        hue += 360.0;
    }
    // A tiny negative angle such as -1e-15 rounds to exactly 360 once 360 is added; folding it to
    // 0 keeps h below 360.
    return {lab.L, std::hypot(lab.a, lab.b), hue >= 360.0 ? 0.0 : hue};
}

OkLab OkLabFromOkLch(const OkLch& lch) {
    const double radians = lch.h * std::numbers::pi / 180.0;
    return {lch.L, lch.C * std::cos(radians), lch.C * std::sin(radians)};
}

} // namespace ambrel
