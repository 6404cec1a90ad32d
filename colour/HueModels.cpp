/*
 * Converts packed colours to HSL and HSV, and HSL, HSV and HWB back to packed colours. Towards a
 * colour, the hue becomes one weight per channel and each percentage a clamped fraction, which the
 * header's inline steps compose. The other way, ExtremesOf unpacks the channels as fractions with
 * their largest and smallest, and hue, saturation and level are derived from those.
 */
#include "colour/HueModels.h"

#include <array>

namespace ambrel {

namespace {

// The channels as fractions, exactly as the division by 255 gives them.
const std::array<double, 256> kFractions = [] {
    std::array<double, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = static_cast<double>(i) / 255.0;
    }
    return table;
}();

struct Extremes {
    double red;
    double green;
    double blue;
    double max;
    double min;
};

Extremes ExtremesOf(ColorRef colour) {
    const double red = kFractions[colour & 0xFFu];
    const double green = kFractions[(colour >> 8) & 0xFFu];
    const double blue = kFractions[(colour >> 16) & 0xFFu];
    return {red, green, blue, std::max({red, green, blue}), std::min({red, green, blue})};
}

double HueOf(const Extremes& e) {
    const double d = e.max - e.min;
    if (d == 0) {
        return 0;
    }
    double sixths = 0;
    // max is a copy of one of the fractions, so testing for equality is exact. On a tie the
    // earlier branch wins: yellow, with red and green both 1, gives 1 sixth, 60 degrees.
    if (e.max == e.red) {
        // Adding 6 keeps the hue from going negative where blue exceeds green: magenta gives (0 -
        // 1) / 1 + 6 = 5 sixths, 300 degrees.
        sixths = (e.green - e.blue) / d + (e.green < e.blue ? 6.0 : 0.0);
    } else if (e.max == e.green) {
        sixths = (e.blue - e.red) / d + 2.0;
    } else {
        sixths = (e.red - e.green) / d + 4.0;
    }
    return NormalisedHue(sixths * 60.0);
}

} // namespace

double WrappedHue(double degrees) {
    if (!std::isfinite(degrees)) {
        return 0;
    }
    // fmod keeps the sign of the angle: 750 becomes 30, but -30 stays -30 and needs the turn added
    // to reach 330.
    double hue = std::fmod(degrees, 360.0);
    if (hue < 0) {
        hue += 360.0;
    }
    // A tiny negative angle lands on 360 itself once added.
    return hue >= 360.0 ? 0.0 : hue;
}

ColorRef ColorFromHsl(double hue, double saturation, double lightness) {
    return ColorFromHslFractions(HslWeights(hue), FractionOfPercent(saturation),
                                 FractionOfPercent(lightness));
}

ColorRef ColorFromHsv(double hue, double saturation, double value) {
    return ColorFromHsvFractions(HsvWeights(hue), FractionOfPercent(saturation), FractionOfPercent(value));
}

ColorRef ColorFromHwb(double hue, double whiteness, double blackness) {
    const double white = FractionOfPercent(whiteness);
    const double black = FractionOfPercent(blackness);
    // The divisor below is at least 1 here. Whiteness 60 with blackness 60 gives 0.6 / 1.2, a grey
    // of half strength.
    if (white + black >= 1.0) {
        const double grey = white / (white + black);
        return hue_steps::Compose(grey, grey, grey);
    }
    // The pure hue is HSL's at full saturation and half lightness, scaled between white and black.
    const HueWeights w = HslWeights(hue);
    // Whiteness 20 and blackness 20 leave 0.6, so at hue 0 red becomes 0.8 and the other two 0.2.
    const double scale = 1.0 - white - black;
    const auto channel = [&](double weight) { return (0.5 - 0.5 * weight) * scale + white; };
    return hue_steps::Compose(channel(w.red), channel(w.green), channel(w.blue));
}

HueTriple HslOf(ColorRef colour) {
    const Extremes e = ExtremesOf(colour);
    const double lightness = (e.max + e.min) / 2.0;
    // Black and white would both make the divisor 0.
    const double saturation = lightness == 0.0 || lightness == 1.0
                                  ? 0.0
                                  : (e.max - lightness) / std::min(lightness, 1.0 - lightness);
    return {HueOf(e), saturation * 100.0, lightness * 100.0};
}

HueTriple HsvOf(ColorRef colour) {
    const Extremes e = ExtremesOf(colour);
    const double saturation = e.max == 0.0 ? 0.0 : (e.max - e.min) / e.max;
    return {HueOf(e), saturation * 100.0, e.max * 100.0};
}

} // namespace ambrel
