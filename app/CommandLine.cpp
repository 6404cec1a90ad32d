#include "app/CommandLine.h"

#include "resources/Version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

namespace ambrel {

namespace {

// The parser names the program from a running application object, and there is none yet while the arguments
// are read: the usage line is written here.
QString HelpText(const QCommandLineParser& parser, const QStringList& arguments) {
    const QString program = QFileInfo(arguments.first()).fileName();
    QString text = parser.helpText();
    const qsizetype firstBreak = text.indexOf(QLatin1Char('\n'));
    text.remove(0, firstBreak < 0 ? text.size() : firstBreak);
    return QStringLiteral("Usage: %1 [options]").arg(program) + text;
}

} // namespace

CommandLineRequest ParseCommandLine(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        return {};
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Ambrel, a colour picker: mix a colour and copy it as text."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    // "-reverse" is one unknown word, not "-r -e -v ..." that would ask for the version.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help);
    parser.addOption(version);
    // parse(), not process(): an unknown option is no error here.
    static_cast<void>(parser.parse(arguments));
    if (parser.isSet(help)) {
        return {CommandLineAction::ShowHelp, HelpText(parser, arguments)};
    }
    if (parser.isSet(version)) {
        return {CommandLineAction::ShowVersion,
                QStringLiteral("%1 %2\n").arg(QLatin1String(version::kProductName),
                                              QLatin1String(version::kVersionText))};
    }
    return {};
}

QStringList ArgumentsOf(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc && argv[i] != nullptr; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

} // namespace ambrel
