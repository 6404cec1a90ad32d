#pragma once

#include "colour/ColorValue.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ambrel {

// Sets of colours as other programs keep them.

// A GIMP palette, as GIMP, Inkscape and gpick read it: the "GIMP Palette" line, "Name: " and the name, a
// comment line, then one row per colour, "R G B" in three columns of width 3, a tab and "#rrggbb" as the
// colour's name.
std::string WriteGimpPalette(std::string_view name, std::span<const ColorRef> colours);
// CSS custom properties in a :root block, "--ambrel-1: #rrggbb;" and on, one a line.
std::string WriteCssPalette(std::span<const ColorRef> colours);
// One colour a line, in the given writer's text.
std::string WriteTextPalette(std::span<const ColorRef> colours,
                             const std::function<std::string(ColorRef)>& text);

struct PaletteReading {
    std::vector<ColorRef> colours;
    // Lines that hold something and name no colour.
    std::size_t skipped = 0;
};

// The colours of a GIMP palette (a text whose first line is "GIMP Palette": its header, comments and blank
// lines are no colours and not counted; a row is three numbers 0..255 and an optional name), or of a text
// with one colour a line, each read with lineColour; blank lines are passed over. In the text's order;
// never fails: what cannot be read is skipped and counted.
PaletteReading ReadPalette(std::string_view text,
                           const std::function<std::optional<ColorRef>(std::string_view line)>& lineColour);

// The fewest and most steps a gradient palette has.
inline constexpr int kFewestGradientSteps = 2;
inline constexpr int kMostGradientSteps = 256;
// The gradient bar's 256 columns blend the two ends; column c has, for each channel, the exact
// c0 + c * (c1 - c0) / 255 rounded to the nearest integer (never a half).
ColorRef GradientColumn(const std::array<ColorRef, 2>& ends, int column);
// steps (2..256, clamped) colours evenly along the bar: step i is the column round(i * 255 / (steps - 1)).
std::vector<ColorRef> GradientSteps(const std::array<ColorRef, 2>& ends, int steps);

} // namespace ambrel
