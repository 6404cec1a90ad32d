#pragma once

#include <QFont>

namespace ambrel {

// Makes "Tahoma" and "Courier New" resolve to installed outline fonts: Wine's Tahoma files are registered
// when no Tahoma is installed, and "Courier New" falls back to a metric-compatible monospace font.
// Calling it again does nothing new.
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
// Courier New 9 pt.
QFont FixedFont();

} // namespace ambrel
