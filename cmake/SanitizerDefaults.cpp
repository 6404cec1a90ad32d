// The sanitizers' options for every executable of the sanitizer build, read by their runtimes at start; the
// environment's ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS still come on top.
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>

// Leak reports at exit, which some platforms leave off by default. The program's allocations are traced
// through libraries built without frame pointers (libEGL_mesa below): only the slow unwinder gets past them.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
#ifdef AMBREL_FULL_ALLOCATION_STACKS
    return "detect_leaks=1:fast_unwind_on_malloc=0";
#else
    return "detect_leaks=1";
#endif
}

extern "C" const char* __ubsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "halt_on_error=1:print_stacktrace=1";
}

// Scenarios compare what the program writes to standard error: the list of suppressions used stays out.
extern "C" const char* __lsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}

// Memory the system libraries keep for the whole run and never free, which the program cannot reach:
// libdbus's buffers in Qt's D-Bus thread, still running when the process ends; the Wayland objects that
// Qt's Wayland plugin binds once at start; what Mesa's graphics driver keeps of its one-time set-up when
// Qt's Wayland plugin starts EGL (the driver is unloaded again, so only Mesa's EGL names it); and
// fontconfig's configuration and font sets, which Qt's font database lets go only when it is torn down (an
// exit() from within the event loop, as Qt's own when the X server goes away, skips that). Only these
// libraries' own allocations are named, never a function of the program.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so\n"
           "leak:libwayland-client.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libfontconfig.so\n";
}
