#pragma once

#include <QString>
#include <optional>
#include <string>

namespace ambrel {

// Whether the program can open a display, asked before Qt is: without one Qt aborts with a core dump and
// lines about plugins. Nothing when the platforms Qt will try (QT_QPA_PLATFORM, else X11 or Wayland) include
// one that works: an X display that accepts a connection, a Wayland socket that answers, or a platform that
// needs no display (offscreen, say). Otherwise what was tried: the X display and the Wayland display named,
// empty where it was not tried or is not set.
struct DisplayTried {
    bool x = false;
    bool wayland = false;
    std::string xName;
    std::string waylandName;
};
std::optional<DisplayTried> DisplayProblem();

// The problem in one line for the user, in the program's language, without a line break.
QString DisplayProblemText(const DisplayTried& tried);

} // namespace ambrel
