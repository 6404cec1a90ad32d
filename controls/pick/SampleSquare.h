#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <optional>

namespace ambrel {

// The sides a take's square can have, in device pixels: the pixel alone, then 3 x 3, 5 x 5 and 7 x 7.
inline constexpr int kSmallestSample = 1;
inline constexpr int kLargestSample = 7;

// The square of side pixels centred on the device pixel.
QRect SampleSquare(const QPoint& centre, int side);

// The rounded mean (halves up) of the grabbed pixels that lie on a screen: grab shows the device pixels of
// the area from topLeft on, screens are the screens' device rectangles. An average over an area is what a
// photograph's colour needs; where the screen ends the square is cut. nullopt when no pixel is on a screen.
std::optional<QRgb> MeanOnScreens(const QImage& grab, const QPoint& topLeft, const QList<QRect>& screens);

} // namespace ambrel
