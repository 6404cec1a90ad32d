#include "controls/skin/clsMemDC.h"

#include "platform/drawing/Drawing.h"

#include <utility>

namespace ambrel {

clsMemDC::~clsMemDC() {
    FreeSurface();
}

DcHandle clsMemDC::hDC() const {
    return MemDC.get();
}

void clsMemDC::Width(std::int32_t lW) {
    if (lW <= SurfaceWidth) {
        return;
    }
    AllocateSurface(lW, SurfaceHeight);
}

void clsMemDC::Height(std::int32_t lH) {
    if (lH <= SurfaceHeight) {
        return;
    }
    AllocateSurface(SurfaceWidth, lH);
}

void clsMemDC::AllocateSurface(std::int32_t width, std::int32_t height) {
    // The new pair is made while the old one still exists, so the new device context can never land at the
    // address of the old one: a caller that kept the old handle sees it change.
    auto bitmap = std::make_unique<Surface>(width, height);
    auto dc = std::make_unique<DeviceContext>(*bitmap);
    FreeSurface();

    // A zero width or height still gives a device context, over an empty surface: every copy to or from it
    // and every pixel read on it fails at the drawing layer. A non-empty request that cannot be met leaves
    // the instance empty.
    const bool wantsPixels = width > 0 && height > 0;
    if (wantsPixels && bitmap->IsNull()) {
        return;
    }
    SurfaceBitmap = std::move(bitmap);
    MemDC = std::move(dc);
    SurfaceWidth = width;
    SurfaceHeight = height;
}

void clsMemDC::FreeSurface() {
    SurfaceBitmap.reset();
    SurfaceWidth = 0;
    SurfaceHeight = 0;
    MemDC.reset();
}

void clsMemDC::CreateFromPicture(const QImage& sPic) {
    const std::int32_t pictureWidth = sPic.isNull() ? 0 : sPic.width();
    const std::int32_t pictureHeight = sPic.isNull() ? 0 : sPic.height();
    Width(pictureWidth);
    Height(pictureHeight);
    if (pictureWidth <= 0 || pictureHeight <= 0) {
        return;
    }

    Surface picture(sPic);
    DeviceContext pictureDC(picture);
    BitBlt(hDC(), 0, 0, pictureWidth, pictureHeight, &pictureDC, 0, 0);
}

} // namespace ambrel
