#pragma once

#include "colour/ColorValue.h"
#include "platform/drawing/Surface.h"

#include <QImage>
#include <QSize>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

class QWidget;

namespace ambrel::test {

using ExpectedPixels = std::function<ColorRef(std::int32_t, std::int32_t)>;

// Every pixel of the surface against the expected colour at that place (its low 24 bits); names the first
// difference. With a size, the surface must have it as well.
::testing::AssertionResult PixelsAre(const Surface& actual, const ExpectedPixels& expected);
::testing::AssertionResult PixelsAre(const Surface& actual, std::int32_t width, std::int32_t height,
                                     const ExpectedPixels& expected);

// The pixel in the middle of the surface.
ColorRef Centre(const Surface& image);

// The live system colour n; fails the test when the desktop does not know it.
ColorRef Sys(std::uint32_t index);

// What the screen holds for a window, once its pending paints are done: the platform's copy of its painted
// pixels, frame excluded, in 32-bit RGB.
QImage OnScreen(QWidget& window);

} // namespace ambrel::test
