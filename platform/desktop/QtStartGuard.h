#pragma once

#include <QString>
#include <QtGlobal>
#include <mutex>
#include <string>
#include <vector>

namespace ambrel {

// Lives around the creation of the application object, after DisplayProblem() found a display. Should Qt give
// up on it all the same (the display went away in between, its platform plug-in cannot start), Qt's fatal
// message would abort the program with a core dump: while a guard lives, that message ends the program with
// one line on standard error ("<program>: cannot open a display: <Qt's reason>") and status 1 instead. Qt's
// other messages meanwhile are held back and handed on when the guard is released, so a start that goes
// well shows them as before, and one that fails shows the one line alone.
class QtStartGuard {
public:
    explicit QtStartGuard(std::string program);
    ~QtStartGuard();
    QtStartGuard(const QtStartGuard&) = delete;
    QtStartGuard& operator=(const QtStartGuard&) = delete;

    // Qt's messages go their usual way again, those held back first; also done by the destructor.
    void Release();

private:
    struct HeldMessage {
        QtMsgType type;
        std::string file;
        int line;
        std::string function;
        std::string category;
        QString text;
    };

    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    // The one line, and the end of the program.
    [[noreturn]] void GiveUp(const QString& fatalText);

    std::string program_;
    QtMessageHandler previous_ = nullptr;
    bool released_ = false;
    std::mutex mutex_;
    std::vector<HeldMessage> held_;
};

} // namespace ambrel
