#pragma once

#include "colour/ColorValue.h"
#include "platform/files/FilePath.h"

#include <span>
#include <vector>

namespace ambrel {

// The colour history kept between runs: a GIMP palette "Ostrel.gpl" beside the settings file in use.

FilePath HistoryPathFor(const FilePath& settingsPath);

// The colours the file holds, newest (first) on top. A missing, damaged or foreign file gives what can be
// read of it: a GIMP palette's rows, or lines that name a colour in a web notation.
std::vector<ColorRef> ReadHistoryFile(const FilePath& settingsPath);

// Writes the colours, newest first, as the settings are written: one atomic replacement under the settings
// file's lock. False, with the old file whole, on any failure.
bool WriteHistoryFile(const FilePath& settingsPath, std::span<const ColorRef> colours);

} // namespace ambrel
