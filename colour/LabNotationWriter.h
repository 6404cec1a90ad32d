#pragma once

#include "colour/ColorValue.h"

#include <string>

namespace ambrel {

// CSS Color 4's notations of the Lab family, in the space syntax: "oklch(62.8% 0.2577 29.23)",
// "oklab(62.8% 0.2249 0.1258)", "lab(53.24% 80.09 67.2)", "lch(53.24% 104.55 40)". The lightness is a
// percentage, the other numbers plain, the hue in degrees; a grey's chroma (or a and b) is 0 and its hue,
// which has no meaning then, "none", as CSS writes it. Each number has the fewest decimals with which the
// text still reads back (ReadWebColor) to the same colour: no number can be written shorter without changing
// it.
enum class LabNotation { Oklch, Oklab, Lab, Lch };

std::string WriteLabNotation(ColorRef colour, LabNotation notation);

} // namespace ambrel
