#include "app/CommandLine.h"

#include "support/ExpectedVersion.h"

#include <gtest/gtest.h>

namespace ambrel {
namespace {

struct CommandLineCase {
    const char* name;
    QStringList arguments;
    CommandLineAction action;
};

TEST(CommandLineTest, OnlyHelpAndVersionDoAnything) {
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

TEST(CommandLineTest, VersionText) {
    const CommandLineRequest request =
        ParseCommandLine({QStringLiteral("ostrel"), QStringLiteral("--version")});
    EXPECT_EQ(request.text, QString::fromUtf8(test::kExpectedVersionLine) + QLatin1Char('\n'));
}

TEST(CommandLineTest, HelpNamesTheProgramAndItsOptions) {
    const QString text = ParseCommandLine({QStringLiteral("/opt/x/ostrel"), QStringLiteral("--help")}).text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Usage: ostrel [options]\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("-h, --help"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("-v, --version"))) << text.toStdString();
}

TEST(CommandLineTest, ArgumentsAsGiven) {
    const char* argv[] = {"ostrel", "--help", "caf\xc3\xa9", nullptr};
    EXPECT_EQ(ArgumentsOf(3, argv), (QStringList{QStringLiteral("ostrel"), QStringLiteral("--help"),
                                                 QString::fromUtf8("caf\xc3\xa9")}));
    EXPECT_EQ(ArgumentsOf(0, argv), QStringList());
}

} // namespace
} // namespace ambrel
