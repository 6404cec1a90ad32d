// Another program's window of known colours for picking from the screen: 120 x 80 pixels at a given place,
// left half one colour, right half another, and a one-pixel line of a third colour in column 61. It stays
// until it is killed; "ready" on standard output says it is drawn.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 80;
constexpr int kLineColumn = 61;
constexpr unsigned long kLeft = 0xD2691E;
constexpr unsigned long kRight = 0x2E8B57;
constexpr unsigned long kLine = 0x13579B;

void Draw(Display* display, Window window, GC gc) {
    XSetForeground(display, gc, kLeft);
    XFillRectangle(display, window, gc, 0, 0, kWidth / 2, kHeight);
    XSetForeground(display, gc, kRight);
    XFillRectangle(display, window, gc, kWidth / 2, 0, kWidth - kWidth / 2, kHeight);
    XSetForeground(display, gc, kLine);
    XFillRectangle(display, window, gc, kLineColumn, 0, 1, kHeight);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: colour_target X Y\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "colour_target: no display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.event_mask = ExposureMask;
    const Window window = XCreateWindow(display, RootWindow(display, screen), std::atoi(argv[1]),
                                        std::atoi(argv[2]), kWidth, kHeight, 0, CopyFromParent, InputOutput,
                                        CopyFromParent, CWOverrideRedirect | CWEventMask, &attributes);
    GC gc = XCreateGC(display, window, 0, nullptr);
    XMapRaised(display, window);
    bool announced = false;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0) {
            Draw(display, window, gc);
            XSync(display, False);
            if (!announced) {
                std::puts("ready");
                std::fflush(stdout);
                announced = true;
            }
        }
    }
}
