#include "app/CommandLine.h"

#include "colour/ColorArguments.h"
#include "resources/Version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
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
    return QCoreApplication::translate("CommandLine", "Использование: %1 [параметры]").arg(program) + text;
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
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Ambrel, пипетка цвета: смешайте цвет и скопируйте его как текст."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Показать эту справку и выйти."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Показать версию и выйти."));
    const QCommandLineOption color(
        QStringLiteral("color"),
        QCoreApplication::translate(
            "CommandLine",
            "Начать с этого цвета вместо сохранённого: #rrggbb, rgb(), hsl(), hwb(), имя цвета CSS "
            "или десятичное число."),
        QCoreApplication::translate("CommandLine", "ЗНАЧЕНИЕ"));
    const QCommandLineOption print(
        QStringLiteral("print"),
        QCoreApplication::translate("CommandLine",
                                    "При выходе из программы вывести показанный цвет в ФОРМАТЕ: %1.")
            .arg(FormatNames(u", ")),
        QCoreApplication::translate("CommandLine", "ФОРМАТ"));
    const QCommandLineOption pick(
        QStringLiteral("pick"),
        QCoreApplication::translate(
            "CommandLine",
            "Сразу взять цвет с экрана, без окна, вывести его как #rrggbb и выйти; при Esc или сбое "
            "код выхода 1. Файл настроек не читается и не пишется."));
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
                           QCoreApplication::translate(
                               "CommandLine", "--color: «%1» — не цвет (например, #9aff00, rgb(154, 255, 0), "
                                              "hsl(84, 100%, 50%), orange или 10157978)")
                               .arg(Shown(value)));
        }
    }
    if (parser.isSet(print)) {
        request.printFormat = parser.value(print);
        const std::string name = request.printFormat.toStdString();
        if (std::find(kPrintFormatNames.begin(), kPrintFormatNames.end(), name) == kPrintFormatNames.end()) {
            return Failure(arguments, QCoreApplication::translate("CommandLine",
                                                                  "--print: «%1» — не формат (один из: %2)")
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
