#include "platform/desktop/ExitHook.h"

#include <cstdlib>
#include <mutex>
#include <utility>

namespace ambrel {

namespace {

// exit() calls functions without arguments: what to run has to wait where such a function finds it.
std::function<void()>& Pending() {
    static std::function<void()> pending;
    return pending;
}

void RunPending() {
    if (std::function<void()> run = std::exchange(Pending(), nullptr)) {
        run();
    }
}

} // namespace

ExitHook::ExitHook(std::function<void()> atExit) {
    static std::once_flag registered;
    std::call_once(registered, [] {
        // Made before it is registered, so that it is still there when exit() runs the function.
        Pending() = nullptr;
        std::atexit(RunPending);
    });
    Pending() = std::move(atExit);
}

ExitHook::~ExitHook() {
    Pending() = nullptr;
}

} // namespace ambrel
