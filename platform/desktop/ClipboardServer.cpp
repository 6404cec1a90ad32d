#include "platform/desktop/ClipboardServer.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <unistd.h>

extern char** environ;

namespace ambrel {

namespace {

// How long the caller waits for the server to own the clipboard: a display that answers at all does so in a
// fraction of this.
constexpr int kReadyWaitMs = 5000;
constexpr char kReady = '1';

// Both ends of a pipe, closed when they go unless handed on.
class Pipe {
public:
    Pipe() {
        if (::pipe2(ends_.data(), O_CLOEXEC) != 0) {
            ends_ = {-1, -1};
        }
    }
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    [[nodiscard]] bool IsOpen() const { return ends_[0] >= 0; }
    [[nodiscard]] int Read() const { return ends_[0]; }
    [[nodiscard]] int Write() const { return ends_[1]; }
    void CloseRead() { Close(ends_[0]); }
    void CloseWrite() { Close(ends_[1]); }

private:
    static void Close(int& fd) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
    std::array<int, 2> ends_{};
};

QString Reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool WriteAllTo(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote =
            ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        done += wrote;
    }
    return true;
}

QByteArray ReadAllFrom(int fd) {
    QByteArray bytes;
    std::array<char, 4096> chunk{};
    while (true) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return bytes;
        }
        bytes.append(chunk.data(), got);
    }
}

// The spawn's attributes: a session of its own, the signals as a new program has them.
class SpawnAttributes {
public:
    SpawnAttributes() {
        ::posix_spawnattr_init(&attributes_);
        sigset_t none;
        sigemptyset(&none);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int signal : {SIGHUP, SIGINT, SIGTERM, SIGPIPE, SIGCHLD}) {
            sigaddset(&defaults, signal);
        }
        ::posix_spawnattr_setsigmask(&attributes_, &none);
        ::posix_spawnattr_setsigdefault(&attributes_, &defaults);
        ::posix_spawnattr_setflags(&attributes_,
                                   POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnAttributes() { ::posix_spawnattr_destroy(&attributes_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    [[nodiscard]] const posix_spawnattr_t* Get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_{};
};

class SpawnFiles {
public:
    SpawnFiles() { ::posix_spawn_file_actions_init(&actions_); }
    ~SpawnFiles() { ::posix_spawn_file_actions_destroy(&actions_); }
    SpawnFiles(const SpawnFiles&) = delete;
    SpawnFiles& operator=(const SpawnFiles&) = delete;
    void Dup(int from, int to) { ::posix_spawn_file_actions_adddup2(&actions_, from, to); }
    void Null(int to) { ::posix_spawn_file_actions_addopen(&actions_, to, "/dev/null", O_RDWR, 0); }
    [[nodiscard]] const posix_spawn_file_actions_t* Get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
};

} // namespace

std::optional<QString> HandToClipboardServer(const QString& text) {
    Pipe input;
    Pipe ready;
    if (!input.IsOpen() || !ready.IsOpen()) {
        return Reason(errno);
    }
    SpawnFiles files;
    files.Dup(input.Read(), STDIN_FILENO);
    files.Dup(ready.Write(), STDOUT_FILENO);
    files.Null(STDERR_FILENO);
    const SpawnAttributes attributes;
    const std::string option = std::string("--") + kServeClipboardOption;
    std::array<char*, 3> arguments = {const_cast<char*>("ostrel"), const_cast<char*>(option.c_str()),
                                      nullptr};
    pid_t server = 0;
    const int error =
        ::posix_spawn(&server, "/proc/self/exe", files.Get(), attributes.Get(), arguments.data(), environ);
    if (error != 0) {
        return Reason(error);
    }
    input.CloseRead();
    ready.CloseWrite();
    // The pipe holds far more than a colour's text; a longer one is read by the server as it comes.
    const bool handed = WriteAllTo(input.Write(), text.toUtf8());
    input.CloseWrite();
    pollfd wait{ready.Read(), POLLIN, 0};
    int polled = 0;
    do {
        polled = ::poll(&wait, 1, kReadyWaitMs);
    } while (polled < 0 && errno == EINTR);
    char answer = 0;
    if (handed && polled == 1 && ::read(ready.Read(), &answer, 1) == 1 && answer == kReady) {
        return std::nullopt;
    }
    // The server ends on its own when the display would not let it own the clipboard.
    return polled == 0 ? QCoreApplication::translate("PickCommand", "дисплей не ответил вовремя")
                       : QCoreApplication::translate("PickCommand", "дисплей не отдал буфер обмена");
}

int ServeClipboard() {
    const QString text = QString::fromUtf8(ReadAllFrom(STDIN_FILENO));
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return 1;
    }
    const bool selection = clipboard->supportsSelection();
    clipboard->setText(text, QClipboard::Clipboard);
    if (selection) {
        clipboard->setText(text, QClipboard::Selection);
    }
    if (!clipboard->ownsClipboard()) {
        return 1;
    }
    // The caller returns on this byte; nothing more is written, so the output goes.
    const char ready = kReady;
    const bool told = ::write(STDOUT_FILENO, &ready, 1) == 1;
    const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nothing >= 0) {
        ::dup2(nothing, STDOUT_FILENO);
        ::close(nothing);
    }
    if (!told) {
        return 1;
    }
    // Only the clipboard's loss ends the server: the primary selection, which any text selected elsewhere
    // takes, goes with it. Once the clipboard is taken the server has nothing left to do or to keep, and it
    // ends at once: Qt's teardown would only talk to the display again, and its Wayland plugin keeps the
    // clipboard's data past the cancel and never frees it.
    QObject::connect(clipboard, &QClipboard::changed, clipboard, [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard()) {
            std::_Exit(0);
        }
    });
    return QCoreApplication::exec();
}

} // namespace ambrel
