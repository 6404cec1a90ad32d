// Prints a fingerprint of the pointer's image as the X server shows it now: its size, hot spot and a checksum
// of its pixels. Two equal lines are the same pointer.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <cstdint>
#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cursor_image: no display\n");
        return 1;
    }
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (image == nullptr) {
        std::fprintf(stderr, "cursor_image: no pointer image\n");
        return 1;
    }
    std::uint64_t sum = 0;
    for (int i = 0; i < image->width * image->height; ++i) {
        sum = sum * 31 + static_cast<std::uint32_t>(image->pixels[i]);
    }
    std::printf("%dx%d %d,%d %llx\n", image->width, image->height, image->xhot, image->yhot,
                static_cast<unsigned long long>(sum));
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
