#pragma once

#include <cstdint>
#include <optional>

namespace ambrel {

// 0x00BBGGRR; 0x80000000 + n names system colour n.
using ColorRef = std::uint32_t;

inline constexpr ColorRef kSystemColorBase = 0x80000000u;
// What a pixel read outside any surface answers.
inline constexpr ColorRef kInvalidColor = 0xFFFFFFFFu;

void SplitColor(ColorRef value, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue);
ColorRef ComposeColor(int red, int green, int blue);
// The upper bound comes first; it is tested first.
std::int32_t ClampValue(std::int32_t value, std::int32_t high, std::int32_t low);
// A base channel shifted by the brightness offset and saturated to 0..255.
std::uint8_t EffectiveChannel(std::uint8_t base, std::int32_t brightness);

// What the display knows and the colour core does not: the live system colours and the colours it shows.
class ColorPlatform {
public:
    virtual ~ColorPlatform() = default;
    // nullopt for a number the platform does not know.
    [[nodiscard]] virtual std::optional<ColorRef> SystemColor(std::uint32_t index) const = 0;
    // The colour the display really shows for a plain colour (DisplayLevels.h models it).
    [[nodiscard]] virtual ColorRef ShownColor(ColorRef plain) const = 0;
};

// A plain colour is returned unchanged; 0x80000000 + n becomes system colour n; anything else fails.
std::optional<ColorRef> TranslateColor(ColorRef value, const ColorPlatform& platform);
// The nearest colour the screen can show: the one it shows for the plain colour.
inline ColorRef NearestScreenColor(ColorRef plain, const ColorPlatform& platform) {
    return platform.ShownColor(plain & 0x00FFFFFFu) & 0x00FFFFFFu;
}

} // namespace ambrel
