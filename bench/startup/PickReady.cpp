// Starts a program and reports how long it took from the start of the process until the pointer shows
// another image than before it (for `ostrel --pick`: the pointer grabbed with the crosshair, the pick ready
// for a click), the resident memory then and the time it had spent on a processor by then: "milliseconds
// kibibytes cpu-milliseconds" on one line, as first_paint prints its figures. The program is then ended with
// SIGTERM.
//
//   pick_ready PROGRAM [ARGS...]
#include "ProcessFigures.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

unsigned long CursorSerial(Display* display) {
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (image == nullptr) {
        return 0;
    }
    const unsigned long serial = image->cursor_serial;
    XFree(image);
    return serial;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pick_ready PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int eventBase = 0;
    int errorBase = 0;
    if (display == nullptr || XFixesQueryExtension(display, &eventBase, &errorBase) == 0) {
        std::fprintf(stderr, "pick_ready: no display with the XFIXES extension\n");
        return 1;
    }
    const unsigned long before = CursorSerial(display);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        std::perror("pick_ready: exec");
        _exit(127);
    }
    if (child < 0) {
        std::perror("pick_ready: fork");
        return 1;
    }
    const auto deadline = start + std::chrono::seconds(20);
    bool ready = false;
    while (!ready && Clock::now() < deadline) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "pick_ready: the program ended before the pointer changed\n");
            return 1;
        }
        ready = CursorSerial(display) != before;
        if (!ready) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    const auto grabbed = Clock::now();
    const long rss = ResidentKib(child);
    const double cpu = CpuMilliseconds(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (!ready) {
        std::fprintf(stderr, "pick_ready: the pointer did not change within 20 s\n");
        return 1;
    }
    std::printf("%.1f %ld %.1f\n", std::chrono::duration<double, std::milli>(grabbed - start).count(), rss,
                cpu);
    return 0;
}
