/*
 * Reads the desktop through Qt and chooses between that and the X11 source. DesktopScreenSource
 * tries X11 first on the xcb platform and falls back to QtScreenSource. Qt works in logical
 * coordinates while ScreenSource speaks in device pixels, so the pointer methods convert at each
 * call, and Grab pieces its image together from one grab per screen.
 */
#include "platform/desktop/ScreenSource.h"

#include "platform/desktop/XcbScreenSource.h"
#include "platform/drawing/DevicePixels.h"
#include "platform/drawing/Screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <cmath>

namespace ambrel {

namespace {

// Whatever Qt's platform plugin can grab and point at; pixels are as exact as its logical coordinates allow.
class QtScreenSource final : public ScreenSource {
public:
    QPoint PointerPosition() override { return DeviceFromLogical(QCursor::pos()); }

    bool MovePointer(const QPoint& device) override {
        // Qt takes whole logical points only, so success is judged at the rounded point, not at
        // the device pixel asked for.
        const QPointF logical = LogicalFromDevice(device);
        const QPoint target(static_cast<int>(std::lround(logical.x())),
                            static_cast<int>(std::lround(logical.y())));
        QCursor::setPos(target);
        return QCursor::pos() == target;
    }

    QImage Grab(const QRect& device) override {
        QImage area(device.size(), QImage::Format_RGB32);
        // Filled first, because a new QImage is uninitialised; places that no screen covers, or
        // whose grab fails, keep this colour.
        area.fill(kOffScreenPixel);
        QPainter painter(&area);
        for (QScreen* screen : QGuiApplication::screens()) {
            const QRect part = device.intersected(DeviceGeometry(*screen));
            if (part.isEmpty()) {
                continue;
            }
            const QPointF from = LogicalFromDevice(part.topLeft());
            const qreal ratio = screen->devicePixelRatio();
            // The size is rounded up, and one more makes up for rounding the start down: 101
            // device pixels at ratio 2 ask for 52 logical ones.
            const int width = static_cast<int>(std::ceil(part.width() / ratio)) + 1;
            const int height = static_cast<int>(std::ceil(part.height() / ratio)) + 1;
            const QPixmap grabbed = screen->grabWindow(0, static_cast<int>(std::floor(from.x())),
                                                       static_cast<int>(std::floor(from.y())), width, height);
            if (grabbed.isNull()) {
                continue;
            }
            QImage pixels = grabbed.toImage();
            // The painter would shrink the drawing by the image's ratio; with 1 the pixels are
            // copied one to one.
            pixels.setDevicePixelRatio(1);
            // The source rectangle cuts off the surplus. For an area starting at x 100, a part
            // starting at 1920 is drawn at 1820.
            painter.drawImage(part.topLeft() - device.topLeft(), pixels, QRect(QPoint(0, 0), part.size()));
        }
        return area;
    }

    bool CaptureInput(QWindow& window) override { return GrabPointerAndKeyboard(window); }
    void ReleaseInput(QWindow& window) override { ReleasePointerAndKeyboard(window); }
};

} // namespace

bool GrabPointerAndKeyboard(QWindow& window) {
    if (!window.setMouseGrabEnabled(true)) {
        return false;
    }
    if (!window.setKeyboardGrabEnabled(true)) {
        // The mouse is given back, so that a refusal leaves no grab behind.
        window.setMouseGrabEnabled(false);
        return false;
    }
    return true;
}

void ReleasePointerAndKeyboard(QWindow& window) {
    window.setKeyboardGrabEnabled(false);
    window.setMouseGrabEnabled(false);
}

std::unique_ptr<ScreenSource> DesktopScreenSource() {
    if (HasGuiApplication() && QGuiApplication::platformName() == QLatin1String("xcb")) {
        // A null result is no failure here: Qt's source takes over.
        if (auto x11 = X11ScreenSource()) {
            return x11;
        }
    }
    return std::make_unique<QtScreenSource>();
}

} // namespace ambrel
