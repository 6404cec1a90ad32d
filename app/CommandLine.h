#pragma once

#include <QString>
#include <QStringList>

namespace ambrel {

enum class CommandLineAction { Run, ShowHelp, ShowVersion };

struct CommandLineRequest {
    CommandLineAction action = CommandLineAction::Run;
    QString text; // what to print before leaving, for help and version
};

// Only --help (-h) and --version (-v) do anything, help first when both are given; unknown options and other
// arguments are ignored, so the program starts as without them.
CommandLineRequest ParseCommandLine(const QStringList& arguments);

// The arguments as the command line gave them, in the local encoding.
QStringList ArgumentsOf(int argc, const char* const* argv);

} // namespace ambrel
