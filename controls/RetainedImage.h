#pragma once

#include "colour/ColorValue.h"
#include "platform/Surface.h"

#include <cstdint>

namespace ambrel {

// Brings a control's retained image to a new size: what fits keeps its pixels, new area takes the fill
// colour. The Surface object itself stays, so device contexts over it remain valid.
void ResizeRetainedImage(Surface& image, std::int32_t width, std::int32_t height, ColorRef fill);

} // namespace ambrel
