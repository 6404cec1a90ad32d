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
};

inline constexpr std::array<WebNotation, 5> kWebNotations = {
    WebNotation::Hex, WebNotation::Rgb, WebNotation::Hsl, WebNotation::Hsv, WebNotation::QColor};

// The colour's channels (the top byte is ignored) in that notation. In hsl() and hsv() each number has the
// fewest decimals, 0 to 2, with which the written numbers still convert back to the same colour: no number
// can be written shorter without changing it.
std::string WriteWebColor(ColorRef colour, WebNotation notation);

} // namespace ambrel
