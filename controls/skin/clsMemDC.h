#pragma once

#include "platform/drawing/Surface.h"

#include <QImage>
#include <cstdint>
#include <memory>

namespace ambrel {

// Off-screen drawing surface that only grows. Empty (hDC null, sizes 0) or allocated; every rebuild
// replaces the surface, so a kept hDC must be read again after a write that can grow it. A width or height of
// 0 still gives a device context, over a surface without pixels; a size that cannot be allocated empties it.
class clsMemDC {
public:
    clsMemDC() = default;
    ~clsMemDC();
    clsMemDC(const clsMemDC&) = delete;
    clsMemDC& operator=(const clsMemDC&) = delete;

    // Grows to at least the picture's size and copies it to the top-left corner; a null picture changes
    // nothing.
    void CreateFromPicture(const QImage& sPic);

    [[nodiscard]] DcHandle hDC() const;
    [[nodiscard]] std::int32_t Width() const { return SurfaceWidth; }
    void Width(std::int32_t lW);
    [[nodiscard]] std::int32_t Height() const { return SurfaceHeight; }
    void Height(std::int32_t lH);

private:
    void AllocateSurface(std::int32_t width, std::int32_t height);
    void FreeSurface();

    std::unique_ptr<DeviceContext> MemDC;
    std::unique_ptr<Surface> SurfaceBitmap;
    std::int32_t SurfaceWidth = 0;
    std::int32_t SurfaceHeight = 0;
};

} // namespace ambrel
