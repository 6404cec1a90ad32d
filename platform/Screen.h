#pragma once

namespace ambrel {

// Whether a GUI application runs: without one there is no screen, palette, pointer or font to ask.
bool HasGuiApplication();

// Twips (1/1440 inch) per pixel of the primary screen, from its logical dots per inch (15 at 96 dpi).
double TwipsPerPixelX();
double TwipsPerPixelY();
// Bits per pixel of the primary screen (24 when unknown).
int ScreenDepth();
// Lets every pending window message run before the caller goes on.
void YieldToEventLoop();

} // namespace ambrel
