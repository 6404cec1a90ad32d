#pragma once

#include "colour/ColorValue.h"
#include "colour/OkLab.h"

#include <optional>

namespace ambrel {

// A text colour that reaches a contrast against its background, found by changing only its OKLCH lightness.

struct ContrastSuggestion {
    ColorRef colour = 0;
    // Its ratio against the background, truncated to hundredths.
    int hundredths = 0;
    // The lightness it has, and how far that lies from the text colour's own (0 when that passes already).
    double lightness = 0;
    double lightnessChange = 0;
};

// The 8-bit colour with the base's hue and chroma at OKLCH lightness L (0..1). Where that chroma leaves the
// sRGB gamut at this lightness, the largest chroma inside it is taken instead.
ColorRef ColorAtLightness(const OkLch& base, double L);

// The colour nearest in OKLCH lightness to the text colour, of the same hue and chroma (see
// ColorAtLightness), whose ratio against the background is at least leastHundredths. Where both a lighter and
// a darker one pass, the smaller change wins. The text colour itself when it passes already; nullopt when no
// lightness passes.
std::optional<ContrastSuggestion> SuggestPassingText(ColorRef text, ColorRef background, int leastHundredths);

} // namespace ambrel
