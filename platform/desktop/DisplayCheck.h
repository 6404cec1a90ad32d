#pragma once

#include <optional>
#include <string>

namespace ambrel {

// Whether the program can open a display, asked before Qt is: without one Qt aborts with a core dump and
// lines about plugins. Nothing when the platforms Qt will try (QT_QPA_PLATFORM, else X11 or Wayland) include
// one that works: an X display that accepts a connection, a Wayland socket that answers, or a platform that
// needs no display (offscreen, say). Otherwise one line for the user that names what was tried, without a
// line break.
std::optional<std::string> DisplayProblem();

} // namespace ambrel
