#pragma once

#include <QFont>

namespace ambrel {

// Makes "Tahoma" resolve to an installed outline font: Wine's Tahoma files are registered when no Tahoma is
// installed, and DejaVu Sans stands in where neither is there. Calling it again does nothing new.
void RegisterWindowFonts();

// The application's default font is the given one while the scope lasts. Controls lay out their text once in
// the default font as they are made, before they take their own: a window built in its own font has Qt
// resolve no font it never draws with.
class ApplicationFontScope {
public:
    explicit ApplicationFontScope(const QFont& font);
    ~ApplicationFontScope();
    ApplicationFontScope(const ApplicationFontScope&) = delete;
    ApplicationFontScope& operator=(const ApplicationFontScope&) = delete;

private:
    QFont previous_;
};

// Tahoma 8.25 pt, the window's font; bold for frame captions and the channel boxes.
QFont WindowFont(bool bold = false);
// Courier New 9 pt, or where it is not installed a monospace font with its advance widths: Liberation Mono,
// else DejaVu Sans Mono.
QFont FixedFont();

} // namespace ambrel
