#include "platform/drawing/Drawing.h"

#include "platform/drawing/DrawingSupport.h"

#include <algorithm>
#include <cstring>

namespace ambrel {

namespace {

using drawing::ConstRow;
using drawing::Row;
using drawing::TargetOf;

constexpr QRgb kColourBits = 0x00FFFFFFu;

// The part of a width x height block that lies inside both surfaces, in both surfaces' coordinates.
struct Block {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t sourceX = 0;
    std::int32_t sourceY = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// Offsets t = 0 .. extent - 1 for which both at + t and sourceAt + t lie inside their sizes.
bool ClipSpan(std::int64_t at, std::int64_t sourceAt, std::int64_t extent, std::int64_t size,
              std::int64_t sourceSize, std::int64_t& first, std::int64_t& count) {
    const std::int64_t low = std::max({std::int64_t{0}, -at, -sourceAt});
    const std::int64_t high = std::min({extent, size - at, sourceSize - sourceAt});
    if (low >= high) {
        return false;
    }
    first = low;
    count = high - low;
    return true;
}

bool ClipBlock(const Surface& to, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
               const Surface& from, std::int32_t sourceX, std::int32_t sourceY, Block& block) {
    std::int64_t firstX = 0;
    std::int64_t countX = 0;
    std::int64_t firstY = 0;
    std::int64_t countY = 0;
    if (!ClipSpan(x, sourceX, width, to.Width(), from.Width(), firstX, countX) ||
        !ClipSpan(y, sourceY, height, to.Height(), from.Height(), firstY, countY)) {
        return false;
    }
    block.x = static_cast<std::int32_t>(x + firstX);
    block.y = static_cast<std::int32_t>(y + firstY);
    block.sourceX = static_cast<std::int32_t>(sourceX + firstX);
    block.sourceY = static_cast<std::int32_t>(sourceY + firstY);
    block.width = static_cast<std::int32_t>(countX);
    block.height = static_cast<std::int32_t>(countY);
    return true;
}

// A copy of the source block on its own, so that a copy within one surface reads nothing it has written.
Surface Detached(const Surface& from, const Block& block) {
    Surface copy(from.Image().copy(block.sourceX, block.sourceY, block.width, block.height));
    return copy;
}

template <typename CopyRow>
bool CopyBlock(DcHandle destination, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
               DcHandle source, std::int32_t sourceX, std::int32_t sourceY, CopyRow copyRow) {
    Surface* to = TargetOf(destination);
    const Surface* from = TargetOf(source);
    if (to == nullptr || from == nullptr) {
        return false;
    }
    Block block;
    if (!ClipBlock(*to, x, y, width, height, *from, sourceX, sourceY, block)) {
        return true;
    }
    Surface scratch;
    if (to == from) {
        scratch = Detached(*from, block);
        if (scratch.IsNull()) {
            return false;
        }
        from = &scratch;
        block.sourceX = 0;
        block.sourceY = 0;
    }
    for (std::int32_t row = 0; row < block.height; ++row) {
        copyRow(Row(*to, block.y + row) + block.x, ConstRow(*from, block.sourceY + row) + block.sourceX,
                block.width);
    }
    return true;
}

} // namespace

bool BitBlt(DcHandle destination, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
            DcHandle source, std::int32_t sourceX, std::int32_t sourceY) {
    return CopyBlock(destination, x, y, width, height, source, sourceX, sourceY,
                     [](QRgb* to, const QRgb* from, std::int32_t count) {
                         std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(QRgb));
                     });
}

bool TransparentBlt(DcHandle destination, std::int32_t x, std::int32_t y, std::int32_t width,
                    std::int32_t height, DcHandle source, std::int32_t sourceX, std::int32_t sourceY,
                    ColorRef seeThrough) {
    const QRgb key = ToQRgb(seeThrough) & kColourBits;
    return CopyBlock(destination, x, y, width, height, source, sourceX, sourceY,
                     [key](QRgb* to, const QRgb* from, std::int32_t count) {
                         for (std::int32_t i = 0; i < count; ++i) {
                             if ((from[i] & kColourBits) != key) {
                                 to[i] = from[i] | ~kColourBits;
                             }
                         }
                     });
}

ColorRef GetPixel(DcHandle dc, std::int32_t x, std::int32_t y) {
    if (dc == nullptr) {
        return kInvalidColor;
    }
    return dc->Target().Pixel(x, y);
}

bool FillSolidRect(DcHandle dc, const Rect& rect, ColorRef colour) {
    Surface* target = TargetOf(dc);
    if (target == nullptr) {
        return false;
    }
    drawing::FillClipped(*target, rect.left, rect.top, rect.right, rect.bottom, ToQRgb(colour));
    return true;
}

} // namespace ambrel
