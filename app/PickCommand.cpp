#include "app/PickCommand.h"

#include "colour/ColorHistory.h"
#include "colour/ColorTemplate.h"
#include "controls/pick/ScreenColorPick.h"
#include "platform/desktop/ClipboardServer.h"
#include "platform/files/HistoryFile.h"
#include "platform/files/SettingsLocation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <string>

namespace ambrel {

namespace {

void PrintLine(std::FILE* stream, const std::string& line) {
    std::fputs((line + '\n').c_str(), stream);
    std::fflush(stream);
}

void PrintFailure(const QString& message) {
    PrintLine(stderr, (QStringLiteral("ostrel: ") + message).toLocal8Bit().toStdString());
}

void Remember(ColorRef colour) {
    const FilePath settings = SettingsFilePath();
    ColorHistory history;
    history.AddAll(ReadHistoryFile(settings));
    if (history.Add(colour)) {
        WriteHistoryFile(settings, history.Colors());
    }
}

// The picked colour's way out; the status of the run.
int Deliver(ColorRef colour, const PickOutput& output) {
    const std::string format = output.format.isEmpty() ? std::string("css") : output.format.toStdString();
    const std::string text = PrintColorIn(colour, format).value_or("");
    PrintLine(stdout, text);
    if (output.remember) {
        Remember(colour);
    }
    if (output.copy) {
        if (const std::optional<QString> why = HandToClipboardServer(QString::fromStdString(text))) {
            PrintFailure(
                QCoreApplication::translate("PickCommand", "текст не попал в буфер обмена: %1.").arg(*why));
            return 1;
        }
    }
    return 0;
}

} // namespace

int PickFromCommandLine(const PickOutput& output) {
    const std::unique_ptr<ColorPickSession> pick = MakeScreenColorPick();
    return PickFromCommandLine(*pick, kCommandLinePickLimit, output);
}

int PickFromCommandLine(ColorPickSession& pick, std::chrono::seconds limit, const PickOutput& output) {
    // The magnifier is the only window, and its closing must not end the run before the outcome is out.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setInterval(limit);
    const auto end = [&deadline](int status) {
        deadline.stop();
        QCoreApplication::exit(status);
    };
    QObject::connect(&pick, &ColorPickSession::Picked, &deadline,
                     [end, &output](ColorRef colour) { end(Deliver(colour, output)); });
    QObject::connect(&pick, &ColorPickSession::Cancelled, &deadline, [end] {
        PrintFailure(QCoreApplication::translate("PickCommand", "цвет не взят: выбор отменён."));
        end(1);
    });
    QObject::connect(&pick, &ColorPickSession::Failed, &deadline, [end](const QString& message) {
        PrintFailure(message);
        end(1);
    });
    // A picker that never answers (a desktop portal that has stopped, say) must not keep a script waiting.
    QObject::connect(&deadline, &QTimer::timeout, &pick, [&pick, limit] {
        pick.Abandon();
        PrintFailure(QCoreApplication::translate("PickCommand", "цвет не взят: за %1 с выбор не сделан.")
                         .arg(limit.count()));
        QCoreApplication::exit(1);
    });
    // Started from the event loop: an outcome that comes at once still finds the loop running to end.
    QTimer::singleShot(0, &pick, [&pick, &deadline] {
        deadline.start();
        pick.Start();
    });
    return QCoreApplication::exec();
}

} // namespace ambrel
