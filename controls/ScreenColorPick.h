#pragma once

#include "platform/ColorPickSession.h"

#include <memory>

namespace ambrel {

// A pick from the screen the way this desktop allows it: our own magnifier where the screen's pixels can be
// read (X11), the desktop portal's picker on Wayland.
std::unique_ptr<ColorPickSession> MakeScreenColorPick();

} // namespace ambrel
