#include "colour/ContrastSuggestion.h"

#include "colour/Contrast.h"

#include <cmath>

namespace ambrel {

namespace {

// Halvings of an interval of lightness or chroma: far below the step of one 8-bit channel.
constexpr int kHalvings = 18;

OkLch OkLchOf(ColorRef colour) {
    return OkLchFromOkLab(OkLabFromLinearSrgb(LinearRgbFromColor(colour)));
}

// The boundary of a test that holds at `holds` and not at `fails` (either may be the larger), by halving.
template <typename Test> double Boundary(double holds, double fails, const Test& test) {
    for (int i = 0; i < kHalvings; ++i) {
        const double middle = (holds + fails) / 2;
        (test(middle) ? holds : fails) = middle;
    }
    return holds;
}

} // namespace

ColorRef ColorAtLightness(const OkLch& base, double L) {
    // The hue's direction in the a-b plane, found once: only the chroma along it changes below.
    const OkLab unit = OkLabFromOkLch({0.0, 1.0, base.h});
    const auto linearAt = [&](double chroma) {
        return LinearSrgbFromOkLab({L, chroma * unit.a, chroma * unit.b});
    };
    LinearRgb linear = linearAt(base.C);
    if (!InSrgbGamut(linear)) {
        const double chroma = Boundary(0.0, base.C, [&](double c) { return InSrgbGamut(linearAt(c)); });
        linear = linearAt(chroma);
    }
    return ColorFromLinearRgb(linear);
}

std::optional<ContrastSuggestion> SuggestPassingText(ColorRef text, ColorRef background,
                                                     int leastHundredths) {
    const ColorRef plainText = text & 0x00FFFFFFu;
    const OkLch base = OkLchOf(plainText);
    const int own = ContrastHundredths(plainText, background);
    if (own >= leastHundredths) {
        return ContrastSuggestion{plainText, own, base.L, 0.0};
    }
    const double backgroundLuminance = RelativeLuminance(background);
    // Luminance grows with OKLCH lightness, so the lightnesses that pass are a darker range from 0 up and a
    // lighter one down from 1; each has one boundary.
    const auto passes = [&](double L, bool darker) {
        const ColorRef colour = ColorAtLightness(base, L);
        const bool onThatSide = darker ? RelativeLuminance(colour) <= backgroundLuminance
                                       : RelativeLuminance(colour) >= backgroundLuminance;
        return onThatSide && ContrastHundredths(colour, background) >= leastHundredths;
    };
    std::optional<ContrastSuggestion> best;
    for (const bool darker : {true, false}) {
        const double end = darker ? 0.0 : 1.0;
        if (!passes(end, darker)) {
            continue;
        }
        const double L = Boundary(end, base.L, [&](double l) { return passes(l, darker); });
        const double change = std::abs(L - base.L);
        if (!best || change < best->lightnessChange) {
            const ColorRef colour = ColorAtLightness(base, L);
            best = ContrastSuggestion{colour, ContrastHundredths(colour, background), L, change};
        }
    }
    return best;
}

} // namespace ambrel
