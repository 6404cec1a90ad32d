#pragma once

#include "colour/ColorValue.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace ambrel {

enum class CommandLineAction { Run, ShowHelp, ShowVersion, Fail, Pick };

struct CommandLineRequest {
    CommandLineAction action = CommandLineAction::Run;
    // What to print before leaving: help and version on standard output, a failure's one line on standard
    // error.
    QString text;
    // --color: the colour to start with instead of the saved one.
    std::optional<ColorRef> startColor;
    // --print: the format (one of kPrintFormatNames) to print the colour shown in when the program ends.
    QString printFormat;
};

// --help (-h) and --version (-v) answer and leave, help first when both are given. --pick picks a colour
// from the screen instead of opening the window; the other options do not matter then. --color VALUE and
// --print FORMAT shape the run; a value that does not read is a failure, named in one line. Unknown options
// and other arguments are ignored, so the program starts as without them.
CommandLineRequest ParseCommandLine(const QStringList& arguments);

// The arguments as the command line gave them, in the local encoding.
QStringList ArgumentsOf(int argc, const char* const* argv);

} // namespace ambrel
