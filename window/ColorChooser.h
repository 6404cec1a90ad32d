#pragma once

#include "colour/ColorValue.h"

#include <optional>

class QWidget;

namespace ambrel {

// The platform's colour dialog, modal over the parent, starting from the colour with its custom colours
// shown. The chosen plain colour; nothing when it is cancelled.
std::optional<ColorRef> ChooseColorInDialog(ColorRef initial, QWidget* parent);

} // namespace ambrel
