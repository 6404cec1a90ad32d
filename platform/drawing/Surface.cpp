/*
 * Keeps 32-bit pixels in a QImage, together with the drawing state that goes with them. Both
 * constructors either fill the image or leave it null, and a null image has zero width and height,
 * so the bounds tests in the pixel calls cover that case too. The colour, pen and font setters
 * hand back the old value so that the caller can restore it.
 */
#include "platform/drawing/Surface.h"

namespace ambrel {

Surface::Surface(std::int32_t width, std::int32_t height) {
    if (width <= 0 || height <= 0) {
        return;
    }
    // Checked before Qt sees the request: a huge buffer must fail here, quietly, instead of inside Qt. The
    // pixel count of two 32-bit sizes fits in 64 bits; its byte count need not.
    const std::int64_t pixels = std::int64_t{width} * std::int64_t{height};
    // Dividing the limit avoids multiplying the count: 2^28 / 4 is 67,108,864 pixels, so 8192 x
    // 8192 passes and 8193 x 8192 is refused.
    if (pixels > kMaxBytes / 4) {
        return;
    }
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) {
        return;
    }
    image.fill(ToQRgb(0));
    image_ = std::move(image);
}

Surface::Surface(const QImage& image) {
    if (image.isNull()) {
        return;
    }
    image_ = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

ColorRef Surface::Pixel(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return kInvalidColor;
    }
    return FromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void Surface::SetPixel(std::int32_t x, std::int32_t y, ColorRef colour) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return;
    }
    // scanLine() detaches an image whose data is shared, so copies taken earlier keep their
    // pixels; constScanLine() in Pixel never copies.
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = ToQRgb(colour);
}

void Surface::Fill(ColorRef colour) {
    if (!IsNull()) {
        image_.fill(ToQRgb(colour));
    }
}

ColorRef DeviceContext::SetTextColor(ColorRef colour) {
    const ColorRef previous = textColor_;
    textColor_ = colour;
    return previous;
}

ColorRef DeviceContext::SetBkColor(ColorRef colour) {
    const ColorRef previous = bkColor_;
    bkColor_ = colour;
    return previous;
}

Pen DeviceContext::SelectPen(const Pen& pen) {
    const Pen previous = pen_;
    pen_ = pen;
    return previous;
}

QFont DeviceContext::SelectFont(const QFont& font) {
    QFont previous = font_;
    font_ = font;
    return previous;
}

void DeviceContext::SetCurrentPoint(std::int32_t x, std::int32_t y) {
    currentX_ = x;
    currentY_ = y;
}

} // namespace ambrel
