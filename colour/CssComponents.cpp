/*
 * Turns the numbers of CSS Lab, LCH, OKLab, OKLCH and color() notations into plain colours, and
 * plain colours back into OKLab and Lab components. Input numbers are clamped first, then carried
 * to OKLab or to linear sRGB, and one of the two SrgbColorFrom functions makes the plain colour at
 * the end. The steps before that end are callable on their own, so a caller can look at the colour
 * while it may still lie outside sRGB.
 */
#include "colour/CssComponents.h"

#include "colour/HueModels.h"
#include "colour/SrgbGamutMapping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace ambrel {

namespace {

using css::Vector3;

// NaN never comes from the reader; should it come, it counts as zero rather than as a wild value.
double Supported(double value) {
    // The NaN test has to come first: std::clamp compares with less-than, which is false for NaN,
    // and would hand it on. An infinity becomes the limit of its sign.
    return std::isnan(value) ? 0.0 : std::clamp(value, -kLargestComponent, kLargestComponent);
}

double Lightness(double value, double full) {
    return std::clamp(Supported(value), 0.0, full);
}

// A negative chroma times a hue's direction would give the opposite hue, so it becomes 0, a grey.
double Chroma(double value) {
    return std::max(Supported(value), 0.0);
}

// Red is the lowest byte, so 0x00FF8000 has red 0, green 128 and blue 255. The masks keep each
// index within the table's 256 entries and drop the top byte.
Vector3 LinearOf(ColorRef colour) {
    const std::array<double, 256>& linear = css::LinearFromSrgbBytes();
    return {linear[colour & 0xFFu], linear[(colour >> 8) & 0xFFu], linear[(colour >> 16) & 0xFFu]};
}

struct SpaceName {
    std::string_view name;
    PredefinedSpace space;
};

// The names must be in lower case, because SameLetters folds only the text it is given.
constexpr std::array<SpaceName, 9> kSpaceNames = {{{"srgb", PredefinedSpace::Srgb},
                                                   {"srgb-linear", PredefinedSpace::SrgbLinear},
                                                   {"display-p3", PredefinedSpace::DisplayP3},
                                                   {"a98-rgb", PredefinedSpace::A98Rgb},
                                                   {"prophoto-rgb", PredefinedSpace::ProPhotoRgb},
                                                   {"rec2020", PredefinedSpace::Rec2020},
                                                   {"xyz", PredefinedSpace::XyzD65},
                                                   {"xyz-d50", PredefinedSpace::XyzD50},
                                                   {"xyz-d65", PredefinedSpace::XyzD65}}};

bool SameLetters(std::string_view text, std::string_view lower) {
    // The sizes are compared first because std::equal reads as many characters of the second range
    // as the first one has.
    return text.size() == lower.size() &&
           std::equal(text.begin(), text.end(), lower.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
}

Vector3 Linearised(const Vector3& encoded, double (*transfer)(double)) {
    return {transfer(encoded[0]), transfer(encoded[1]), transfer(encoded[2])};
}

} // namespace

HueDirection DirectionOfHue(double degrees) {
    // Normalising keeps the angle finite: -90 becomes 270, the direction (0, -1) but for rounding,
    // and an infinite hue becomes 0, the direction (1, 0).
    const double radians = NormalisedHue(degrees) * (std::numbers::pi / 180.0);
    return {std::cos(radians), std::sin(radians)};
}

Vector3 OklabOfOklab(double lightness, double a, double b) {
    return {Lightness(lightness, 1.0), Supported(a), Supported(b)};
}

Vector3 OklabOfOklch(double lightness, double chroma, const HueDirection& hue) {
    const double c = Chroma(chroma);
    return {Lightness(lightness, 1.0), c * hue.cos, c * hue.sin};
}

Vector3 LinearSrgbOfLab(double lightness, double a, double b) {
    const Vector3 xyz = css::XyzD50FromLab({Lightness(lightness, 100.0), Supported(a), Supported(b)});
    // This matrix already contains the adaptation from D50 to D65, so no separate step is needed.
    return css::Multiply(css::kXyzD50ToLinearSrgb, xyz);
}

Vector3 LinearSrgbOfLch(double lightness, double chroma, const HueDirection& hue) {
    const double c = Chroma(chroma);
    // The chroma is clamped before it is split into a and b. The second clamp changes nothing, as
    // neither part can exceed the chroma in magnitude.
    return LinearSrgbOfLab(lightness, c * hue.cos, c * hue.sin);
}

ColorRef ColorFromOklab(double lightness, double a, double b) {
    return SrgbColorFromOklab(OklabOfOklab(lightness, a, b));
}

ColorRef ColorFromOklch(double lightness, double chroma, const HueDirection& hue) {
    return SrgbColorFromOklab(OklabOfOklch(lightness, chroma, hue));
}

ColorRef ColorFromLab(double lightness, double a, double b) {
    return SrgbColorFromLinearSrgb(LinearSrgbOfLab(lightness, a, b));
}

ColorRef ColorFromLch(double lightness, double chroma, const HueDirection& hue) {
    return SrgbColorFromLinearSrgb(LinearSrgbOfLch(lightness, chroma, hue));
}

std::optional<PredefinedSpace> PredefinedSpaceNamed(std::string_view name) {
    for (const SpaceName& entry : kSpaceNames) {
        if (SameLetters(name, entry.name)) {
            return entry.space;
        }
    }
    return std::nullopt;
}

ColorRef ColorFromPredefined(PredefinedSpace space, const Vector3& components) {
    // Only the magnitude is limited here, not the range 0..1, so that colours beyond sRGB reach
    // the final conversion unclipped.
    const Vector3 c = {Supported(components[0]), Supported(components[1]), Supported(components[2])};
    Vector3 linear{};
    switch (space) {
    case PredefinedSpace::Srgb:
        linear = Linearised(c, &css::LinearFromSrgb);
        break;
    case PredefinedSpace::SrgbLinear:
        linear = c;
        break;
    case PredefinedSpace::DisplayP3:
        // Read from the inside out: decode, go to XYZ, then to linear sRGB. Full display-p3 red
        // (1, 0, 0) comes out near (1.225, -0.042, -0.020), outside sRGB.
        linear = css::Multiply(css::kXyzD65ToLinearSrgb, css::Multiply(css::kLinearDisplayP3ToXyzD65,
                                                                       Linearised(c, &css::LinearFromSrgb)));
        break;
    case PredefinedSpace::A98Rgb:
        linear =
            css::Multiply(css::kXyzD65ToLinearSrgb,
                          css::Multiply(css::kLinearA98RgbToXyzD65, Linearised(c, &css::LinearFromA98Rgb)));
        break;
    case PredefinedSpace::ProPhotoRgb:
        // ProPhoto's XYZ is relative to D50, so it takes the D50 matrix; with the D65 one its
        // white would come out tinted.
        linear =
            css::Multiply(css::kXyzD50ToLinearSrgb, css::Multiply(css::kLinearProPhotoToXyzD50,
                                                                  Linearised(c, &css::LinearFromProPhoto)));
        break;
    case PredefinedSpace::Rec2020:
        linear =
            css::Multiply(css::kXyzD65ToLinearSrgb,
                          css::Multiply(css::kLinearRec2020ToXyzD65, Linearised(c, &css::LinearFromRec2020)));
        break;
    case PredefinedSpace::XyzD50:
        // XYZ is linear already, so no transfer function applies; only the white decides the
        // matrix.
        linear = css::Multiply(css::kXyzD50ToLinearSrgb, c);
        break;
    case PredefinedSpace::XyzD65:
        linear = css::Multiply(css::kXyzD65ToLinearSrgb, c);
        break;
    }
    return SrgbColorFromLinearSrgb(linear);
}

Vector3 OklabOf(ColorRef colour) {
    return css::OklabFromLinearSrgb(LinearOf(colour));
}

Vector3 LabOf(ColorRef colour) {
    // Lab needs XYZ relative to D50, and this matrix includes that adaptation; greys therefore get
    // a and b close to 0.
    return css::LabFromXyzD50(css::Multiply(css::kLinearSrgbToXyzD50, LinearOf(colour)));
}

} // namespace ambrel
