#pragma once

#include "colour/ColorValue.h"
#include "controls/skin/clsMemDC.h"
#include "platform/files/FilePath.h"
#include "platform/drawing/Rect.h"
#include "platform/drawing/Surface.h"

#include <QString>
#include <array>
#include <cstdint>

namespace ambrel {

// The main window's state record. All values start at zero; the window's initialisation fills the surfaces
// and handles, start-up the rest.
struct FormState {
    std::int16_t LoopIndex = 0;
    // As set on the channel sliders, red, green, blue.
    std::array<std::uint8_t, 3> BaseChannels{};
    // Base plus brightness, saturated.
    std::array<std::uint8_t, 3> Channels{};
    // Left (0) and right (1) end of the gradient bar.
    std::array<ColorRef, 2> GradientEnds{};
    // Composed from Channels; always a plain colour.
    ColorRef CurrentColor = 0;
    std::int16_t Brightness = 0;
    // The gradient end that follows the current colour.
    std::uint8_t ActiveEnd = 0;
    // 0 RRGGBB, 1 BBGGRR.
    std::uint8_t ByteOrder = 0;
    // 0 Dec, 1 Hex, 2 Oct, 3 RGB, 4 Bin.
    std::uint8_t FormatMode = 0;
    FilePath IniPath;
    Rect EdgeRect;
    clsMemDC MarkerDC;
    clsMemDC GradientCopy;
    DcHandle MarkerHDC = nullptr;
    DcHandle GradientCopyHDC = nullptr;
    DcHandle GradientHDC = nullptr;
};

} // namespace ambrel
