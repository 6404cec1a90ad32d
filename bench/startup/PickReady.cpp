// Starts a program and reports how long it took from the start of the process until the pointer shows
// another image than before it (for `ostrel --pick`: the pointer grabbed with the crosshair, the pick ready
// for a click), the resident memory then and the time it had spent on a processor by then: "milliseconds
// kibibytes cpu-milliseconds" on one line, as first_paint prints its figures. The program is then ended with
// SIGTERM.
//
//   pick_ready PROGRAM [ARGS...]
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

long ResidentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

double CpuMilliseconds(pid_t pid) {
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        return -1;
    }
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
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
