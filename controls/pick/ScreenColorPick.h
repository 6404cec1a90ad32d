#pragma once

#include "platform/desktop/ColorPickSession.h"

#include <QString>
#include <memory>

class QWidget;

namespace ambrel {

enum class PickMethod { Magnifier, Portal };

// Our own magnifier where the screen's pixels can be read (X11); the desktop portal on Wayland, and under
// XWayland when a portal is there, since an X11 client sees no native Wayland window's pixels.
PickMethod ChoosePickMethod(const QString& platformName, const QString& sessionType, bool portalOnBus);

// A pick from the screen the way this desktop allows it; window: the one the pick is made for, if any.
std::unique_ptr<ColorPickSession> MakeScreenColorPick(const QWidget* window = nullptr);

} // namespace ambrel
