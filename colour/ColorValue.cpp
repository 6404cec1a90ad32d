#include "colour/ColorValue.h"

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

} // namespace ambrel
