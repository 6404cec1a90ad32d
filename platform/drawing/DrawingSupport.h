#pragma once

#include "platform/drawing/Rect.h"
#include "platform/drawing/Surface.h"

#include <QRgb>
#include <algorithm>
#include <cstdint>
#include <cstring>

// Helpers shared by the drawing operations; not part of the drawing interface.
namespace ambrel::drawing {

// The surface behind a handle, or null when there is no handle or no pixels to draw on.
inline Surface* TargetOf(DcHandle dc) {
    if (dc == nullptr || dc->Target().IsNull()) {
        return nullptr;
    }
    return &dc->Target();
}

inline QRgb* Row(Surface& surface, std::int32_t y) {
    return reinterpret_cast<QRgb*>(surface.Image().scanLine(y));
}

inline const QRgb* ConstRow(const Surface& surface, std::int32_t y) {
    return reinterpret_cast<const QRgb*>(surface.Image().constScanLine(y));
}

// A rectangle given in 64-bit numbers, cut down to the surface; false when nothing of it is left.
inline bool ClipToSurface(const Surface& surface, std::int64_t left, std::int64_t top, std::int64_t right,
                          std::int64_t bottom, Rect& clipped) {
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, 0);
    right = std::min<std::int64_t>(right, surface.Width());
    bottom = std::min<std::int64_t>(bottom, surface.Height());
    if (left >= right || top >= bottom) {
        return false;
    }
    clipped = Rect{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                   static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)};
    return true;
}

// Fills the part of [left, right) x [top, bottom) that lies on the surface. The pixel rows are taken once
// (each row asked of the image separately costs more than a narrow row's pixels); the first row is filled and
// copied into the rows below it.
inline void FillClipped(Surface& surface, std::int64_t left, std::int64_t top, std::int64_t right,
                        std::int64_t bottom, QRgb pixel) {
    Rect clipped;
    if (!ClipToSurface(surface, left, top, right, bottom, clipped)) {
        return;
    }
    QImage& image = surface.Image();
    const qsizetype stride = image.bytesPerLine();
    uchar* const first = image.bits() + clipped.top * stride + std::size_t{4} * clipped.left;
    const auto width = static_cast<std::size_t>(clipped.right - clipped.left);
    const qsizetype rows = clipped.bottom - clipped.top;
    auto* const firstRow = reinterpret_cast<QRgb*>(first);
    std::fill(firstRow, firstRow + width, pixel);
    // A copy pays off from a few pixels on; a column is set pixel by pixel.
    constexpr std::size_t kCopiedWidth = 8;
    for (qsizetype y = 1; y < rows; ++y) {
        uchar* const row = first + y * stride;
        if (width < kCopiedWidth) {
            std::fill(reinterpret_cast<QRgb*>(row), reinterpret_cast<QRgb*>(row) + width, pixel);
        } else {
            std::memcpy(row, first, width * sizeof(QRgb));
        }
    }
}

} // namespace ambrel::drawing
