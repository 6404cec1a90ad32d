#pragma once

#include "colour/ColorText.h"
#include "colour/ColorValue.h"

#include <optional>
#include <string_view>

namespace ambrel {

// Whether a text has the result box's own form in that format, blanks (spaces, tabs, line breaks) anywhere:
// decimal digits (Dec); hexadecimal digits after an optional "&H" (Hex); octal digits after an optional "&O"
// (Oct); binary digits (Bin); an "RGB(...)" call of decimal numbers between commas (RGB). The format's
// reader turns any other text into black, so only such text is handed to it.
bool HasFormatForm(std::string_view text, FormatMode mode);

// The colour a pasted or dropped text names: a web notation first (ReadWebColor), then, for text of the
// format's own form, the result box's reader of that format, with the blanks taken out. In Hex with byte
// order BBGGRR six bare hexadecimal digits are the format's own (what Copy writes there) and read blue first.
// A value past the plain colours or an overflow is no colour, never black: nullopt.
std::optional<ColorRef> ReadPastedColor(std::string_view text, FormatMode mode, ByteOrder order);

} // namespace ambrel
