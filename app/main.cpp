#include "app/CommandLine.h"
#include "app/Identity.h"
#include "platform/Resources.h"
#include "window/Form1.h"

#include <QApplication>
#include <array>
#include <cstdio>

int main(int argc, char* argv[]) {
    ambrel::SetApplicationIdentity();
    const ambrel::CommandLineRequest request = ambrel::ParseCommandLine(ambrel::ArgumentsOf(argc, argv));
    if (request.action != ambrel::CommandLineAction::Run) {
        std::fputs(request.text.toLocal8Bit().constData(), stdout);
        return 0;
    }

    // Qt's own options (-style, -reverse, -platform...) are not handed on: no argument changes what the
    // program does.
    char fallbackName[] = "ostrel";
    std::array<char*, 2> qtArguments = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
    int qtArgumentCount = 1;
    QApplication app(qtArgumentCount, qtArguments.data());
    QApplication::setWindowIcon(ambrel::ApplicationIcon());
    ambrel::Form1 window;
    window.show();
    return QApplication::exec();
}
