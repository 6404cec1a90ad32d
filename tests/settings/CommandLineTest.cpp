/*
 * Checks how a list of arguments becomes a request: the action to take, the text to print, and the
 * colour, format and flags that go with it. Most tests are tables whose rows pass through
 * ParseCommandLine, with the row's name traced so that a failure can be found. Where the English
 * wording matters, a CatalogueScope for "en" is set up and checked before the parse, because the
 * text is already composed in the request that comes back. One test goes beyond the parser: it
 * collects the colour examples from the program's texts, the manual page and the README, and reads
 * each back through ReadColorArgument.
 */
#include "app/CommandLine.h"

#include "colour/ColorArguments.h"
#include "support/ExpectedVersion.h"
#include "tests/support/CatalogueScope.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace ambrel {
namespace {

// One row: the whole argument list, program name first, and the action it must give. The name only
// labels a failure.
struct CommandLineCase {
    const char* name;
    QStringList arguments;
    CommandLineAction action;
};

TEST(CommandLineTest, HelpAndVersionAnswerUnknownOptionsAreRefused) {
    const QString program = QStringLiteral("/usr/bin/ostrel");
    // The rows fix an order of precedence: help wins over version wherever it stands, but an
    // unknown option wins over help. An option is matched as a whole word, so "-reverse" is not
    // read as -v. The session option is accepted with its value, in both spellings, and the
    // program starts as usual. What follows "--" is no longer an option, so "--help" there does
    // not ask for help, and a list without even a program name must be bearable.
    const CommandLineCase cases[] = {
        {"no arguments", {program}, CommandLineAction::Run},
        {"--version", {program, QStringLiteral("--version")}, CommandLineAction::ShowVersion},
        {"-v", {program, QStringLiteral("-v")}, CommandLineAction::ShowVersion},
        {"--help", {program, QStringLiteral("--help")}, CommandLineAction::ShowHelp},
        {"-h", {program, QStringLiteral("-h")}, CommandLineAction::ShowHelp},
        {"help before version",
         {program, QStringLiteral("--version"), QStringLiteral("-h")},
         CommandLineAction::ShowHelp},
        {"unknown option", {program, QStringLiteral("--frobnicate")}, CommandLineAction::Misuse},
        {"unknown option, then help",
         {program, QStringLiteral("--frobnicate"), QStringLiteral("--help")},
         CommandLineAction::Misuse},
        {"a file name", {program, QStringLiteral("colours.ini")}, CommandLineAction::Run},
        {"Qt's own options",
         {program, QStringLiteral("-platform"), QStringLiteral("offscreen")},
         CommandLineAction::Misuse},
        {"a word with v in it", {program, QStringLiteral("-reverse")}, CommandLineAction::Misuse},
        {"a session restored",
         {program, QStringLiteral("-session"), QStringLiteral("10d5e8a9c1b2000170")},
         CommandLineAction::Run},
        {"a session restored, with =", {program, QStringLiteral("--session=1_2")}, CommandLineAction::Run},
        {"after --", {program, QStringLiteral("--"), QStringLiteral("--help")}, CommandLineAction::Run},
        {"nothing at all", {}, CommandLineAction::Run},
    };
    for (const CommandLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLineRequest request = ParseCommandLine(c.arguments);
        EXPECT_EQ(request.action, c.action);
        // Holds in both directions: a normal start has nothing to print, and each other action in
        // this table must bring its text.
        EXPECT_EQ(request.text.isEmpty(), c.action == CommandLineAction::Run);
    }
}

// The name and version first, then the whole string table of the version data.
TEST(CommandLineTest, VersionText) {
    const CommandLineRequest request =
        ParseCommandLine({QStringLiteral("ostrel"), QStringLiteral("--version")});
    // Compared as a whole, so a line added, dropped or moved fails here, as does a missing line
    // break at the end. Only the first line comes from the shared constant; a new version number
    // has to be written into the others by hand.
    EXPECT_EQ(request.text.toStdString(), std::string(test::kExpectedVersionLine) +
                                              "\n"
                                              "Comments: Ambrel\n"
                                              "FileVersion: 1.02.0021\n"
                                              "ProductVersion: 1.02.0021\n"
                                              "InternalName: Ostrel\n"
                                              "OriginalFilename: Ostrel.exe\n"
                                              "CompanyName: The Ambrel developers\n"
                                              "ProductName: Ambrel\n");
}

// The texts below are the English ones, the command line's language where none is set.
TEST(CommandLineTest, HelpNamesTheProgramAndItsOptions) {
    const test::CatalogueScope english(QStringLiteral("en"));
    ASSERT_TRUE(english.Loaded());
    // The program is given with its folder, and the usage line must still say plain "ostrel".
    const QString text = ParseCommandLine({QStringLiteral("/opt/x/ostrel"), QStringLiteral("--help")}).text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Usage: ostrel [options]\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("-h, --help"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("-v, --version"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("--color <VALUE>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("--print <FORMAT>"))) << text.toStdString();
    // The space after the name keeps a longer option that begins the same way from satisfying
    // this.
    EXPECT_TRUE(text.contains(QStringLiteral("--pick "))) << text.toStdString();
    // Every format name is listed, however the help text wraps its lines.
    const QString flowing = text.simplified();
    // simplified() turns each run of spaces and line breaks into one space. The semicolon is part
    // of the search and marks the end of the list, so a format added after lch fails until it is
    // entered here.
    EXPECT_TRUE(flowing.contains(
        QStringLiteral("dec, hex, hex-bgr, oct, rgb, bin, css, css-rgb, hsl, oklch, oklab, lab, lch;")))
        << text.toStdString();
}

// One row: the options without the program name, which the loop puts in front. No value in
// startColor means that the request must carry none, and an empty printFormat that no format was
// asked for.
struct ColourOptionCase {
    const char* name;
    QStringList options;
    CommandLineAction action;
    // Laid out as 0x00BBGGRR, red in the lowest byte: #9aff00 is 0x0000FF9A.
    std::optional<ColorRef> startColor;
    const char* printFormat;
};

TEST(CommandLineTest, ColourAndPrintOptions) {
    const auto s = [](const char* text) { return QString::fromUtf8(text); };
    // Worked values: orange is #ffa500, so 0x0000A5FF; hsl(120 100% 25%) has green at 0.5, 127.5
    // of 255, which rounds up to 0x80; 16777216 is one more than white, 0xFFFFFF. When several
    // options meet, help and version come first, then pick, then contrast. Pick and contrast
    // disregard a bad --color, but a bad template fails even beside --pick. Contrast takes its
    // second colour from the argument that follows the first, also when the first is joined to the
    // option with "=".
    const ColourOptionCase cases[] = {
        {"a web colour", {s("--color"), s("#9aff00")}, CommandLineAction::Run, 0x0000FF9Au, ""},
        {"with =", {s("--color=orange")}, CommandLineAction::Run, 0x0000A5FFu, ""},
        {"one dash", {s("-color"), s("hsl(120 100% 25%)")}, CommandLineAction::Run, 0x00008000u, ""},
        // A plain number is the decimal format's value, six digits too.
        {"a decimal number", {s("--color"), s("255")}, CommandLineAction::Run, 0x000000FFu, ""},
        {"six decimal digits", {s("--color"), s("123456")}, CommandLineAction::Run, 123456u, ""},
        {"the last colour wins",
         {s("--color"), s("red"), s("--color"), s("blue")},
         CommandLineAction::Run,
         0x00FF0000u,
         ""},
        {"a print format", {s("--print"), s("css-rgb")}, CommandLineAction::Run, std::nullopt, "css-rgb"},
        {"both", {s("--print=hsl"), s("--color"), s("white")}, CommandLineAction::Run, 0x00FFFFFFu, "hsl"},
        {"not a colour", {s("--color"), s("nope")}, CommandLineAction::Fail, std::nullopt, ""},
        {"a number past white", {s("--color"), s("16777216")}, CommandLineAction::Fail, std::nullopt, ""},
        {"transparent", {s("--color"), s("transparent")}, CommandLineAction::Fail, std::nullopt, ""},
        {"an empty colour", {s("--color=")}, CommandLineAction::Fail, std::nullopt, ""},
        {"no colour at all", {s("--color")}, CommandLineAction::Fail, std::nullopt, ""},
        {"no format at all", {s("-print")}, CommandLineAction::Fail, std::nullopt, ""},
        {"an unknown format", {s("--print"), s("cmyk")}, CommandLineAction::Fail, std::nullopt, ""},
        {"a line break in the value", {s("--print"), s("hex\nx")}, CommandLineAction::Fail, std::nullopt, ""},
        {"a long value",
         {s("--color"), QString(500, QLatin1Char('x'))},
         CommandLineAction::Fail,
         std::nullopt,
         ""},
        {"a format in capitals", {s("--print"), s("HEX")}, CommandLineAction::Fail, std::nullopt, ""},
        {"pick", {s("--pick")}, CommandLineAction::Pick, std::nullopt, ""},
        {"pick, whatever the colour, in the format",
         {s("--color"), s("nope"), s("--pick"), s("--print=hex")},
         CommandLineAction::Pick,
         std::nullopt,
         "hex"},
        {"a template",
         {s("--print"), s("template:{r} {{x}}")},
         CommandLineAction::Run,
         std::nullopt,
         "template:{r} {{x}}"},
        {"pick in a template",
         {s("--pick"), s("--print=template:0x{hex-bgr}")},
         CommandLineAction::Pick,
         std::nullopt,
         "template:0x{hex-bgr}"},
        {"an unknown field",
         {s("--pick"), s("--print=template:{red}")},
         CommandLineAction::Fail,
         std::nullopt,
         ""},
        {"a field left open", {s("--print=template:{r")}, CommandLineAction::Fail, std::nullopt, ""},
        {"help before pick", {s("--pick"), s("--help")}, CommandLineAction::ShowHelp, std::nullopt, ""},
        {"contrast",
         {s("--contrast"), s("orange"), s("rgb(0 0 0)")},
         CommandLineAction::PrintContrast,
         std::nullopt,
         ""},
        {"contrast, whatever the colour",
         {s("--color=nope"), s("--contrast=red"), s("0")},
         CommandLineAction::PrintContrast,
         std::nullopt,
         ""},
        {"pick before contrast",
         {s("--contrast=red"), s("0"), s("--pick")},
         CommandLineAction::Pick,
         std::nullopt,
         ""},
        {"contrast without a background",
         {s("--contrast"), s("red")},
         CommandLineAction::Fail,
         std::nullopt,
         ""},
        {"contrast on no colour",
         {s("--contrast"), s("red"), s("nope")},
         CommandLineAction::Fail,
         std::nullopt,
         ""},
        {"contrast of no colour",
         {s("--contrast"), s("nope"), s("red")},
         CommandLineAction::Fail,
         std::nullopt,
         ""},
        // Help and version answer first, whatever else is wrong.
        {"help first", {s("--color"), s("nope"), s("--help")}, CommandLineAction::ShowHelp, std::nullopt, ""},
        {"version first", {s("--print"), s("x"), s("-v")}, CommandLineAction::ShowVersion, std::nullopt, ""},
    };
    for (const ColourOptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLineRequest request = ParseCommandLine(QStringList{s("/usr/bin/ostrel")} + c.options);
        EXPECT_EQ(request.action, c.action);
        // Compared for each action, so the rows for pick, contrast and failures also check that no
        // start colour is left in the request.
        EXPECT_EQ(request.startColor, c.startColor);
        // The format counts only where the program goes on to use it; in the other rows the empty
        // printFormat is a filler and is not compared.
        if (c.action == CommandLineAction::Run || c.action == CommandLineAction::Pick) {
            EXPECT_EQ(request.printFormat, s(c.printFormat));
        }
        if (c.action == CommandLineAction::Fail) {
            // One line, naming the program and the option.
            EXPECT_TRUE(request.text.startsWith(s("ostrel: -"))) << request.text.toStdString();
            EXPECT_TRUE(request.text.endsWith(QLatin1Char('\n')));
            // Together with the check above, this means that the only line break is the last
            // character. The row with "hex\nx" would break it if the value were echoed raw.
            EXPECT_EQ(request.text.count(QLatin1Char('\n')), 1);
        }
    }
    // Set up only now: the loop above looks at nothing that depends on the language, while the
    // texts below are compared word for word.
    const test::CatalogueScope english(QStringLiteral("en"));
    ASSERT_TRUE(english.Loaded());
    // What could break or turn the line is shown escaped, whatever option echoes it.
    for (const char* option : {"--color", "--print"}) {
        // A right-to-left override, a line separator, a right-to-left mark, a tab, the control
        // character U+0085 as its two UTF-8 bytes, and DEL. The literal is split before the "e"
        // because a \x escape takes as many hexadecimal digits as follow, and would read \x85e as
        // one number.
        const QString text = ParseCommandLine({s("ostrel"), s(option),
                                               s("a\u202Eb\u2028c\u200Fd\td\xC2\x85"
                                                 "e\x7F")})
                                 .text;
        EXPECT_TRUE(text.contains(s("'a\\u202Eb\\u2028c\\u200Fd\\u0009d\\u0085e\\u007F'")))
            << text.toStdString();
    }
    EXPECT_EQ(ParseCommandLine({s("ostrel"), s("--print"), s("template:{red}")}).text,
              s("ostrel: --print: no field '{red}' (fields: r, g, b, h, s, l and the format names)\n"));
    EXPECT_EQ(
        ParseCommandLine({s("ostrel"), s("--color"), s("nope")}).text,
        s("ostrel: --color: 'nope' is not a colour (try #9aff00, rgb(154, 255, 0), hsl(83.8, 100%, 50%), "
          "oklch(90.2% 0.2523 132.45), orange or 65434)\n"));
    // Grey #767676 on white gives 1.05 / 0.231 = 4.54. That passes the limits of 3 (large text at
    // AA, non-text) and 4.5 (normal text at AA, large text at AAA) and misses only the 7 for
    // normal text at AAA. The value lies just above 4.5, so a small error in the luminance would
    // turn two of the lines.
    EXPECT_EQ(
        ParseCommandLine({s("ostrel"), s("--contrast"), s("#767676"), s("white")}).text,
        s("ratio 4.54\nAA normal pass\nAA large pass\nAAA normal fail\nAAA large pass\nnon-text pass\n"));
    // Five digits are no hexadecimal notation. The message must name the background, which is at
    // fault, and not the first colour, which reads well.
    EXPECT_EQ(ParseCommandLine({s("ostrel"), s("--contrast"), s("red"), s("#12345")}).text,
              s("ostrel: --contrast: '#12345' is not a colour (try #9aff00, rgb(154, 255, 0), hsl(83.8, "
                "100%, 50%), "
                "oklch(90.2% 0.2523 132.45), orange or 65434)\n"));
}

TEST(CommandLineTest, AnUnknownOptionIsNamedAsTyped) {
    const test::CatalogueScope english(QStringLiteral("en"));
    ASSERT_TRUE(english.Loaded());
    const auto s = [](const char* text) { return QString::fromUtf8(text); };
    // The name keeps the one or two dashes it was typed with and loses a value joined by "=", so
    // "-colour=red" is reported as '-colour'. Known options before or after it do not hide it, and
    // a line break within the name is escaped, which keeps the message on one line.
    const struct {
        QStringList arguments;
        const char* text;
    } cases[] = {
        {{s("/usr/bin/ostrel"), s("--colour"), s("red"), s("--print"), s("css")},
         "ostrel: unknown option '--colour' (see 'ostrel --help')\n"},
        {{s("ostrel"), s("--color=red"), s("-colour=red")},
         "ostrel: unknown option '-colour' (see 'ostrel --help')\n"},
        {{s("ostrel"), s("-x")}, "ostrel: unknown option '-x' (see 'ostrel --help')\n"},
        {{s("ostrel"), s("--pick"), s("--bogus\nline")},
         "ostrel: unknown option '--bogus\\u000Aline' (see 'ostrel --help')\n"},
    };
    for (const auto& c : cases) {
        const CommandLineRequest request = ParseCommandLine(c.arguments);
        EXPECT_EQ(request.action, CommandLineAction::Misuse);
        EXPECT_EQ(request.text, s(c.text));
    }
}

// The colour examples of a text: hexadecimal notations, calls with numbers in them, and plain numbers of
// four digits or more. Forms such as "#rrggbb" and "rgb()" name no colour and are not examples.
QStringList ColourExamplesIn(const QString& text) {
    // A call is matched from its name to its closing bracket and the search goes on after it, so
    // the 2523 in "oklch(90.2% 0.2523 132.45)" is not found again as a plain number. The digit
    // required between the brackets leaves out "rgb()", and the four-digit minimum leaves out
    // small numbers such as 255 in running text.
    static const QRegularExpression example(QStringLiteral(
        R"((#[0-9A-Fa-f]+\b|\b(?:rgba?|hsla?|hwb|lab|lch|oklab|oklch|color)\([^()]*\d[^()]*\)|\b\d{4,}\b))"));
    QStringList found;
    for (const QRegularExpressionMatch& match : example.globalMatch(text)) {
        found.append(match.captured(1));
    }
    return found;
}

// Reads from the source tree the test was built from, so that tree must still be in place when the
// test runs. A file that does not open fails the test and gives an empty text.
QString SourceFile(const char* path) {
    QFile file(QStringLiteral(AMBREL_SOURCE_DIR "/") + QLatin1String(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// The spans of a text that a pattern's first group picks, one a line: the code of Markdown, the bold of a
// manual page. What a document says around its examples (a range, say) is no example.
QString Spans(const QString& text, const QString& pattern) {
    // Joined by line breaks and not end to end, since two neighbouring spans could otherwise run
    // together into an example that neither of them holds.
    QStringList spans;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text)) {
        spans.append(match.captured(1));
    }
    return spans.join(QLatin1Char('\n'));
}

// The text between two marks, the second searched after the first.
QString Between(const QString& text, const QString& from, const QString& to) {
    // The result begins with the first mark itself and ends before the second. Without a second
    // mark it runs to the end of the text; a missing first mark is reported as a failure.
    const qsizetype start = text.indexOf(from);
    EXPECT_GE(start, 0) << from.toStdString();
    const qsizetype end = text.indexOf(to, start + from.size());
    return text.mid(start, end < 0 ? -1 : end - start);
}

// Every --color example of the failure's line, --help, the manual page and the README names the one colour
// #9aff00, so a person who tries any of them sees what the others promise.
TEST(CommandLineTest, EveryColourExampleReadsBackAsTheSameColour) {
    const auto s = [](const char* text) { return QString::fromUtf8(text); };
    const QString manual = SourceFile("packaging/ostrel.1.in");
    const QString readme = SourceFile("README.md");
    // Each text is cut down to the part about colour values before examples are sought, so that
    // numbers elsewhere in the document do not count. The checks at the end pick rows 0 and 2 by
    // position: a row inserted before them changes what they test.
    const struct {
        const char* where;
        QString text;
    } places[] = {
        {"the failure", ParseCommandLine({s("ostrel"), s("--color"), s("nope")}).text},
        {"--help", Between(ParseCommandLine({s("ostrel"), s("--help")}).text, s("--color"), s("--print"))},
        // A manual page writes a minus sign as "\-"; its reader sees "-".
        {"the manual page", Spans(Between(manual, s(".BI \\-\\-color"), s(".TP")), s(R"(\\fB(.*?)\\fP)"))
                                .replace(s("\\-"), s("-"))},
        {"the README's options",
         Spans(Between(readme, s("`--color VALUE`"), s("`--print FORMAT`")), s("`(.*?)`"))},
        {"the README's paste", Spans(Between(readme, s("or a drop takes"), s("\n\n")), s("`(.*?)`"))},
    };
    // Red 154, green 255, blue 0: 255 * 256 + 154 = 65434, the decimal form of the same colour.
    constexpr ColorRef kNamed = 0x0000FF9Au;
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        const QStringList examples = ColourExamplesIn(place.text);
        // Without this a changed heading or mark could leave no examples at all, and the loop
        // below would pass without checking anything.
        EXPECT_GE(examples.size(), 2) << place.text.toStdString();
        for (const QString& example : examples) {
            // The notations must agree after rounding to bytes: hsl(83.8, 100%, 50%) has red at
            // 0.6033 * 255 = 153.85, which becomes 154, or 0x9A. An example rounded more coarsely
            // could miss by one and fail here.
            EXPECT_EQ(ReadColorArgument(example.toStdString()), kNamed) << example.toStdString();
        }
    }
    // The decimal example is the Dec format's value: red in the lowest byte.
    EXPECT_TRUE(ColourExamplesIn(places[0].text).contains(s("65434")));
    // The count of two above would not notice if the decimal example were dropped, so it is asked
    // for by name.
    EXPECT_TRUE(ColourExamplesIn(places[2].text).contains(s("65434")));
}

TEST(CommandLineTest, CopyAndRememberGoWithThePick) {
    const auto parse = [](QStringList options) {
        return ParseCommandLine(QStringList{QStringLiteral("ostrel")} + options);
    };
    // Neither flag may follow from --pick alone.
    const CommandLineRequest plain = parse({QStringLiteral("--pick")});
    EXPECT_FALSE(plain.copy);
    EXPECT_FALSE(plain.remember);
    // The flags stand on either side of --pick, to show that their order does not matter.
    const CommandLineRequest both =
        parse({QStringLiteral("--remember"), QStringLiteral("--pick"), QStringLiteral("--copy")});
    EXPECT_EQ(both.action, CommandLineAction::Pick);
    EXPECT_TRUE(both.copy);
    EXPECT_TRUE(both.remember);
    // The clipboard's own server, which --help does not list.
    EXPECT_EQ(parse({QStringLiteral("--serve-clipboard")}).action, CommandLineAction::ServeClipboard);
    // Searches the whole help text for the bare letters, so a word such as "preserve" in it would
    // fail this too.
    EXPECT_FALSE(parse({QStringLiteral("--help")}).text.contains(QLatin1String("serve")));
}

TEST(CommandLineTest, ArgumentsAsGiven) {
    const char* argv[] = {"ostrel", "--help", "caf\xc3\xa9", nullptr};
    // The program name stays in front, where ParseCommandLine expects it, and the two bytes C3 A9
    // become the one character é. The count decides how many entries are taken: with 0 the list is
    // empty although argv holds three.
    EXPECT_EQ(ArgumentsOf(3, argv), (QStringList{QStringLiteral("ostrel"), QStringLiteral("--help"),
                                                 QString::fromUtf8("caf\xc3\xa9")}));
    EXPECT_EQ(ArgumentsOf(0, argv), QStringList());
}

} // namespace
} // namespace ambrel
