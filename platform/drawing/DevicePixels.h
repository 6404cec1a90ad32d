#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

class QScreen;

namespace ambrel {

// The desktop in device pixels, the pixels the displays really have. Qt keeps a screen's top-left corner in
// device pixels and divides only its size by the screen's ratio, so one plane holds every screen with its own
// position and ratio.

// The screen's area in device pixels.
QRect DeviceGeometry(const QScreen& screen);
// The screen that holds the device pixel; the nearest one when it lies between screens; null without any.
const QScreen* ScreenAtDevicePixel(const QPoint& device);
// A device pixel's top-left corner in Qt's logical coordinates, on the screen that holds it.
QPointF LogicalFromDevice(const QPoint& device);
// The device pixel under a logical point.
QPoint DeviceFromLogical(const QPointF& logical);

} // namespace ambrel
