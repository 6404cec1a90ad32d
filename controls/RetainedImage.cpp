#include "controls/RetainedImage.h"

#include "platform/Drawing.h"

#include <utility>

namespace ambrel {

void ResizeRetainedImage(Surface& image, std::int32_t width, std::int32_t height, ColorRef fill) {
    if (image.Width() == width && image.Height() == height) {
        return;
    }
    Surface resized(width, height);
    resized.Fill(fill);
    DeviceContext to(resized);
    DeviceContext from(image);
    BitBlt(&to, 0, 0, image.Width(), image.Height(), &from, 0, 0);
    image = std::move(resized);
}

} // namespace ambrel
