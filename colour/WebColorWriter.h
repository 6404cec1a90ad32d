#pragma once

#include "colour/ColorValue.h"

#include <array>
#include <string>

namespace ambrel {

// The notations a colour is copied in for web pages, design tools and code.
enum class WebNotation {
    Hex,    // "#9aff00", lower case
    Rgb,    // "rgb(154, 255, 0)"
    Hsl,    // "hsl(83.76, 100%, 50%)"
    Hsv,    // "hsv(83.76, 100%, 100%)"
    QColor, // "QColor(154, 255, 0)", for Qt code
    // CSS Color 4's Lab family (LabNotationWriter.h)
    Oklch, // "oklch(90.2% 0.2523 132.45)"
    Oklab, // "oklab(90.2% -0.17 0.1861)"
    Lab,   // "lab(91.2% -53.4 85.3)"
    Lch,   // "lch(91.2% 100.6 122)"
};

// The notations of the preview's copy menu, in its order.
inline constexpr std::array<WebNotation, 7> kWebNotations = {
    WebNotation::Hex,   WebNotation::Rgb,   WebNotation::Hsl,   WebNotation::Hsv,
    WebNotation::Oklch, WebNotation::Oklab, WebNotation::QColor};

// The colour's channels (the top byte is ignored) in that notation. In hsl() and hsv() each number has the
// fewest decimals, 0 to 2, with which the written numbers still convert back to the same colour: no number
// can be written shorter without changing it. The Lab family's numbers are as short in the same way.
std::string WriteWebColor(ColorRef colour, WebNotation notation);

} // namespace ambrel
