#pragma once

namespace ambrel {

// Picks one colour from the screen with no window of the program's own, under the running application:
// prints it as "#rrggbb" and a line feed on standard output and returns 0; on Esc or a failure prints one
// line on standard error and returns 1. Touches no settings file.
int PickFromCommandLine();

} // namespace ambrel
