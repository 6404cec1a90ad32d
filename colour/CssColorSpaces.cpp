/*
 * Converts colour components between encoded and linear light, between linear sRGB and OKLab, and
 * between D50 XYZ and CIE Lab. The matrices come from the header; the curves that a matrix can't
 * express are applied here. Callers decode an RGB value with its transfer function before any
 * matrix, as the matrices hold only for linear light. Nothing is clamped, so a colour outside sRGB
 * passes through with channels below 0 or above 1.
 */
#include "colour/CssColorSpaces.h"

#include <cmath>

namespace ambrel::css {

namespace {

// A power of a magnitude, with the sign kept.
double SignedPower(double value, double exponent) {
    // std::pow gives NaN for a negative base with a fractional exponent, so the power is taken of
    // the magnitude.
    return std::copysign(std::pow(std::fabs(value), exponent), value);
}

// CIE Lab's constants as rational fractions, as CSS Color 4's sample code gives them.
constexpr double kEpsilon = 216.0 / 24389; // 6^3 / 29^3
constexpr double kKappa = 24389.0 / 27;    // 29^3 / 3^3

} // namespace

// CSS Color 4, conversions.js: lin_sRGB.
double LinearFromSrgb(double encoded) {
    const double magnitude = std::fabs(encoded);
    if (magnitude <= 0.04045) {
        return encoded / 12.92;
    }
    return std::copysign(std::pow((magnitude + 0.055) / 1.055, 2.4), encoded);
}

// CSS Color 4, conversions.js: gam_sRGB.
double SrgbFromLinear(double linear) {
    const double magnitude = std::fabs(linear);
    if (magnitude <= 0.0031308) {
        return linear * 12.92;
    }
    return std::copysign(1.055 * std::pow(magnitude, 1.0 / 2.4) - 0.055, linear);
}

// The table is filled on the first call; the language runs that initialisation once even when
// several threads arrive together.
const std::array<double, 256>& LinearFromSrgbBytes() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = LinearFromSrgb(static_cast<double>(i) / 255.0);
        }
        return values;
    }();
    return table;
}

// CSS Color 4, conversions.js: lin_a98rgb.
double LinearFromA98Rgb(double encoded) {
    return SignedPower(encoded, 563.0 / 256);
}

// CSS Color 4, conversions.js: lin_ProPhoto.
double LinearFromProPhoto(double encoded) {
    // Both branches meet at this limit of 1/32: 1/32 divided by 16 and 1/32 to the power 1.8 are
    // both 1/512.
    if (std::fabs(encoded) <= 16.0 / 512) {
        return encoded / 16;
    }
    return SignedPower(encoded, 1.8);
}

// CSS Color 4, conversions.js: lin_2020.
double LinearFromRec2020(double encoded) {
    return SignedPower(encoded, 2.4);
}

Vector3 OklabFromLinearSrgb(const Vector3& linear) {
    const Vector3 lms = Multiply(kLinearSrgbToLms, linear);
    // The cube root, unlike std::pow, takes negative values, so colours outside the gamut keep
    // their sign.
    return Multiply(kLmsToOklab, {std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2])});
}

Vector3 LinearSrgbFromOklab(const Vector3& oklab) {
    const Vector3 roots = Multiply(kOklabToLms, oklab);
    return Multiply(kLmsToLinearSrgb, {roots[0] * roots[0] * roots[0], roots[1] * roots[1] * roots[1],
                                       roots[2] * roots[2] * roots[2]});
}

// CSS Color 4, conversions.js: XYZ_to_Lab.
Vector3 LabFromXyzD50(const Vector3& xyz) {
    Vector3 f{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double relative = xyz[i] / kD50White[i];
        // At the limit 216/24389 the straight piece gives (8 + 16) / 116 = 6/29, which is also the
        // cube root, so the curve has no jump.
        f[i] = relative > kEpsilon ? std::cbrt(relative) : (kKappa * relative + 16) / 116;
    }
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

// CSS Color 4, conversions.js: Lab_to_XYZ.
Vector3 XyzD50FromLab(const Vector3& lab) {
    const double f1 = (lab[0] + 16) / 116;
    const double f0 = lab[1] / 500 + f1;
    const double f2 = f1 - lab[2] / 200;
    const double x = f0 * f0 * f0 > kEpsilon ? f0 * f0 * f0 : (116 * f0 - 16) / kKappa;
    // The product is 8, the lightness where the pieces meet: L 50 gives (66/116)^3, about 0.184,
    // while L 4 is divided by kKappa.
    const double y = lab[0] > kKappa * kEpsilon ? f1 * f1 * f1 : lab[0] / kKappa;
    const double z = f2 * f2 * f2 > kEpsilon ? f2 * f2 * f2 : (116 * f2 - 16) / kKappa;
    return {x * kD50White[0], y * kD50White[1], z * kD50White[2]};
}

} // namespace ambrel::css
