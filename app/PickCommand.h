#pragma once

#include "platform/desktop/ColorPickSession.h"

#include <chrono>

namespace ambrel {

// How long a pick from the command line waits for its outcome: time enough to take a colour at leisure in the
// desktop's own picker, and a bound for a script whose picker never answers.
inline constexpr std::chrono::seconds kCommandLinePickLimit{300};

// Picks one colour from the screen with no window of the program's own, under the running application:
// prints it as "#rrggbb" and a line feed on standard output and returns 0; on Esc, a failure or no outcome
// within kCommandLinePickLimit prints one line on standard error and returns 1. Touches no settings file.
int PickFromCommandLine();

// The same with the given pick, which is abandoned once the limit has passed.
int PickFromCommandLine(ColorPickSession& pick, std::chrono::seconds limit);

} // namespace ambrel
