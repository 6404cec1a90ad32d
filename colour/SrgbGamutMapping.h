#pragma once

#include "colour/ColorValue.h"
#include "colour/CssColorSpaces.h"

namespace ambrel {

// A colour of any CSS space as a plain colour, the way CSS Color 4 maps a colour for display: a colour inside
// sRGB is converted as it is; one outside keeps its OKLCH lightness and hue while its chroma is reduced, by
// binary search, until clipping it into sRGB changes it by less than a just noticeable difference (deltaEOK
// 0.02), and is then clipped; an OKLab lightness of 1 or more is white, of 0 or less black. Each channel is
// then rounded to 8 bits, ties up.
ColorRef SrgbColorFromOklab(const css::Vector3& oklab);
ColorRef SrgbColorFromLinearSrgb(const css::Vector3& linear);

} // namespace ambrel
