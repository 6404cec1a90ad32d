#include "colour/OkLab.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ambrel {

namespace {

// The matrices of Björn Ottosson's definition of OKLab (as CSS Color 4 also gives them), from linear sRGB.
constexpr double kToLms[3][3] = {{0.4122214708, 0.5363325363, 0.0514459929},
                                 {0.2119034982, 0.6806995451, 0.1073969566},
                                 {0.0883024619, 0.2817188376, 0.6299787005}};
constexpr double kToLab[3][3] = {{0.2104542553, 0.7936177850, -0.0040720468},
                                 {1.9779984951, -2.4285922050, 0.4505937099},
                                 {0.0259040371, 0.7827717662, -0.8086757660}};
constexpr double kFromLab[3][3] = {{1.0, 0.3963377774, 0.2158037573},
                                   {1.0, -0.1055613458, -0.0638541728},
                                   {1.0, -0.0894841775, -1.2914855480}};
constexpr double kFromLms[3][3] = {{4.0767416621, -3.3077115913, 0.2309699292},
                                   {-1.2684380046, 2.6097574011, -0.3413193965},
                                   {-0.0041960863, -0.7034186147, 1.7076147010}};

struct Triple {
    double x, y, z;
};

Triple Times(const double (&m)[3][3], const Triple& v) {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// Linear values this far outside 0..1 still count as inside: the matrices are given to ten digits, so a
// colour written back from its own OKLab values lands a little away from where it started.
constexpr double kGamutMargin = 1e-6;

// Every byte's linear value, worked out once: the contrast window reads dozens of colours for each pair.
const std::array<double, 256>& LinearOfBytes() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = LinearFromSrgb(static_cast<double>(i) / 255.0);
        }
        return values;
    }();
    return table;
}

int EncodedByte(double linear) {
    return static_cast<int>(std::lround(SrgbFromLinear(std::clamp(linear, 0.0, 1.0)) * 255.0));
}

} // namespace

double LinearFromSrgb(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double SrgbFromLinear(double linear) {
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

LinearRgb LinearRgbFromColor(ColorRef colour) {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    SplitColor(colour, red, green, blue);
    const std::array<double, 256>& linear = LinearOfBytes();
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
    const Triple lms = Times(kToLms, {linear.red, linear.green, linear.blue});
    const Triple lab = Times(kToLab, {std::cbrt(lms.x), std::cbrt(lms.y), std::cbrt(lms.z)});
    return {lab.x, lab.y, lab.z};
}

LinearRgb LinearSrgbFromOkLab(const OkLab& lab) {
    const Triple root = Times(kFromLab, {lab.L, lab.a, lab.b});
    const Triple rgb =
        Times(kFromLms, {root.x * root.x * root.x, root.y * root.y * root.y, root.z * root.z * root.z});
    return {rgb.x, rgb.y, rgb.z};
}

OkLch OkLchFromOkLab(const OkLab& lab) {
    double hue = std::atan2(lab.b, lab.a) * 180.0 / std::numbers::pi;
    if (hue < 0) {
        hue += 360.0;
    }
    return {lab.L, std::hypot(lab.a, lab.b), hue >= 360.0 ? 0.0 : hue};
}

OkLab OkLabFromOkLch(const OkLch& lch) {
    const double radians = lch.h * std::numbers::pi / 180.0;
    return {lch.L, lch.C * std::cos(radians), lch.C * std::sin(radians)};
}

} // namespace ambrel
