#pragma once

#include "platform/drawing/Screen.h"

#include <QRect>

namespace ambrel {

// A design rectangle in twips, relative to its container.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Pixels at the given twips per pixel. Both edges are rounded, so neighbours that touch in twips touch in
// pixels.
inline QRect TwipsToPixels(const TwipsRect& twips, double twipsPerPixelX, double twipsPerPixelY) {
    const int left = PixelsFromTwips(twips.left, twipsPerPixelX);
    const int top = PixelsFromTwips(twips.top, twipsPerPixelY);
    const int right = PixelsFromTwips(twips.left + twips.width, twipsPerPixelX);
    const int bottom = PixelsFromTwips(twips.top + twips.height, twipsPerPixelY);
    return {left, top, right - left, bottom - top};
}

} // namespace ambrel
