#include "colour/SrgbGamutMapping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace ambrel {

namespace {

using css::Vector3;

// CSS Color 4, "CSS gamut map" (the binary search with local MINDE): the just noticeable difference and the
// width of chroma at which the search stops.
constexpr double kJnd = 0.02;
constexpr double kEpsilon = 0.0001;

// The linear light at which the encoded channel reaches k + 0.5 of 255: a channel at or above it rounds up.
// The last entry is never reached.
const std::array<double, 256> kRoundingThresholds = [] {
    std::array<double, 256> thresholds{};
    for (std::size_t k = 0; k < 255; ++k) {
        thresholds[k] = css::LinearFromSrgb((static_cast<double>(k) + 0.5) / 255.0);
    }
    thresholds[255] = std::numeric_limits<double>::infinity();
    return thresholds;
}();

// The channel of each cell of linear light, 1/4096 wide, at its lower end. The thresholds lie further apart
// than a cell (the steepest part of the encoding, near black, spaces them 1/(255 * 12.92) apart), so at most
// one lies inside a cell: the next above the cell's channel.
constexpr std::size_t kCells = 4096;
const std::array<std::uint8_t, kCells + 1> kCellChannels = [] {
    std::array<std::uint8_t, kCells + 1> channels{};
    std::size_t reached = 0;
    for (std::size_t cell = 0; cell <= kCells; ++cell) {
        while (kRoundingThresholds[reached] <= static_cast<double>(cell) / kCells) {
            ++reached;
        }
        channels[cell] = static_cast<std::uint8_t>(reached);
    }
    return channels;
}();

// A linear channel (0..1) rounded: how many thresholds it reaches. No branch: the channels of the colours met
// one after another are anything but predictable.
ColorRef ChannelOf(double linear) {
    const std::uint8_t start = kCellChannels[static_cast<std::size_t>(linear * kCells)];
    return static_cast<ColorRef>(start) + static_cast<ColorRef>(kRoundingThresholds[start] <= linear);
}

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
    return ChannelOf(inGamut[0]) | ChannelOf(inGamut[1]) << 8 | ChannelOf(inGamut[2]) << 16;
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
