#include "platform/desktop/DisplayCheck.h"

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace ambrel {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

bool CanOpenX(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
}

// A name without "/" lies in $XDG_RUNTIME_DIR, as the Wayland library looks for it.
bool CanOpenWayland(const std::string& display) {
    std::string path = display;
    if (!display.starts_with('/')) {
        const std::string runtime = Environment("XDG_RUNTIME_DIR");
        if (runtime.empty()) {
            return false;
        }
        path = runtime + "/" + display;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return answered;
}

// The platform names Qt tries, in order, without their options ("xcb", "wayland-egl", "offscreen").
std::vector<std::string> PlatformsToTry() {
    const std::string chosen = Environment("QT_QPA_PLATFORM");
    if (chosen.empty()) {
        return {"xcb", "wayland"};
    }
    std::vector<std::string> names;
    std::string_view rest = chosen;
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        const std::string_view entry = rest.substr(0, end);
        names.emplace_back(entry.substr(0, entry.find(':')));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return names;
}

} // namespace

std::optional<DisplayTried> DisplayProblem() {
    const std::string x = Environment("DISPLAY");
    const std::string wayland = Environment("WAYLAND_DISPLAY");
    DisplayTried tried;
    for (const std::string& name : PlatformsToTry()) {
        if (name == "xcb") {
            tried.x = true;
        } else if (name.starts_with("wayland")) {
            tried.wayland = true;
        } else if (!name.empty()) {
            return std::nullopt;
        }
    }
    // A compositor that handed over its connection (WAYLAND_SOCKET) needs no name.
    if ((tried.x && !x.empty() && CanOpenX(x)) ||
        (tried.wayland &&
         (!Environment("WAYLAND_SOCKET").empty() || (!wayland.empty() && CanOpenWayland(wayland))))) {
        return std::nullopt;
    }
    tried.xName = tried.x ? x : std::string();
    tried.waylandName = tried.wayland ? wayland : std::string();
    return tried;
}

QString DisplayProblemText(const DisplayTried& tried) {
    const QString x = QString::fromLocal8Bit(tried.xName);
    const QString wayland = QString::fromLocal8Bit(tried.waylandName);
    if (!x.isEmpty() && !wayland.isEmpty()) {
        return QCoreApplication::translate("DisplayCheck",
                                           "не удаётся открыть дисплей %1 или дисплей Wayland %2")
            .arg(x, wayland);
    }
    if (!x.isEmpty()) {
        return QCoreApplication::translate("DisplayCheck", "не удаётся открыть дисплей %1").arg(x);
    }
    if (!wayland.isEmpty()) {
        return QCoreApplication::translate("DisplayCheck", "не удаётся открыть дисплей Wayland %1")
            .arg(wayland);
    }
    if (tried.x && tried.wayland) {
        return QCoreApplication::translate(
            "DisplayCheck", "не удаётся открыть дисплей (не заданы ни DISPLAY, ни WAYLAND_DISPLAY)");
    }
    return tried.x
               ? QCoreApplication::translate("DisplayCheck", "не удаётся открыть дисплей (не задан DISPLAY)")
               : QCoreApplication::translate("DisplayCheck",
                                             "не удаётся открыть дисплей (не задан WAYLAND_DISPLAY)");
}

} // namespace ambrel
