#include "platform/drawing/DevicePixels.h"

#include "platform/drawing/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <climits>
#include <cmath>

namespace ambrel {

namespace {

// Squared distance from a point to a rectangle; 0 inside.
qint64 DistanceSquared(const QRect& area, const QPoint& point) {
    const qint64 dx = point.x() < area.left()    ? area.left() - point.x()
                      : point.x() > area.right() ? point.x() - area.right()
                                                 : 0;
    const qint64 dy = point.y() < area.top()      ? area.top() - point.y()
                      : point.y() > area.bottom() ? point.y() - area.bottom()
                                                  : 0;
    return dx * dx + dy * dy;
}

const QScreen* ScreenAtLogical(const QPointF& logical) {
    if (!HasGuiApplication()) {
        return nullptr;
    }
    const QPoint point = logical.toPoint();
    const QScreen* nearest = nullptr;
    qint64 best = LLONG_MAX;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const qint64 distance = DistanceSquared(screen->geometry(), point);
        if (distance < best) {
            best = distance;
            nearest = screen;
        }
    }
    return nearest;
}

} // namespace

QRect DeviceGeometry(const QScreen& screen) {
    const QRect logical = screen.geometry();
    const qreal ratio = screen.devicePixelRatio();
    return {logical.topLeft(), QSize(static_cast<int>(std::lround(logical.width() * ratio)),
                                     static_cast<int>(std::lround(logical.height() * ratio)))};
}

const QScreen* ScreenAtDevicePixel(const QPoint& device) {
    if (!HasGuiApplication()) {
        return nullptr;
    }
    const QScreen* nearest = nullptr;
    qint64 best = LLONG_MAX;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const qint64 distance = DistanceSquared(DeviceGeometry(*screen), device);
        if (distance < best) {
            best = distance;
            nearest = screen;
        }
    }
    return nearest;
}

QPointF LogicalFromDevice(const QPoint& device) {
    const QScreen* screen = ScreenAtDevicePixel(device);
    if (screen == nullptr) {
        return device;
    }
    const QPointF origin = screen->geometry().topLeft();
    return origin + (QPointF(device) - origin) / screen->devicePixelRatio();
}

QPoint DeviceFromLogical(const QPointF& logical) {
    const QScreen* screen = ScreenAtLogical(logical);
    if (screen == nullptr) {
        return {static_cast<int>(std::floor(logical.x())), static_cast<int>(std::floor(logical.y()))};
    }
    const QPointF origin = screen->geometry().topLeft();
    const QPointF device = origin + (logical - origin) * screen->devicePixelRatio();
    return {static_cast<int>(std::floor(device.x())), static_cast<int>(std::floor(device.y()))};
}

} // namespace ambrel
