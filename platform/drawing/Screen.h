#pragma once

namespace ambrel {

// Whether a GUI application runs: without one there is no screen, palette, pointer or font to ask.
bool HasGuiApplication();

// Twips (1/1440 inch) per pixel of the primary screen, from its logical dots per inch (15 at 96 dpi).
double TwipsPerPixelX();
double TwipsPerPixelY();
// A length in twips as whole pixels at the given twips per pixel, halves away from zero. Kept within 2^30
// pixels either way, so that Qt's geometry arithmetic cannot overflow even for a length from a damaged file.
int PixelsFromTwips(double twips, double twipsPerPixel);
// Bits per pixel of the primary screen (24 when unknown).
int ScreenDepth();
// Lets every pending window message run before the caller goes on.
void YieldToEventLoop();

} // namespace ambrel
