#pragma once

#include <QChar>
#include <cstdint>

namespace ambrel {

// Whether the key with this native scan code (the key code X11 and Wayland report with each key event)
// bears the character on the Russian layout, unshifted or shifted, whichever layout is active. The layout
// is read from the system's keyboard maps once; without them no key bears anything.
[[nodiscard]] bool RussianKeyBears(std::uint32_t nativeScanCode, QChar character);

} // namespace ambrel
