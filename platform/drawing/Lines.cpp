#include "platform/drawing/Drawing.h"
#include "platform/drawing/DrawingSupport.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace ambrel {

namespace {

// Step i of a line that moves `minor` pixels sideways over `major` steps is offset round(i * minor / major)
// pixels sideways (halves away from the start). Computed from i alone, so a line clipped far from its start
// lands on exactly the pixels the whole line would have had. With 0 <= i < major and minor <= major, both
// below 2^32, the product fits in 64 unsigned bits; the rounding then only compares the remainder.
std::int64_t SideOffset(std::int64_t i, std::int64_t minor, std::int64_t major) {
    const auto product = static_cast<std::uint64_t>(i) * static_cast<std::uint64_t>(minor);
    const auto whole = static_cast<std::uint64_t>(major);
    const std::uint64_t remainder = product % whole;
    return static_cast<std::int64_t>(product / whole + (2 * remainder >= whole ? 1 : 0));
}

// A line along a row or a column, as each gradient column is: the pixels from the start up to the end point
// (left out), cut to the surface, set one after the other.
bool StraightLine(Surface& target, std::int64_t startX, std::int64_t startY, std::int64_t dx, std::int64_t dy,
                  QRgb pixel) {
    const bool across = dy == 0;
    const std::int64_t start = across ? startX : startY;
    const std::int64_t length = across ? dx : dy;
    const std::int64_t fixed = across ? startY : startX;
    if (fixed < 0 || fixed >= (across ? target.Height() : target.Width())) {
        return true;
    }
    // The pixels covered are [from, to) along the line, whichever way it runs.
    const std::int64_t from = std::max<std::int64_t>(length > 0 ? start : start + length + 1, 0);
    const std::int64_t to = std::min<std::int64_t>(length > 0 ? start + length : start + 1,
                                                   across ? target.Width() : target.Height());
    if (from >= to) {
        return true;
    }
    QImage& image = target.Image();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    if (across) {
        QRgb* const row = reinterpret_cast<QRgb*>(bits + fixed * stride);
        std::fill(row + from, row + to, pixel);
        return true;
    }
    // Each gradient column is such a line: one step of a row's length from pixel to pixel.
    const qsizetype step = stride / static_cast<qsizetype>(sizeof(QRgb));
    QRgb* at = reinterpret_cast<QRgb*>(bits + from * stride) + fixed;
    for (std::int64_t left = to - from; left > 0; --left, at += step) {
        *at = pixel;
    }
    return true;
}

} // namespace

bool MoveToEx(DcHandle dc, std::int32_t x, std::int32_t y) {
    if (dc == nullptr) {
        return false;
    }
    dc->SetCurrentPoint(x, y);
    return true;
}

bool LineTo(DcHandle dc, std::int32_t x, std::int32_t y) {
    if (dc == nullptr) {
        return false;
    }
    const std::int64_t startX = dc->CurrentX();
    const std::int64_t startY = dc->CurrentY();
    dc->SetCurrentPoint(x, y);
    Surface* target = drawing::TargetOf(dc);
    if (target == nullptr) {
        return false;
    }

    const std::int64_t dx = x - startX;
    const std::int64_t dy = y - startY;
    if ((dx == 0) != (dy == 0)) {
        return StraightLine(*target, startX, startY, dx, dy, ToQRgb(dc->SelectedPen().colour));
    }
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major = alongX ? std::llabs(dx) : std::llabs(dy);
    const std::int64_t minor = alongX ? std::llabs(dy) : std::llabs(dx);
    const std::int64_t majorStart = alongX ? startX : startY;
    const std::int64_t minorStart = alongX ? startY : startX;
    const std::int64_t majorStep = (alongX ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t minorStep = (alongX ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t majorSize = alongX ? target->Width() : target->Height();
    const std::int64_t minorSize = alongX ? target->Height() : target->Width();

    // Steps 0 .. major - 1 (the end point is not drawn), cut to those whose major coordinate is on the
    // surface.
    std::int64_t first = majorStep > 0 ? -majorStart : majorStart - majorSize + 1;
    std::int64_t last = majorStep > 0 ? majorSize - majorStart : majorStart + 1;
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, major);

    const QRgb pixel = ToQRgb(dc->SelectedPen().colour);
    // The gradient draws 256 columns on every refresh: take the pixel rows once, not per pixel.
    QImage& image = target->Image();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (std::int64_t i = first; i < last; ++i) {
        const std::int64_t along = majorStart + majorStep * i;
        const std::int64_t side =
            minor == 0 ? minorStart : minorStart + minorStep * SideOffset(i, minor, major);
        if (side < 0 || side >= minorSize) {
            continue;
        }
        const std::int64_t px = alongX ? along : side;
        const std::int64_t py = alongX ? side : along;
        reinterpret_cast<QRgb*>(bits + py * stride)[px] = pixel;
    }
    return true;
}

} // namespace ambrel
