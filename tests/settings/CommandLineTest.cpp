#include "app/CommandLine.h"

#include "support/ExpectedVersion.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace ambrel {
namespace {

struct CommandLineCase {
    const char* name;
    QStringList arguments;
    CommandLineAction action;
};

TEST(CommandLineTest, HelpAndVersionAnswerAndOtherArgumentsAreIgnored) {
    const QString program = QStringLiteral("/usr/bin/ostrel");
    const CommandLineCase cases[] = {
        {"no arguments", {program}, CommandLineAction::Run},
        {"--version", {program, QStringLiteral("--version")}, CommandLineAction::ShowVersion},
        {"-v", {program, QStringLiteral("-v")}, CommandLineAction::ShowVersion},
        {"--help", {program, QStringLiteral("--help")}, CommandLineAction::ShowHelp},
        {"-h", {program, QStringLiteral("-h")}, CommandLineAction::ShowHelp},
        {"help before version",
         {program, QStringLiteral("--version"), QStringLiteral("-h")},
         CommandLineAction::ShowHelp},
        {"unknown option", {program, QStringLiteral("--frobnicate")}, CommandLineAction::Run},
        {"unknown option, then help",
         {program, QStringLiteral("--frobnicate"), QStringLiteral("--help")},
         CommandLineAction::ShowHelp},
        {"a file name", {program, QStringLiteral("colours.ini")}, CommandLineAction::Run},
        {"Qt's own options",
         {program, QStringLiteral("-platform"), QStringLiteral("offscreen")},
         CommandLineAction::Run},
        {"a word with v in it", {program, QStringLiteral("-reverse")}, CommandLineAction::Run},
        {"after --", {program, QStringLiteral("--"), QStringLiteral("--help")}, CommandLineAction::Run},
        {"nothing at all", {}, CommandLineAction::Run},
    };
    for (const CommandLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLineRequest request = ParseCommandLine(c.arguments);
        EXPECT_EQ(request.action, c.action);
        EXPECT_EQ(request.text.isEmpty(), c.action == CommandLineAction::Run);
    }
}

// The name and version first, then the whole string table of the version data.
TEST(CommandLineTest, VersionText) {
    const CommandLineRequest request =
        ParseCommandLine({QStringLiteral("ostrel"), QStringLiteral("--version")});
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

TEST(CommandLineTest, HelpNamesTheProgramAndItsOptions) {
    const QString text = ParseCommandLine({QStringLiteral("/opt/x/ostrel"), QStringLiteral("--help")}).text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Usage: ostrel [options]\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("-h, --help"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("-v, --version"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("--color <VALUE>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("--print <FORMAT>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("--pick "))) << text.toStdString();
    // Every format name is listed, however the help text wraps its lines.
    const QString flowing = text.simplified();
    EXPECT_TRUE(flowing.contains(
        QStringLiteral("dec, hex, hex-bgr, oct, rgb, bin, css, css-rgb, hsl, oklch, oklab, lab, lch.")))
        << text.toStdString();
}

struct ColourOptionCase {
    const char* name;
    QStringList options;
    CommandLineAction action;
    std::optional<ColorRef> startColor;
    const char* printFormat;
};

TEST(CommandLineTest, ColourAndPrintOptions) {
    const auto s = [](const char* text) { return QString::fromUtf8(text); };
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
        {"pick, whatever the colour and format",
         {s("--color"), s("nope"), s("--pick"), s("--print=hex")},
         CommandLineAction::Pick,
         std::nullopt,
         ""},
        {"help before pick", {s("--pick"), s("--help")}, CommandLineAction::ShowHelp, std::nullopt, ""},
        // Help and version answer first, whatever else is wrong.
        {"help first", {s("--color"), s("nope"), s("--help")}, CommandLineAction::ShowHelp, std::nullopt, ""},
        {"version first", {s("--print"), s("x"), s("-v")}, CommandLineAction::ShowVersion, std::nullopt, ""},
    };
    for (const ColourOptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLineRequest request = ParseCommandLine(QStringList{s("/usr/bin/ostrel")} + c.options);
        EXPECT_EQ(request.action, c.action);
        EXPECT_EQ(request.startColor, c.startColor);
        if (c.action == CommandLineAction::Run) {
            EXPECT_EQ(request.printFormat, s(c.printFormat));
        }
        if (c.action == CommandLineAction::Fail) {
            // One line, naming the program and the option.
            EXPECT_TRUE(request.text.startsWith(s("ostrel: -"))) << request.text.toStdString();
            EXPECT_TRUE(request.text.endsWith(QLatin1Char('\n')));
            EXPECT_EQ(request.text.count(QLatin1Char('\n')), 1);
        }
    }
    EXPECT_EQ(ParseCommandLine({s("ostrel"), s("--color"), s("nope")}).text,
              s("ostrel: --color: 'nope' is not a colour (try #9aff00, rgb(154, 255, 0), hsl(84, 100%, 50%), "
                "oklch(90.2% 0.2523 132.45), orange or 10157978)\n"));
}

TEST(CommandLineTest, ArgumentsAsGiven) {
    const char* argv[] = {"ostrel", "--help", "caf\xc3\xa9", nullptr};
    EXPECT_EQ(ArgumentsOf(3, argv), (QStringList{QStringLiteral("ostrel"), QStringLiteral("--help"),
                                                 QString::fromUtf8("caf\xc3\xa9")}));
    EXPECT_EQ(ArgumentsOf(0, argv), QStringList());
}

} // namespace
} // namespace ambrel
