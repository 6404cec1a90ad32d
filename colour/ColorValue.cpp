#include "colour/ColorValue.h"

#include <array>

namespace ambrel {

void SplitColor(ColorRef value, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) {
    red = static_cast<std::uint8_t>(value & 0xFFu);
    green = static_cast<std::uint8_t>((value >> 8) & 0xFFu);
    blue = static_cast<std::uint8_t>((value >> 16) & 0xFFu);
}

ColorRef ComposeColor(int red, int green, int blue) {
    // Each channel keeps its low byte, as a byte-sized store would.
    const auto byte = [](int channel) { return static_cast<ColorRef>(channel) & 0xFFu; };
    return byte(red) | (byte(green) << 8) | (byte(blue) << 16);
}

std::int32_t ClampValue(std::int32_t value, std::int32_t high, std::int32_t low) {
    if (value > high) {
        return high;
    }
    if (value < low) {
        return low;
    }
    return value;
}

std::uint8_t EffectiveChannel(std::uint8_t base, std::int32_t brightness) {
    // Summed in 64 bits so that no brightness, however far out, can wrap.
    const std::int64_t sum = std::int64_t{base} + brightness;
    if (sum > 255) {
        return 255;
    }
    if (sum < 0) {
        return 0;
    }
    return static_cast<std::uint8_t>(sum);
}

std::optional<ColorRef> TranslateColor(ColorRef value, const ColorPlatform& platform) {
    if ((value & 0xFF000000u) == 0) {
        return value;
    }
    // Palette references (top byte 1 or 2) and every other value with a foreign top byte are refused.
    if ((value & kSystemColorBase) == 0) {
        return std::nullopt;
    }
    const std::optional<ColorRef> system = platform.SystemColor(value - kSystemColorBase);
    if (!system) {
        return std::nullopt;
    }
    return *system & 0x00FFFFFFu;
}

namespace {

// For every channel value, the nearest level that a channel of `bits` bits shows once the screen widens it
// back to 8 bits by repeating its bit pattern (0b10110 -> 0b10110101). A tie goes to the darker level.
constexpr std::array<std::uint8_t, 256> NearestLevels(int bits) {
    std::array<std::uint8_t, 256> table{};
    const int levels = 1 << bits;
    const auto widen = [bits](int level) {
        int wide = 0;
        for (int shift = 8 - bits; shift > -bits; shift -= bits) {
            wide |= shift >= 0 ? level << shift : level >> -shift;
        }
        return wide & 0xFF;
    };
    for (int value = 0; value < 256; ++value) {
        int best = 0;
        int bestDistance = 256;
        for (int level = 0; level < levels; ++level) {
            const int wide = widen(level);
            const int distance = wide > value ? wide - value : value - wide;
            if (distance < bestDistance) {
                best = wide;
                bestDistance = distance;
            }
        }
        table[static_cast<std::size_t>(value)] = static_cast<std::uint8_t>(best);
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> kLevels1 = NearestLevels(1);
constexpr std::array<std::uint8_t, 256> kLevels2 = NearestLevels(2);
constexpr std::array<std::uint8_t, 256> kLevels3 = NearestLevels(3);
constexpr std::array<std::uint8_t, 256> kLevels5 = NearestLevels(5);
constexpr std::array<std::uint8_t, 256> kLevels6 = NearestLevels(6);

struct ChannelLevels {
    const std::array<std::uint8_t, 256>* red;
    const std::array<std::uint8_t, 256>* green;
    const std::array<std::uint8_t, 256>* blue;
};

} // namespace

// Screens of 24 bits and more show every colour. Below that the channels are cut to the usual direct-colour
// layouts: 16..23 bits as 5-6-5, 15 as 5-5-5, 8..14 as 3-3-2; anything smaller keeps one bit per channel (the
// eight corners of the colour cube). Each channel takes its nearest level, so the pick is the nearest colour.
ColorRef NearestScreenColor(ColorRef plain, int depthBits) {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    SplitColor(plain, red, green, blue);
    if (depthBits >= 24) {
        return ComposeColor(red, green, blue);
    }
    ChannelLevels levels{&kLevels1, &kLevels1, &kLevels1};
    if (depthBits >= 16) {
        levels = {&kLevels5, &kLevels6, &kLevels5};
    } else if (depthBits == 15) {
        levels = {&kLevels5, &kLevels5, &kLevels5};
    } else if (depthBits >= 8) {
        levels = {&kLevels3, &kLevels3, &kLevels2};
    }
    return ComposeColor((*levels.red)[red], (*levels.green)[green], (*levels.blue)[blue]);
}

} // namespace ambrel
