#pragma once

#include "colour/ColorValue.h"
#include "platform/drawing/Rect.h"

#include <QFont>
#include <QImage>

namespace ambrel {

// ColorRef is 0x00BBGGRR, QRgb 0xAARRGGBB; a surface pixel is always opaque.
[[nodiscard]] constexpr QRgb ToQRgb(ColorRef colour) {
    return 0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}
[[nodiscard]] constexpr ColorRef FromQRgb(QRgb pixel) {
    return ((pixel >> 16) & 0xFFu) | (pixel & 0xFF00u) | ((pixel & 0xFFu) << 16);
}

// Pixels with exact 24-bit colour, addressed in ColorRef. Every access is clipped to the surface.
class Surface {
public:
    Surface() = default;
    // The largest pixel buffer a surface asks for; anything bigger is refused before any allocation.
    static constexpr std::int64_t kMaxBytes = std::int64_t{1} << 28;

    // A failed allocation (zero, negative or huge sizes) leaves a null surface; new pixels are black.
    Surface(std::int32_t width, std::int32_t height);
    // Converted to 32-bit RGB.
    explicit Surface(const QImage& image);

    [[nodiscard]] bool IsNull() const { return image_.isNull(); }
    [[nodiscard]] std::int32_t Width() const { return image_.width(); }
    [[nodiscard]] std::int32_t Height() const { return image_.height(); }
    [[nodiscard]] Rect Bounds() const { return {0, 0, Width(), Height()}; }

    // kInvalidColor outside the surface.
    [[nodiscard]] ColorRef Pixel(std::int32_t x, std::int32_t y) const;
    // Only the low 24 bits of the colour are used.
    void SetPixel(std::int32_t x, std::int32_t y, ColorRef colour);
    void Fill(ColorRef colour);

    [[nodiscard]] const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }

private:
    QImage image_;
};

// A solid pen one pixel wide; a value, nothing to free.
struct Pen {
    ColorRef colour = 0;
};

// The drawing state that goes with a surface: current point, pen, font and the text and background colours.
// It borrows the surface; its owner keeps both alive together.
class DeviceContext {
public:
    explicit DeviceContext(Surface& surface) : surface_(&surface) {}

    Surface& Target() { return *surface_; }
    [[nodiscard]] const Surface& Target() const { return *surface_; }

    ColorRef SetTextColor(ColorRef colour);
    [[nodiscard]] ColorRef TextColor() const { return textColor_; }
    ColorRef SetBkColor(ColorRef colour);
    [[nodiscard]] ColorRef BkColor() const { return bkColor_; }

    Pen SelectPen(const Pen& pen);
    [[nodiscard]] const Pen& SelectedPen() const { return pen_; }
    QFont SelectFont(const QFont& font);
    [[nodiscard]] const QFont& SelectedFont() const { return font_; }

    void SetCurrentPoint(std::int32_t x, std::int32_t y);
    [[nodiscard]] std::int32_t CurrentX() const { return currentX_; }
    [[nodiscard]] std::int32_t CurrentY() const { return currentY_; }

private:
    Surface* surface_;
    ColorRef textColor_ = 0;
    ColorRef bkColor_ = 0x00FFFFFF;
    Pen pen_{};
    QFont font_;
    std::int32_t currentX_ = 0;
    std::int32_t currentY_ = 0;
};

// A borrowed device context; null where there is none (every operation on it then fails).
using DcHandle = DeviceContext*;

// Selects a pen for its lifetime and puts the previous one back.
class PenSelection {
public:
    PenSelection(DeviceContext& dc, const Pen& pen) : dc_(dc), previous_(dc.SelectPen(pen)) {}
    ~PenSelection() { dc_.SelectPen(previous_); }
    PenSelection(const PenSelection&) = delete;
    PenSelection& operator=(const PenSelection&) = delete;

private:
    DeviceContext& dc_;
    Pen previous_;
};

} // namespace ambrel
