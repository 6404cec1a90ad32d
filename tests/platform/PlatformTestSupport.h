#pragma once

#include "colour/ColorValue.h"
#include "platform/drawing/Surface.h"
#include "tests/support/Palettes.h"
#include "tests/support/Pixels.h"

#include <cstdint>

namespace ambrel::test {

// A surface filled with a pattern in which neighbouring pixels differ, so a misplaced copy shows.
Surface Patterned(std::int32_t width, std::int32_t height, ColorRef seed);

} // namespace ambrel::test
