/*
 * Builds a magnifier pick over the desktop's screen source and passes ownership to the caller.
 */
#include "controls/ScreenColorPick.h"

#include "controls/Magnifier.h"
#include "controls/MagnifierPick.h"
#include "platform/ScreenSource.h"

namespace ambrel {

std::unique_ptr<ColorPickSession> MakeScreenColorPick() {
    return std::make_unique<MagnifierPick>(DesktopScreenSource());
}

} // namespace ambrel
