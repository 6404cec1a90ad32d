#pragma once

#include "colour/ColorValue.h"
#include "controls/skin/CSkinButton.h"
#include "platform/drawing/PropertyBag.h"
#include "platform/drawing/Surface.h"
#include "tests/support/SavedButtons.h"

#include <QImage>
#include <QSignalSpy>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace ambrel::test {

// A button read from saved properties at the given size; a loader replaces the built-in skin.
std::unique_ptr<CSkinButton> MakeButton(const PropertyBag& bag, QSize size,
                                        CSkinButton::SkinLoader loader = {});

// The face shown while the right button is held (no tracking), then released again.
Surface PressedFace(CSkinButton& button);

// 0x00BBGGRR of a QImage pixel, and the other way.
ColorRef PixelOf(const QImage& image, int x, int y);
void PutPixel(QImage& image, int x, int y, ColorRef colour);

// A skin laid out for cell size s: both cells painted with distinct colours per pixel (corners key blue),
// the metadata row at y = 2s, and `extraRows` more rows below it (the last one is the value row).
struct SkinShape {
    std::int32_t cell = 6;
    int extraRows = 0;
    ColorRef normalFill = 0x00C7C7C7;
    ColorRef pressedFill = 0x00666666;
    ColorRef key = 0x00FF0000;
    ColorRef textColor = 0x000A0A0A;
    ColorRef pressedTextColor = 0x00F2F2F2;
    ColorRef cellSizePixel = 6;
    ColorRef offsetXPixel = 0;
    ColorRef offsetYPixel = 0;
};
QImage MakeSkin(const SkinShape& shape);

// The main window's four buttons (Выбрать..., Скопировать, Выход, О программе...) side by side in a window of
// their own, each with its clicks counted.
struct CommandButtonRow {
    CommandButtonRow();
    // Shown and active, as the main window is when it gets keys; false if it never became active.
    [[nodiscard]] bool ShowActive();
    // The clicks of each button so far, in the row's order.
    [[nodiscard]] std::array<int, 4> Clicks() const;

    QWidget window;
    std::array<CSkinButton*, 4> buttons{};
    std::array<std::unique_ptr<QSignalSpy>, 4> spies;
};

// Positions of the pixels of exactly that colour inside the rectangle.
std::vector<std::pair<int, int>> PixelsOfColor(const Surface& face, const Rect& area, ColorRef colour);

} // namespace ambrel::test
