#pragma once

#include "colour/ColorValue.h"

#include <optional>
#include <string_view>

namespace ambrel {

// Reads a colour as web pages, design tools and other pickers write it: "#rgb", "#rrggbb" and the forms
// with alpha (the alpha is read and dropped); six hexadecimal digits without "#" when one of them is a
// letter; rgb() / rgba(), hsl() / hsla() and hwb() in the comma and the space syntax of CSS Color 4; lab(),
// lch(), oklab(), oklch() and color() with its predefined spaces, in the space syntax; a CSS named colour.
// Letter case does not matter, blanks around the text are ignored. Components are clamped and hues wrapped as
// CSS does; a colour outside sRGB is gamut mapped (SrgbGamutMapping.h). A number too large for a double is
// refused. Anything else is no colour (nullopt), never black by default.
std::optional<ColorRef> ReadWebColor(std::string_view text);

} // namespace ambrel
