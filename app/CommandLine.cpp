#include "app/CommandLine.h"

#include "colour/ColorArguments.h"
#include "colour/ColorTemplate.h"
#include "colour/Contrast.h"
#include "platform/desktop/ClipboardServer.h"
#include "platform/drawing/EchoedText.h"
#include "resources/Version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace ambrel {

namespace {

QString ProgramName(const QStringList& arguments) {
    return QFileInfo(arguments.first()).fileName();
}

// The parser names the program from a running application object, and there is none yet while the arguments
// are read: the usage line is written here.
QString HelpText(const QCommandLineParser& parser, const QStringList& arguments) {
    QString text = parser.helpText();
    const qsizetype firstBreak = text.indexOf(QLatin1Char('\n'));
    text.remove(0, firstBreak < 0 ? text.size() : firstBreak);
    return QCoreApplication::translate("CommandLine", "Использование: %1 [параметры]")
               .arg(ProgramName(arguments)) +
           text;
}

QString FormatNames(QStringView separator) {
    QStringList names;
    for (const std::string_view name : kPrintFormatNames) {
        names.append(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
    return names.join(separator);
}

// One colour in the notations --color reads: the same colour each time, so that each example can be checked
// against the others. The decimal number is the Dec format's value, red in the lowest byte.
QString ColorExamples() {
    return QCoreApplication::translate("CommandLine", "%1 или %2", "the last of a list of examples")
        .arg(QStringLiteral(
                 "#9aff00, rgb(154, 255, 0), hsl(83.8, 100%, 50%), oklch(90.2% 0.2523 132.45), orange"),
             QStringLiteral("65434"));
}

// A value as the failure's one line shows it: a long value is cut.
QString Shown(const QString& value, qsizetype longest = 60) {
    const QString shown = EchoedText(QStringView(value).left(longest));
    return value.size() > longest ? shown + QStringLiteral("...") : shown;
}

CommandLineRequest Failure(const QStringList& arguments, const QString& message,
                           CommandLineAction action = CommandLineAction::Fail) {
    return {action, QStringLiteral("%1: %2\n").arg(ProgramName(arguments), message), std::nullopt, {}};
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

// The argument that named an unknown option, as it was typed ("-colour", "--colour=red" gives "--colour").
QString AsGiven(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--")) {
            break;
        }
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        qsizetype dashes = 0;
        while (dashes < option.size() && dashes < 2 && option[dashes] == QLatin1Char('-')) {
            ++dashes;
        }
        if (dashes > 0 && option.mid(dashes) == name) {
            return option;
        }
    }
    return QStringLiteral("--") + name;
}

// The command line as given, and the arguments among it that are no options (in their order).
struct GivenArguments {
    const QStringList& all;
    const QStringList& positional;
};

// What an option given on the command line does to the request: value is its value (empty for a flag, and
// for an option given last without its value).
using ApplyOption = void (*)(const QString& value, const GivenArguments& given, CommandLineRequest& request);

struct OptionRow {
    QCommandLineOption option;
    ApplyOption apply;
};

CommandLineRequest NotAColour(const QStringList& arguments, const QString& option, const QString& value) {
    return Failure(arguments, QCoreApplication::translate("CommandLine", "%1: «%2» — не цвет (например, %3)")
                                  .arg(option, Shown(value), ColorExamples()));
}

void ApplyColor(const QString& value, const GivenArguments& given, CommandLineRequest& request) {
    // A pick starts with no colour of its own.
    if (request.action == CommandLineAction::Pick) {
        return;
    }
    request.startColor = ReadColorArgument(value.toStdString());
    if (!request.startColor) {
        request = NotAColour(given.all, QStringLiteral("--color"), value);
    }
}

// What is wrong with a template, in a sentence of the user's language.
QString TemplateProblemText(const TemplateProblem& problem) {
    switch (problem.kind) {
    case TemplateProblem::Kind::StrayClosingBrace:
        return QCoreApplication::translate("CommandLine",
                                           "«}» не закрывает никакое поле (скобка пишется как «}}»)");
    case TemplateProblem::Kind::UnclosedField:
        return QCoreApplication::translate("CommandLine",
                                           "«{» открывает незакрытое поле (скобка пишется как «{{»)");
    case TemplateProblem::Kind::UnknownField:
    case TemplateProblem::Kind::NoFormat:
        break;
    }
    return QCoreApplication::translate("CommandLine",
                                       "нет поля «{%1}» (поля: r, g, b, h, s, l и имена форматов)")
        .arg(Shown(QString::fromStdString(problem.field), 160));
}

void ApplyPrint(const QString& value, const GivenArguments& given, CommandLineRequest& request) {
    if (const std::optional<TemplateProblem> problem = PrintFormatProblem(value.toStdString())) {
        request = problem->kind != TemplateProblem::Kind::NoFormat
                      ? Failure(given.all, QStringLiteral("--print: %1").arg(TemplateProblemText(*problem)))
                      : Failure(given.all, QCoreApplication::translate(
                                               "CommandLine",
                                               "--print: «%1» — не формат (один из: %2 или template:TEXT)")
                                               .arg(Shown(value), FormatNames(u", ")));
        return;
    }
    request.printFormat = value;
}

// The text colour is the option's value, the background the first argument that is no option.
void ApplyContrast(const QString& value, const GivenArguments& given, CommandLineRequest& request) {
    // A pick given as well wins: it comes first.
    if (request.action == CommandLineAction::Pick) {
        return;
    }
    const QString option = QStringLiteral("--contrast");
    if (given.positional.isEmpty()) {
        request =
            Failure(given.all,
                    option + QCoreApplication::translate("CommandLine", ": нужны два цвета, текста и фона"));
        return;
    }
    const std::optional<ColorRef> text = ReadColorArgument(value.toStdString());
    const std::optional<ColorRef> background = ReadColorArgument(given.positional.first().toStdString());
    if (!text || !background) {
        request = NotAColour(given.all, option, text ? given.positional.first() : value);
        return;
    }
    request = {CommandLineAction::PrintContrast,
               QString::fromStdString(ContrastReport(*text, *background)),
               std::nullopt,
               {}};
}

QCommandLineOption Hidden(QCommandLineOption option) {
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// Every option the program takes, in the order of --help. The first given row that answers by itself (help,
// version, contrast) or fails ends the reading, so the order is also which one wins when several are given.
// A pick reads on: --copy, --remember and --print shape it, --contrast and --color do nothing then.
std::vector<OptionRow> OptionTable() {
    const QString valueName = QCoreApplication::translate("CommandLine", "ЗНАЧЕНИЕ");
    return {
        {QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("CommandLine", "Показать эту справку и выйти.")),
         [](const QString&, const GivenArguments&, CommandLineRequest& request) {
             request.action = CommandLineAction::ShowHelp;
         }},
        {QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                            QCoreApplication::translate("CommandLine", "Показать версию и выйти.")),
         [](const QString&, const GivenArguments&, CommandLineRequest& request) {
             request = {CommandLineAction::ShowVersion, VersionText(), std::nullopt, {}};
         }},
        {QCommandLineOption(QStringLiteral("pick"),
                            QCoreApplication::translate(
                                "CommandLine",
                                "Сразу взять цвет с экрана, без окна, вывести его как #rrggbb (или в "
                                "формате --print) и выйти; при Esc или сбое код выхода 1. Файл "
                                "настроек не читается и не пишется, история тоже, если не задан "
                                "--remember.")),
         [](const QString&, const GivenArguments&, CommandLineRequest& request) {
             request.action = CommandLineAction::Pick;
         }},
        {QCommandLineOption(QStringLiteral("copy"),
                            QCoreApplication::translate(
                                "CommandLine", "С --pick: положить выведенный текст и в буфер обмена; "
                                               "он остаётся там и после выхода из программы, пока "
                                               "буфер обмена не займёт другая программа.")),
         [](const QString&, const GivenArguments&, CommandLineRequest& request) { request.copy = true; }},
        {QCommandLineOption(
             QStringLiteral("remember"),
             QCoreApplication::translate("CommandLine", "С --pick: добавить взятый цвет в историю.")),
         [](const QString&, const GivenArguments&, CommandLineRequest& request) { request.remember = true; }},
        {QCommandLineOption(QStringLiteral("contrast"),
                            QCoreApplication::translate(
                                "CommandLine", "Вывести контраст WCAG цвета текста ТЕКСТ на фоне ФОН (любые "
                                               "цвета, которые принимает --color): отношение и пять "
                                               "оценок, по одной в строке, и выйти."),
                            QCoreApplication::translate("CommandLine", "ТЕКСТ> <ФОН")),
         ApplyContrast},
        {QCommandLineOption(
             QStringLiteral("color"),
             QCoreApplication::translate("CommandLine",
                                         "Начать с этого цвета вместо сохранённого: веб-цвет (%1, "
                                         "имя цвета CSS) или число десятичного формата, красный в "
                                         "младшем байте; например, %2.")
                 .arg(QStringLiteral("#rrggbb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), "
                                     "color()"),
                      ColorExamples()),
             valueName),
         ApplyColor},
        {QCommandLineOption(
             QStringLiteral("print"),
             QCoreApplication::translate("CommandLine",
                                         "При выходе из программы вывести показанный цвет в ФОРМАТЕ: %1; "
                                         "или «template:TEXT», где {r}, {g}, {b}, {h}, {s}, {l} и {FORMAT} "
                                         "означают части и записи цвета, а {{ и }} — фигурные скобки. "
                                         "С --pick — взятый цвет.")
                 .arg(FormatNames(u", ")),
             QCoreApplication::translate("CommandLine", "ФОРМАТ")),
         ApplyPrint},
        // A session manager that restores the session starts the program again with the id it was given.
        {Hidden(QCommandLineOption(QStringLiteral("session"), QString(), QStringLiteral("ID"))),
         [](const QString&, const GivenArguments&, CommandLineRequest&) {}},
        // The clipboard's own server, which --copy starts.
        {Hidden(QCommandLineOption(QString::fromLatin1(kServeClipboardOption))),
         [](const QString&, const GivenArguments&, CommandLineRequest& request) {
             request.action = CommandLineAction::ServeClipboard;
         }},
    };
}

} // namespace

CommandLineRequest ParseCommandLine(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        return {};
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Ambrel, пипетка цвета: смешайте цвет и скопируйте его как текст."));
    // "-reverse" is one unknown word, not "-r -e -v ..." that would ask for the version.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const std::vector<OptionRow> table = OptionTable();
    for (const OptionRow& row : table) {
        parser.addOption(row.option);
    }
    // parse(), not process(): the failure is ours to word. An option given last without its value is set with
    // an empty one, which reads as no colour and no format.
    static_cast<void>(parser.parse(arguments));
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
        return Failure(
            arguments,
            QCoreApplication::translate("CommandLine", "неизвестный параметр «%1» (см. «%2 --help»)")
                .arg(Shown(AsGiven(arguments, unknown.first())), ProgramName(arguments)),
            CommandLineAction::Misuse);
    }
    const QStringList positional = parser.positionalArguments();
    const GivenArguments given{arguments, positional};
    CommandLineRequest request;
    for (const OptionRow& row : table) {
        if (request.action != CommandLineAction::Run && request.action != CommandLineAction::Pick) {
            break;
        }
        if (parser.isSet(row.option)) {
            row.apply(row.option.valueName().isEmpty() ? QString() : parser.value(row.option), given,
                      request);
        }
    }
    if (request.action == CommandLineAction::ShowHelp) {
        request.text = HelpText(parser, arguments);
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
