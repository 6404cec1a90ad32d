#pragma once

#include "colour/ColorValue.h"
#include "colour/CssColorSpaces.h"

#include <optional>
#include <string_view>

namespace ambrel {

// The components of CSS Color 4's notations beyond sRGB as a plain colour (gamut mapped as SrgbGamutMapping
// describes), and the exact components of a plain colour in those spaces. Components are clamped as CSS
// says (lightness to its range, chroma to zero or more); any component is also clamped to the magnitude
// below, which CSS lets an implementation choose as the range it supports and which keeps every step finite.
inline constexpr double kLargestComponent = 1e6;

// A percentage of a component whose 100% is `hundredPercent`, as the reader takes it: the writer checks what
// it writes with the same step.
inline double ComponentFromPercent(double percent, double hundredPercent) {
    return percent * (hundredPercent / 100.0);
}

// A hue's direction in the a-b plane, taken once for a caller that tries many chromas with one hue.
struct HueDirection {
    double cos = 1;
    double sin = 0;
};
HueDirection DirectionOfHue(double degrees);

// OKLab and OKLCH (lightness 0..1) as the OKLab colour they name, clamped; CIE Lab and LCH (lightness 0..100)
// as linear sRGB, unbounded.
css::Vector3 OklabOfOklab(double lightness, double a, double b);
css::Vector3 OklabOfOklch(double lightness, double chroma, const HueDirection& hue);
css::Vector3 LinearSrgbOfLab(double lightness, double a, double b);
css::Vector3 LinearSrgbOfLch(double lightness, double chroma, const HueDirection& hue);

// The same as plain colours.
ColorRef ColorFromOklab(double lightness, double a, double b);
ColorRef ColorFromOklch(double lightness, double chroma, const HueDirection& hue);
ColorRef ColorFromLab(double lightness, double a, double b);
ColorRef ColorFromLch(double lightness, double chroma, const HueDirection& hue);

// The spaces of color(); "xyz" is xyz-d65.
enum class PredefinedSpace { Srgb, SrgbLinear, DisplayP3, A98Rgb, ProPhotoRgb, Rec2020, XyzD50, XyzD65 };
// Letter case does not matter.
std::optional<PredefinedSpace> PredefinedSpaceNamed(std::string_view name);
// The three components as numbers (a percentage already divided by 100).
ColorRef ColorFromPredefined(PredefinedSpace space, const css::Vector3& components);

// The colour's channels (the top byte is ignored) in OKLab (lightness 0..1) and CIE Lab (lightness 0..100).
css::Vector3 OklabOf(ColorRef colour);
css::Vector3 LabOf(ColorRef colour);

} // namespace ambrel
