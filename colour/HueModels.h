#pragma once

#include "colour/ColorValue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ambrel {

// The hue-based models of a colour and their way back to the colour's channels. Hues are degrees; the other
// components are percentages (0..100), as they are written. Conversions back round each channel as CSS
// does: the fraction of 255, clamped to 0..1, to the nearest integer with ties rounding up.

struct HueTriple {
    double hue = 0;    // 0 <= hue < 360; 0 where the hue does not matter (a grey)
    double amount = 0; // saturation, percent
    double level = 0;  // lightness (HSL) or value (HSV), percent
};

// Any angle into 0 <= hue < 360; a hue that is not finite counts as 0.
double WrappedHue(double degrees);
inline double NormalisedHue(double degrees) {
    return degrees >= 0.0 && degrees < 360.0 ? degrees : WrappedHue(degrees);
}

// Out-of-range components are clamped to 0..100 first; the hue is normalised.
ColorRef ColorFromHsl(double hue, double saturation, double lightness);
ColorRef ColorFromHsv(double hue, double saturation, double value);
// Whiteness and blackness that add up to 100 or more make the grey whiteness / (whiteness + blackness).
ColorRef ColorFromHwb(double hue, double whiteness, double blackness);

// The exact components of a plain colour (the top byte is ignored).
HueTriple HslOf(ColorRef colour);
HueTriple HsvOf(ColorRef colour);

// A number of zero or more (below 2^52) to the nearest whole number, ties up. The fraction is taken exactly,
// so a value just below a half (0.49999999999999994) does not round up as adding 0.5 would make it.
inline std::int64_t RoundHalfUp(double value) {
    const auto whole = static_cast<std::int64_t>(value);
    return whole + (value - static_cast<double>(whole) >= 0.5 ? 1 : 0);
}

// A channel given on the 0..255 scale: clamped, ties rounding up.
inline std::uint8_t ChannelFromScale(double value) {
    return std::isnan(value) ? std::uint8_t{0}
                             : static_cast<std::uint8_t>(RoundHalfUp(std::clamp(value, 0.0, 255.0)));
}
// A fraction of full strength as a channel: clamped to 0..1, times 255, ties rounding up.
inline std::uint8_t ChannelFromFraction(double fraction) {
    return ChannelFromScale(fraction * 255.0);
}

// The same conversions in steps, for a caller that tries many components in turn and repeats only what a
// change needs: the weight of each channel, which depends on the hue alone, and a percentage as the clamped
// fraction 0..1 the conversions use. Composed, the steps give exactly the colours of the calls above (which
// are made of them); they are inline because such a caller makes many of them.

struct HueWeights {
    double red = 0;
    double green = 0;
    double blue = 0;
};

namespace hue_steps {

// x mod period for 0 <= x < 2 * period, as fmod gives it: the subtraction is exact in that range.
inline double Wrapped(double x, double period) {
    return x >= period ? x - period : x;
}

inline ColorRef Compose(double red, double green, double blue) {
    return static_cast<ColorRef>(ChannelFromFraction(red)) |
           static_cast<ColorRef>(ChannelFromFraction(green)) << 8 |
           static_cast<ColorRef>(ChannelFromFraction(blue)) << 16;
}

} // namespace hue_steps

inline double FractionOfPercent(double percent) {
    // NaN never comes from the reader; should it come, it is the lower end rather than a wild value.
    return std::isnan(percent) ? 0.0 : std::clamp(percent, 0.0, 100.0) / 100.0;
}

// CSS's own formulation: each channel from its offset n around the colour circle, in twelfths; the hue alone
// decides where (-1..1) between the lightness plus and minus the saturation's reach the channel lies.
inline HueWeights HslWeights(double hue) {
    const double twelfths = NormalisedHue(hue) / 30.0;
    const auto weight = [twelfths](double n) {
        const double k = hue_steps::Wrapped(n + twelfths, 12.0);
        return std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
    };
    return {weight(0), weight(8), weight(4)};
}

inline ColorRef ColorFromHslFractions(const HueWeights& weights, double saturation, double lightness) {
    const double a = saturation * std::min(lightness, 1.0 - lightness);
    return hue_steps::Compose(lightness - a * weights.red, lightness - a * weights.green,
                              lightness - a * weights.blue);
}

// The same in sixths for HSV: how much (0..1) of the saturation each channel loses from the value.
inline HueWeights HsvWeights(double hue) {
    const double sixths = NormalisedHue(hue) / 60.0;
    const auto weight = [sixths](double n) {
        const double k = hue_steps::Wrapped(n + sixths, 6.0);
        return std::max(0.0, std::min({k, 4.0 - k, 1.0}));
    };
    return {weight(5), weight(3), weight(1)};
}

inline ColorRef ColorFromHsvFractions(const HueWeights& weights, double saturation, double value) {
    const double vs = value * saturation;
    return hue_steps::Compose(value - vs * weights.red, value - vs * weights.green,
                              value - vs * weights.blue);
}

} // namespace ambrel
