#pragma once

namespace ambrel {

// Twips (1/1440 inch) per pixel of the primary screen, from its logical dots per inch (15 at 96 dpi).
double TwipsPerPixelX();
double TwipsPerPixelY();
// Bits per pixel of the primary screen (24 when unknown).
int ScreenDepth();
// Lets every pending window message run before the caller goes on.
void YieldToEventLoop();

} // namespace ambrel
