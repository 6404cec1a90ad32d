#include "platform/drawing/Drawing.h"
#include "platform/drawing/DrawingSupport.h"
#include "platform/drawing/SystemColors.h"

namespace ambrel {

namespace {

using drawing::FillClipped;
using drawing::Row;
using drawing::TargetOf;

// System colour numbers of the 3-D edge.
constexpr std::uint32_t kButtonShadow = 16;
constexpr std::uint32_t kButtonHighlight = 20;
constexpr std::uint32_t kDarkShadow = 21;
constexpr std::uint32_t kLight = 22;

struct RingColours {
    std::uint32_t topLeft;
    std::uint32_t bottomRight;
};

constexpr RingColours kSunkenOuter{kButtonShadow, kButtonHighlight};
constexpr RingColours kRaisedOuter{kLight, kDarkShadow};
constexpr RingColours kSunkenInner{kDarkShadow, kLight};
constexpr RingColours kRaisedInner{kButtonHighlight, kButtonShadow};

QRgb SystemPixel(std::uint32_t index) {
    return ToQRgb(SystemColor(index).value_or(0));
}

// One 1-pixel ring on the named sides. Each side runs the full length of the rectangle; the bottom and right
// sides are drawn last, so they own the top-right and bottom-left corners where both meet.
void DrawRing(Surface& surface, const Rect& rect, unsigned flags, const RingColours& colours) {
    const QRgb topLeft = SystemPixel(colours.topLeft);
    const QRgb bottomRight = SystemPixel(colours.bottomRight);
    const std::int64_t left = rect.left;
    const std::int64_t top = rect.top;
    const std::int64_t right = rect.right;
    const std::int64_t bottom = rect.bottom;
    if ((flags & BF_TOP) != 0) {
        FillClipped(surface, left, top, right, top + 1, topLeft);
    }
    if ((flags & BF_LEFT) != 0) {
        FillClipped(surface, left, top, left + 1, bottom, topLeft);
    }
    if ((flags & BF_BOTTOM) != 0) {
        FillClipped(surface, left, bottom - 1, right, bottom, bottomRight);
    }
    if ((flags & BF_RIGHT) != 0) {
        FillClipped(surface, right - 1, top, right, bottom, bottomRight);
    }
}

// The ring's look from its two edge bits; a ring asked to be both raised and sunken is left out.
const RingColours* RingLook(unsigned edge, unsigned raised, unsigned sunken, const RingColours& raisedLook,
                            const RingColours& sunkenLook) {
    const bool isRaised = (edge & raised) != 0;
    const bool isSunken = (edge & sunken) != 0;
    if (isRaised == isSunken) {
        return nullptr;
    }
    return isRaised ? &raisedLook : &sunkenLook;
}

// The rectangle one pixel in from every side that is drawn.
Rect InnerOf(const Rect& rect, unsigned flags) {
    Rect inner = rect;
    if ((flags & BF_LEFT) != 0) {
        ++inner.left;
    }
    if ((flags & BF_TOP) != 0) {
        ++inner.top;
    }
    if ((flags & BF_RIGHT) != 0) {
        --inner.right;
    }
    if ((flags & BF_BOTTOM) != 0) {
        --inner.bottom;
    }
    return inner;
}

} // namespace

bool DrawEdge(DcHandle dc, Rect& rect, unsigned edge, unsigned flags) {
    Surface* target = TargetOf(dc);
    if (target == nullptr) {
        return false;
    }
    if (IsRectEmpty(rect)) {
        return true;
    }
    if (const RingColours* outer =
            RingLook(edge, BDR_RAISEDOUTER, BDR_SUNKENOUTER, kRaisedOuter, kSunkenOuter)) {
        DrawRing(*target, rect, flags, *outer);
    }
    // Not empty, so every side that moves in has room to move by one without wrapping.
    const Rect inner = InnerOf(rect, flags);
    if (IsRectEmpty(inner)) {
        return true;
    }
    if (const RingColours* look =
            RingLook(edge, BDR_RAISEDINNER, BDR_SUNKENINNER, kRaisedInner, kSunkenInner)) {
        DrawRing(*target, inner, flags, *look);
    }
    return true;
}

bool DrawFocusRect(DcHandle dc, const Rect& rect) {
    Surface* target = TargetOf(dc);
    if (target == nullptr) {
        return false;
    }
    if (IsRectEmpty(rect)) {
        return true;
    }
    const QRgb mask = ToQRgb(dc->BkColor()) & 0x00FFFFFFu;
    // Every other pixel of the outline, counted on the surface's own grid, so the dots do not depend on
    // where the rectangle starts.
    const auto dots = [&](std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
        Rect clipped;
        if (!drawing::ClipToSurface(*target, left, top, right, bottom, clipped)) {
            return;
        }
        for (std::int32_t y = clipped.top; y < clipped.bottom; ++y) {
            QRgb* row = Row(*target, y);
            for (std::int32_t x = clipped.left + ((clipped.left + y) & 1); x < clipped.right; x += 2) {
                row[x] ^= mask;
            }
        }
    };
    const std::int64_t left = rect.left;
    const std::int64_t top = rect.top;
    const std::int64_t right = rect.right;
    const std::int64_t bottom = rect.bottom;
    // Each outline pixel belongs to exactly one of these pieces, so none is inverted twice.
    dots(left, top, right, top + 1);
    if (bottom - 1 > top) {
        dots(left, bottom - 1, right, bottom);
    }
    dots(left, top + 1, left + 1, bottom - 1);
    if (right - 1 > left) {
        dots(right - 1, top + 1, right, bottom - 1);
    }
    return true;
}

} // namespace ambrel
