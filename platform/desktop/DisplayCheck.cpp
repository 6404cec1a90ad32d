/*
 * Finds out whether Qt will get a display by trying the connections itself. PlatformsToTry gives
 * the candidate platforms, DisplayProblem reduces them to X11 and Wayland, and CanOpenX and
 * CanOpenWayland open a connection and close it again at once. One success is enough; only when
 * none works is a message put together from the names that were tried.
 */
#include "platform/desktop/DisplayCheck.h"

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

// An unset variable and an empty one look the same to the callers.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

bool CanOpenX(const std::string& display) {
    // xcb_connect returns a connection object even on failure, so the error has to be asked for,
    // and the object is released either way.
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
    // The terminating zero must fit too, hence >=: with a 108-byte sun_path the longest path is
    // 107 bytes.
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
        // "wayland-egl;xcb:opt" gives "wayland-egl" and then "xcb". Without a ';' end is npos, so
        // substr takes the whole rest and the loop ends.
        const std::size_t end = rest.find(';');
        const std::string_view entry = rest.substr(0, end);
        names.emplace_back(entry.substr(0, entry.find(':')));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return names;
}

} // namespace

std::optional<std::string> DisplayProblem() {
    const std::string x = Environment("DISPLAY");
    const std::string wayland = Environment("WAYLAND_DISPLAY");
    bool triesX = false;
    bool triesWayland = false;
    for (const std::string& name : PlatformsToTry()) {
        if (name == "xcb") {
            triesX = true;
        } else if (name.starts_with("wayland")) {
            triesWayland = true;
        } else if (!name.empty()) {
            // A platform that is neither X11 nor Wayland is taken to need no display, so there is
            // nothing to check. Empty entries, as in "xcb;;wayland", are skipped.
            return std::nullopt;
        }
    }
    // A compositor that handed over its connection (WAYLAND_SOCKET) needs no name.
    if ((triesX && !x.empty() && CanOpenX(x)) ||
        (triesWayland &&
         (!Environment("WAYLAND_SOCKET").empty() || (!wayland.empty() && CanOpenWayland(wayland))))) {
        return std::nullopt;
    }
    std::vector<std::string> tried;
    if (triesX && !x.empty()) {
        tried.push_back("display " + x);
    }
    if (triesWayland && !wayland.empty()) {
        tried.push_back("Wayland display " + wayland);
    }
    if (tried.empty()) {
        const char* unset = triesX && triesWayland ? "neither DISPLAY nor WAYLAND_DISPLAY is set"
                            : triesX               ? "DISPLAY is not set"
                                                   : "WAYLAND_DISPLAY is not set";
        return std::string("cannot open a display (") + unset + ")";
    }
    // The list holds one or two names, X11 first, for example "cannot open display :0 or Wayland
    // display wayland-0".
    return "cannot open " + tried.front() + (tried.size() > 1 ? " or " + tried.back() : std::string());
}

} // namespace ambrel
