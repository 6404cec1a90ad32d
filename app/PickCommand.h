#pragma once

#include "platform/desktop/ColorPickSession.h"

#include <QString>
#include <chrono>

namespace ambrel {

// How long a pick from the command line waits for its outcome: time enough to take a colour at leisure in the
// desktop's own picker, and a bound for a script whose picker never answers.
inline constexpr std::chrono::seconds kCommandLinePickLimit{300};

// What is done with the colour picked.
struct PickOutput {
    // A print format (ColorTemplate.h); empty for "#rrggbb".
    QString format;
    // The printed text also goes to the clipboard, and stays there after the program has ended.
    bool copy = false;
    // The colour goes on top of the history kept beside the settings file (the settings file itself is not
    // touched).
    bool remember = false;
};

// Picks one colour from the screen with no window of the program's own, under the running application:
// prints it in the output's format and a line feed on standard output and returns 0; on Esc, a failure or no
// outcome within kCommandLinePickLimit prints one line on standard error and returns 1. Touches no settings
// file, and the history only when asked. A clipboard that does not take the text is a failure too, after the
// colour has been printed.
int PickFromCommandLine(const PickOutput& output);

// The same with the given pick, which is abandoned once the limit has passed.
int PickFromCommandLine(ColorPickSession& pick, std::chrono::seconds limit, const PickOutput& output = {});

} // namespace ambrel
