#pragma once

#include "colour/ColorValue.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ambrel {

// The colour texts of the command line, in both directions.

// A colour given as an argument: any text the web colour reader takes, or a plain decimal number, read as the
// decimal format's value (0 to 16777215, red in the low byte). nullopt for anything else.
std::optional<ColorRef> ReadColorArgument(std::string_view text);

// The formats a colour can be printed in, by name: the result box's five (with both hexadecimal byte
// orders) and seven web notations.
inline constexpr std::array<std::string_view, 13> kPrintFormatNames = {
    "dec", "hex", "hex-bgr", "oct", "rgb", "bin", "css", "css-rgb", "hsl", "oklch", "oklab", "lab", "lch"};

// The colour in the named format; nullopt for a name not in the list.
std::optional<std::string> PrintColor(ColorRef colour, std::string_view formatName);

} // namespace ambrel
