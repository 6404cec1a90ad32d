#pragma once

#include "colour/ColorValue.h"
#include "colour/DisplayLevels.h"

namespace ambrel {

// What the primary screen shows for every colour. Asked of the display once per screen: on X11 the root
// visual's channel masks and the server's own values for their levels; elsewhere the screen's depth, its
// levels widened as Qt widens them. Every colour on a screen of 24 bits and more; without a screen as well.
DisplayLevels ScreenLevels();
// The colour the primary screen really shows for a plain colour.
ColorRef ShownColor(ColorRef plain);

} // namespace ambrel
