#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <memory>

class QWindow;

namespace ambrel {

// What a screen grab shows where no screen is.
inline constexpr QRgb kOffScreenPixel = 0xFF404040;

// The desktop as a colour picker reads it, in device pixels (see DevicePixels.h): the pointer, and the pixels
// the displays show.
class ScreenSource {
public:
    ScreenSource() = default;
    virtual ~ScreenSource() = default;
    ScreenSource(const ScreenSource&) = delete;
    ScreenSource& operator=(const ScreenSource&) = delete;

    // The device pixel under the pointer's hot spot.
    [[nodiscard]] virtual QPoint PointerPosition() = 0;
    // False where the pointer cannot be moved there.
    virtual bool MovePointer(const QPoint& device) = 0;
    // The area's device pixels as an RGB32 image of the area's size; kOffScreenPixel where no screen is.
    [[nodiscard]] virtual QImage Grab(const QRect& device) = 0;
    // Sends every pointer and key event to the window, whose own pointer then shows over every screen. False
    // when another program holds them. Released by ReleaseInput, or when the window goes.
    virtual bool CaptureInput(QWindow& window) = 0;
    virtual void ReleaseInput(QWindow& window) = 0;
};

// Qt's own grab of the pointer and the keyboard for the window, both or neither; and its release.
bool GrabPointerAndKeyboard(QWindow& window);
void ReleasePointerAndKeyboard(QWindow& window);

// The desktop the program runs on: the X server's own pixels under X11, Qt's screen grab elsewhere.
std::unique_ptr<ScreenSource> DesktopScreenSource();

} // namespace ambrel
