#pragma once

#include "platform/desktop/ScreenSource.h"

#include <memory>

namespace ambrel {

// The X server's root window, read and pointed at in its own pixels; null when Qt does not run on X11 or
// the root window's pixel format is one this reader does not know.
std::unique_ptr<ScreenSource> X11ScreenSource();

} // namespace ambrel
