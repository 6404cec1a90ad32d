#include "app/CommandLine.h"
#include "app/Identity.h"
#include "app/PickCommand.h"
#include "colour/ColorTemplate.h"
#include "platform/desktop/ClipboardServer.h"
#include "platform/desktop/DisplayCheck.h"
#include "platform/desktop/QtPluginFolders.h"
#include "platform/desktop/QtStartGuard.h"
#include "platform/desktop/Translations.h"
#include "platform/drawing/EchoedText.h"
#include "platform/drawing/Resources.h"
#include "window/Form1.h"
#include "window/SettingsGuard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace {

// What the command line answers before any window, and without a display, in the user's language: the
// catalogues need an application object, made for the answer alone.
int AnswerWithoutWindow(int argc, char* argv[], const std::function<int()>& answer) {
    char fallbackName[] = "ostrel";
    std::array<char*, 2> coreArguments = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
    int coreArgumentCount = 1;
    QCoreApplication core(coreArgumentCount, coreArguments.data());
    ambrel::InstallTranslations(core, ambrel::TextReader::CommandLine);
    return answer();
}

} // namespace

int main(int argc, char* argv[]) {
    ambrel::SetApplicationIdentity();
    const ambrel::CommandLineRequest request = ambrel::ParseCommandLine(ambrel::ArgumentsOf(argc, argv));
    if (request.action == ambrel::CommandLineAction::Fail ||
        request.action == ambrel::CommandLineAction::Misuse ||
        request.action == ambrel::CommandLineAction::ShowHelp ||
        request.action == ambrel::CommandLineAction::ShowVersion ||
        request.action == ambrel::CommandLineAction::PrintContrast) {
        // Before any window: a value that does not read, or an option mistyped, never starts the program.
        // What the command line answers is read again once the texts can be translated.
        return AnswerWithoutWindow(argc, argv, [argc, argv] {
            const ambrel::CommandLineRequest answer =
                ambrel::ParseCommandLine(ambrel::ArgumentsOf(argc, argv));
            const bool failed = answer.action == ambrel::CommandLineAction::Fail ||
                                answer.action == ambrel::CommandLineAction::Misuse;
            std::fputs(answer.text.toLocal8Bit().constData(), failed ? stderr : stdout);
            return answer.action == ambrel::CommandLineAction::Misuse ? 2 : failed ? 1 : 0;
        });
    }

    // Without a display Qt would abort with a core dump: one line and status 1 instead, as X programs do.
    if (const std::optional<ambrel::DisplayTried> problem = ambrel::DisplayProblem()) {
        return AnswerWithoutWindow(argc, argv, [&problem] {
            // The display's name comes from the environment: shown as it is, never as line breaks or turns.
            const QString line =
                QStringLiteral("ostrel: %1\n").arg(ambrel::EchoedText(ambrel::DisplayProblemText(*problem)));
            std::fputs(line.toLocal8Bit().constData(), stderr);
            return 1;
        });
    }

    // Qt gets the program's name alone: its own options (-style, -reverse, -platform...) were refused above,
    // and -session is accepted there only to be ignored.
    char fallbackName[] = "ostrel";
    std::array<char*, 2> qtArguments = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
    int qtArgumentCount = 1;
    // The display may still be lost before Qt is connected to it (a server that restarts): one line and
    // status 1 then too.
    ambrel::QtStartGuard startGuard("ostrel");
    if (request.action == ambrel::CommandLineAction::ServeClipboard) {
        // No window and no font: the clipboard alone.
        const QGuiApplication server(qtArgumentCount, qtArguments.data());
        startGuard.Release();
        return ambrel::ServeClipboard();
    }
    QApplication app(qtArgumentCount, qtArguments.data());
    startGuard.Release();
    ambrel::KeepExecutableFolderOutOfPluginPaths();
    QApplication::setWindowIcon(ambrel::ApplicationIcon());
    // The pick's outcome is the command line's to tell.
    const bool pick = request.action == ambrel::CommandLineAction::Pick;
    ambrel::InstallTranslations(app, pick ? ambrel::TextReader::CommandLine : ambrel::TextReader::Window);
    if (pick) {
        return ambrel::PickFromCommandLine({request.printFormat, request.copy, request.remember});
    }
    ambrel::Form1 window;
    const ambrel::SettingsGuard settingsGuard(window);
    if (request.startColor) {
        // Start-up has run as always; the colour then comes in as any chosen colour does.
        window.SetColor(*request.startColor, true, true);
    }
    window.show();
    const int status = QApplication::exec();
    if (!request.printFormat.isEmpty()) {
        const std::optional<std::string> text =
            ambrel::PrintColorIn(window.State().CurrentColor, request.printFormat.toStdString());
        std::printf("%s\n", text.value_or("").c_str());
    }
    return status;
}
