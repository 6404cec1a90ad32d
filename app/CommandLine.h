#pragma once

#include "colour/ColorValue.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace ambrel {

// Fail: a value that does not read (status 1); Misuse: an option the program does not know (status 2).
// ServeClipboard: the hidden --serve-clipboard, the clipboard's own server (ClipboardServer.h).
enum class CommandLineAction {
    Run,
    ShowHelp,
    ShowVersion,
    Fail,
    Misuse,
    Pick,
    PrintContrast,
    ServeClipboard
};

struct CommandLineRequest {
    CommandLineAction action = CommandLineAction::Run;
    // What to print before leaving: help, version and the contrast report on standard output, a failure's or
    // misuse's one line on standard error.
    QString text;
    // --color: the colour to start with instead of the saved one.
    std::optional<ColorRef> startColor;
    // --print: the format (one of kPrintFormatNames, or a template) to print the colour in: the colour shown
    // when the program ends, or the colour picked.
    QString printFormat;
    // With --pick: --copy puts the printed text on the clipboard too, --remember adds the colour to the
    // history.
    bool copy = false;
    bool remember = false;
};

// An option the program does not know is a misuse, named in one line that points to --help. Otherwise
// --help (-h) and --version (-v) answer and leave, help first when both are given. --pick picks a colour
// from the screen instead of opening the window, printed in the --print format, with --copy and --remember;
// --color and --contrast do not matter then. --contrast FG BG
// reports the contrast of text colour FG on background BG without any window. --color VALUE and
// --print FORMAT shape the run; a value that does not read is a failure, named in one line. "-session ID",
// which a session manager hands back when it restores a session, and arguments that are no options are
// ignored.
CommandLineRequest ParseCommandLine(const QStringList& arguments);

// The arguments as the command line gave them, in the local encoding.
QStringList ArgumentsOf(int argc, const char* const* argv);

} // namespace ambrel
