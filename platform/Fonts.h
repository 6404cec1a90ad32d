#pragma once

#include <QFont>

namespace ambrel {

// Makes "Tahoma" and "Courier New" resolve to installed outline fonts: Wine's Tahoma files are registered
// when no Tahoma is installed, and "Courier New" falls back to a metric-compatible monospace font.
// Calling it again does nothing new.
void RegisterWindowFonts();

// Tahoma 8.25 pt, the window's font; bold for frame captions and the channel boxes.
QFont WindowFont(bool bold = false);
// Courier New 9 pt.
QFont FixedFont();

} // namespace ambrel
