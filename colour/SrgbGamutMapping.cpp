#include "colour/SrgbGamutMapping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace ambrel {

namespace {

using css::Vector3;

// CSS Color 4, "CSS gamut map" (the binary search with local MINDE): the just noticeable difference and the
// width of chroma at which the search stops.
constexpr double kJnd = 0.02;
constexpr double kEpsilon = 0.0001;

// The linear light at which the encoded channel reaches k + 0.5 of 255: a channel at or above it rounds up.
const std::array<double, 255> kRoundingThresholds = [] {
    std::array<double, 255> thresholds{};
    for (std::size_t k = 0; k < thresholds.size(); ++k) {
        thresholds[k] = css::LinearFromSrgb((static_cast<double>(k) + 0.5) / 255.0);
    }
    return thresholds;
}();

// The encoding is monotonic and keeps 0 and 1, so the gamut and the clip can be judged in linear light.
bool InGamut(const Vector3& linear) {
    return linear[0] >= 0 && linear[0] <= 1 && linear[1] >= 0 && linear[1] <= 1 && linear[2] >= 0 &&
           linear[2] <= 1;
}

Vector3 Clipped(const Vector3& linear) {
    return {std::clamp(linear[0], 0.0, 1.0), std::clamp(linear[1], 0.0, 1.0),
            std::clamp(linear[2], 0.0, 1.0)};
}

double DeltaEOk(const Vector3& one, const Vector3& two) {
    const double l = one[0] - two[0];
    const double a = one[1] - two[1];
    const double b = one[2] - two[2];
    return std::sqrt(l * l + a * a + b * b);
}

ColorRef ChannelsOf(const Vector3& inGamut) {
    const auto channel = [](double linear) {
        return static_cast<ColorRef>(
            std::upper_bound(kRoundingThresholds.begin(), kRoundingThresholds.end(), linear) -
            kRoundingThresholds.begin());
    };
    return channel(inGamut[0]) | channel(inGamut[1]) << 8 | channel(inGamut[2]) << 16;
}

// The search for a colour outside sRGB whose lightness lies between black and white. Scaling a and b keeps
// the hue: it is OKLCH's chroma that changes.
ColorRef MappedIntoGamut(const Vector3& origin, const Vector3& originLinear) {
    Vector3 clipped = Clipped(originLinear);
    double e = DeltaEOk(css::OklabFromLinearSrgb(clipped), origin);
    if (e < kJnd) {
        return ChannelsOf(clipped);
    }
    const double originChroma = std::hypot(origin[1], origin[2]);
    double min = 0;
    double max = originChroma;
    bool minInGamut = true;
    while (max - min > kEpsilon) {
        const double chroma = (min + max) / 2;
        const double scale = chroma / originChroma;
        const Vector3 current = {origin[0], origin[1] * scale, origin[2] * scale};
        const Vector3 linear = css::LinearSrgbFromOklab(current);
        if (minInGamut && InGamut(linear)) {
            min = chroma;
            continue;
        }
        clipped = Clipped(linear);
        e = DeltaEOk(css::OklabFromLinearSrgb(clipped), current);
        if (e < kJnd) {
            if (kJnd - e < kEpsilon) {
                return ChannelsOf(clipped);
            }
            minInGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return ChannelsOf(clipped);
}

constexpr ColorRef kWhite = 0x00FFFFFFu;
constexpr ColorRef kBlack = 0;

} // namespace

ColorRef SrgbColorFromOklab(const Vector3& oklab) {
    if (oklab[0] >= 1) {
        return kWhite;
    }
    if (oklab[0] <= 0) {
        return kBlack;
    }
    const Vector3 linear = css::LinearSrgbFromOklab(oklab);
    return InGamut(linear) ? ChannelsOf(linear) : MappedIntoGamut(oklab, linear);
}

// A colour inside sRGB has a lightness between black and white: it needs no OKLab unless it is outside.
ColorRef SrgbColorFromLinearSrgb(const Vector3& linear) {
    if (InGamut(linear)) {
        return ChannelsOf(linear);
    }
    const Vector3 oklab = css::OklabFromLinearSrgb(linear);
    if (oklab[0] >= 1) {
        return kWhite;
    }
    if (oklab[0] <= 0) {
        return kBlack;
    }
    return MappedIntoGamut(oklab, linear);
}

} // namespace ambrel
