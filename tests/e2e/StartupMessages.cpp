// Prints the start-up notification messages sent to the root window (the freedesktop.org protocol a launcher
// uses to show that a program is starting), one per line, until one starting "remove:" has come or the
// seconds given (10 unless given) have passed. "ready" is printed first, once it listens.
#include <X11/Xlib.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/select.h>

int main(int argc, char* argv[]) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_messages: no display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, PropertyChangeMask);
    const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);

    // A message comes in pieces of 20 bytes, the first of type BEGIN, and ends at its first zero byte.
    std::string message;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (XPending(display) == 0) {
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(ConnectionNumber(display), &readable);
            timeval wait{0, 50000};
            select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &wait);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != ClientMessage || event.xclient.format != 8 ||
            (event.xclient.message_type != begin && event.xclient.message_type != more)) {
            continue;
        }
        if (event.xclient.message_type == begin) {
            message.clear();
        }
        const char* bytes = event.xclient.data.b;
        const std::size_t length = strnlen(bytes, sizeof event.xclient.data.b);
        message.append(bytes, length);
        if (length < sizeof event.xclient.data.b) {
            std::printf("%s\n", message.c_str());
            std::fflush(stdout);
            if (message.rfind("remove:", 0) == 0) {
                XCloseDisplay(display);
                return 0;
            }
            message.clear();
        }
    }
    XCloseDisplay(display);
    return 2;
}
