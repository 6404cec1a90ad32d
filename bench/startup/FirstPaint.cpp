// Starts a program and reports how long it took from the start of the process to its first painted window,
// the resident memory at that moment, and the time it had spent on a processor by then (all its threads):
// "milliseconds kibibytes cpu-milliseconds" on one line. The last leaves out the time the program waited for
// a processor, which on a busy machine swings the first. The window counts as painted when the pixel at
// (x, y) of a visible top-level window of that process has the colour given. The window is then asked to
// close, as a window manager's close box does.
//
//   first_paint X Y RRGGBB PROGRAM [ARGS...]
#include "ProcessFigures.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long PidOf(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr) {
        if (format == 32 && count == 1) {
            pid = *reinterpret_cast<long*>(data);
        }
        XFree(data);
    }
    return pid;
}

// A mapped top-level window of the process whose pixel at (x, y) has the colour, or None.
Window PaintedWindow(Display* display, long pid, int x, int y, unsigned long rgb) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = None;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return None;
    }
    for (unsigned int i = 0; i < count && found == None; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) == 0 ||
            attributes.map_state != IsViewable || x >= attributes.width || y >= attributes.height ||
            PidOf(display, children[i]) != pid) {
            continue;
        }
        XImage* image = XGetImage(display, children[i], x, y, 1, 1, AllPlanes, ZPixmap);
        if (image != nullptr) {
            if ((XGetPixel(image, 0, 0) & 0xFFFFFF) == rgb) {
                found = children[i];
            }
            XDestroyImage(image);
        }
    }
    XFree(children);
    return found;
}

void AskToClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Waits up to the timeout for the child to end; kills it after that.
void Reap(pid_t child, std::chrono::seconds timeout) {
    const auto deadline = Clock::now() + timeout;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: first_paint X Y RRGGBB PROGRAM [ARGS...]\n");
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const unsigned long rgb = std::strtoul(argv[3], nullptr, 16);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first_paint: no display\n");
        return 1;
    }

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[4], argv + 4);
        std::perror("first_paint: exec");
        _exit(127);
    }
    if (child < 0) {
        std::perror("first_paint: fork");
        return 1;
    }

    const auto deadline = start + std::chrono::seconds(20);
    Window window = None;
    while (window == None && Clock::now() < deadline) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "first_paint: the program ended before painting a window\n");
            return 1;
        }
        window = PaintedWindow(display, child, x, y, rgb);
        if (window == None) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    const auto painted = Clock::now();
    const long rss = ResidentKib(child);
    const double cpu = CpuMilliseconds(child);
    if (window == None) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        std::fprintf(stderr, "first_paint: no painted window within 20 s\n");
        return 1;
    }
    AskToClose(display, window);
    Reap(child, std::chrono::seconds(5));
    XCloseDisplay(display);
    std::printf("%.1f %ld %.1f\n", std::chrono::duration<double, std::milli>(painted - start).count(), rss,
                cpu);
    return 0;
}
