#pragma once

#include "colour/ColorValue.h"

namespace ambrel {

// Linear-light sRGB, each channel 0..1 inside the gamut (outside it below 0 or above 1).
struct LinearRgb {
    double red = 0;
    double green = 0;
    double blue = 0;
};

// Björn Ottosson's OKLab, as CSS Color 4 converts it (CssColorSpaces.h): L 0 (black) .. 1 (white), a and b
// around 0.
struct OkLab {
    double L = 0;
    double a = 0;
    double b = 0;
};

// OKLab in polar form: chroma C >= 0 and hue h in degrees, 0 <= h < 360.
struct OkLch {
    double L = 0;
    double C = 0;
    double h = 0;
};

// The plain colour's channels in linear light.
LinearRgb LinearRgbFromColor(ColorRef colour);
// The nearest 8-bit colour: each channel clamped to 0..1, encoded and rounded.
ColorRef ColorFromLinearRgb(const LinearRgb& linear);
// Whether every channel lies within 0..1 (with a margin for rounding).
bool InSrgbGamut(const LinearRgb& linear);

OkLab OkLabFromLinearSrgb(const LinearRgb& linear);
LinearRgb LinearSrgbFromOkLab(const OkLab& lab);
OkLch OkLchFromOkLab(const OkLab& lab);
OkLab OkLabFromOkLch(const OkLch& lch);

} // namespace ambrel
