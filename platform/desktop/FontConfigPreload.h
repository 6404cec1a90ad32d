#pragma once

#include <thread>

namespace ambrel {

// Reads the system's font configuration on a thread of its own while the application object is made. Reading
// fontconfig's files and caches is the largest single step of a start (about a third of its instructions); Qt
// would do it on the GUI thread at the first font the window resolves, after connecting to the display and
// loading its plugins. Run beside those, it is done by the time the window is built, and Qt's font database
// finds the configuration loaded.
//
// Only where Qt starts on X11. The thread reads the environment, and the application object's start writes
// it: on X11 it only takes out the launcher's start-up id (see PrepareEnvironmentForPreload); on Wayland,
// GTK's theme for Qt adds the cursor's size and theme, and glibc may free the environment's array while
// another thread reads it. Elsewhere, and where no thread can be started, Qt reads the configuration as
// always.
//
// Make the object before the application object and wait for it before the first font is used; the
// destructor waits too.
class FontConfigPreload {
public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    void Wait();

private:
    std::thread thread_;
};

// What the preload does to the process before its thread starts, so that nothing the application object
// does on the GUI thread in the meantime changes what fontconfig reads on the other:
// - the user's locale is taken from the environment (setlocale(LC_ALL, "")), as the application object would
//   a moment later: switched under it, fontconfig would read the decimal numbers of its files in another
//   locale;
// - the launcher's start-up notification id ("DESKTOP_STARTUP_ID"), which Qt's X11 plugin and GTK take out of
//   the environment as they start, is moved to its end. Taking out a variable moves every later one a place
//   down, and a reader on another thread could step past one of them; taking out the last one moves nothing.
void PrepareEnvironmentForPreload();

// Sets `name` again with its own value, which puts it last in the environment; an unset name stays unset.
void MoveToEnvironmentEnd(const char* name);

} // namespace ambrel
