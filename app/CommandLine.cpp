#include "app/CommandLine.h"

#include "colour/ColorArguments.h"
#include "resources/Version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <algorithm>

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

QString FormatNames(QStringView separator) {
    QStringList names;
    for (const std::string_view name : kPrintFormatNames) {
        names.append(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
    return names.join(separator);
}

// A value as the failure's one line shows it: control characters would break the line, and a long value
// is cut.
QString Shown(const QString& value) {
    constexpr qsizetype kLongest = 60;
    QString shown = value.left(kLongest);
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control) {
            c = QLatin1Char('?');
        }
    }
    return value.size() > kLongest ? shown + QStringLiteral("...") : shown;
}

CommandLineRequest Failure(const QStringList& arguments, const QString& message) {
    return {CommandLineAction::Fail,
            QStringLiteral("%1: %2\n").arg(QFileInfo(arguments.first()).fileName(), message),
            std::nullopt,
            {}};
}

// The name and version, then every field of the version's string table, one a line.
QString VersionText() {
    QString text = QStringLiteral("%1 %2\n").arg(QLatin1String(version::kProductName),
                                                 QLatin1String(version::kVersionText));
    for (const version::VersionField& field : version::kStringTable) {
        text += QStringLiteral("%1: %2\n").arg(QLatin1String(field.key), QLatin1String(field.value));
    }
    return text;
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
    const QCommandLineOption color(
        QStringLiteral("color"),
        QStringLiteral(
            "Start with this colour instead of the saved one: #rrggbb, rgb(), hsl(), hwb(), lab(), "
            "lch(), oklab(), oklch(), color(), a CSS colour name or a decimal number."),
        QStringLiteral("VALUE"));
    const QCommandLineOption print(
        QStringLiteral("print"),
        QStringLiteral("When the program ends, print the colour shown in FORMAT: %1.")
            .arg(FormatNames(u", ")),
        QStringLiteral("FORMAT"));
    const QCommandLineOption pick(
        QStringLiteral("pick"),
        QStringLiteral("Pick a colour from the screen at once, without the window, print it as #rrggbb and "
                       "exit; Esc or a failure exits 1. The settings file is neither read nor written."));
    // "-reverse" is one unknown word, not "-r -e -v ..." that would ask for the version.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(color);
    parser.addOption(print);
    parser.addOption(pick);
    // parse(), not process(): an unknown option is no error here. An option given last without its value is
    // set with an empty one, which reads as no colour and no format.
    static_cast<void>(parser.parse(arguments));
    if (parser.isSet(help)) {
        return {CommandLineAction::ShowHelp, HelpText(parser, arguments), std::nullopt, {}};
    }
    if (parser.isSet(version)) {
        return {CommandLineAction::ShowVersion, VersionText(), std::nullopt, {}};
    }
    if (parser.isSet(pick)) {
        return {CommandLineAction::Pick, {}, std::nullopt, {}};
    }
    CommandLineRequest request;
    if (parser.isSet(color)) {
        const QString value = parser.value(color);
        request.startColor = ReadColorArgument(value.toStdString());
        if (!request.startColor) {
            return Failure(arguments,
                           QStringLiteral("--color: '%1' is not a colour (try #9aff00, "
                                          "rgb(154, 255, 0), hsl(84, 100%, 50%), oklch(90.2% 0.2523 132.45), "
                                          "orange or 10157978)")
                               .arg(Shown(value)));
        }
    }
    if (parser.isSet(print)) {
        request.printFormat = parser.value(print);
        const std::string name = request.printFormat.toStdString();
        if (std::find(kPrintFormatNames.begin(), kPrintFormatNames.end(), name) == kPrintFormatNames.end()) {
            return Failure(arguments, QStringLiteral("--print: '%1' is no format (one of %2)")
                                          .arg(Shown(request.printFormat), FormatNames(u", ")));
        }
    }
    return request;
}

QStringList ArgumentsOf(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc && argv[i] != nullptr; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

} // namespace ambrel
