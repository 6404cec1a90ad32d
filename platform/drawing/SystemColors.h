#pragma once

#include "colour/ColorValue.h"

#include <cstdint>
#include <optional>

namespace ambrel {

inline constexpr std::uint32_t kSystemColorCount = 25;

// System colour n (0..24) from the desktop's live palette; nullopt for any other number.
std::optional<ColorRef> SystemColor(std::uint32_t index);

// The desktop as the colour core sees it.
class DesktopColorPlatform final : public ColorPlatform {
public:
    [[nodiscard]] std::optional<ColorRef> SystemColor(std::uint32_t index) const override;
    [[nodiscard]] ColorRef ShownColor(ColorRef plain) const override;
};

// Shortcuts over DesktopColorPlatform.
std::optional<ColorRef> TranslateDesktopColor(ColorRef value);
ColorRef NearestDisplayColor(ColorRef plain);

} // namespace ambrel
