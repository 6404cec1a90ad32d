/*
 * Makes surfaces whose colours follow from position and seed.
 */
#include "PlatformTestSupport.h"

namespace ambrel::test {

Surface Patterned(std::int32_t width, std::int32_t height, ColorRef seed) {
    Surface surface(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            // With seed 0, pixel (2, 1) is 0x02060A + 0x070B0D = 0x091117; the mask drops any
            // carry into the top byte.
            surface.SetPixel(
                x, y,
                (seed + static_cast<ColorRef>(x) * 0x010305u + static_cast<ColorRef>(y) * 0x070B0Du) &
                    0x00FFFFFFu);
        }
    }
    return surface;
}

} // namespace ambrel::test
