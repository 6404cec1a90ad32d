/*
 * Loads the fontconfig configuration on a background thread, after the locale and environment have
 * been prepared on the calling one.
 */
#include "platform/desktop/FontConfigPreload.h"

#include "platform/desktop/DisplayCheck.h"

#include <clocale>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <string>
#include <system_error>

namespace ambrel {

void MoveToEnvironmentEnd(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return;
    }
    // The copy is needed because unsetenv may invalidate the pointer that getenv returned.
    const std::string kept(value);
    unsetenv(name);
    setenv(name, kept.c_str(), 1);
}

void PrepareEnvironmentForPreload() {
    std::setlocale(LC_ALL, "");
    MoveToEnvironmentEnd("DESKTOP_STARTUP_ID");
}

FontConfigPreload::FontConfigPreload() {
    if (!StartsOnX11()) {
        return;
    }
    PrepareEnvironmentForPreload();
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: Qt loads the configuration itself when it needs it.
    }
}

FontConfigPreload::~FontConfigPreload() {
    Wait();
}

void FontConfigPreload::Wait() {
    // A thread that never started or was already joined is not joinable, so Wait may be called
    // repeatedly, the destructor's call included.
    if (thread_.joinable()) {
        thread_.join();
    }
}

} // namespace ambrel
