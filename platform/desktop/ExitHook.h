#pragma once

#include <functional>

namespace ambrel {

// Runs a function when the process ends through exit() while the hook lives. Qt ends a program that way when
// its display connection breaks (the X server or the compositor goes away): from inside the event loop, with
// no window closed and no handler of the program run. One hook at a time; it does nothing once it is gone.
class ExitHook {
public:
    explicit ExitHook(std::function<void()> atExit);
    ~ExitHook();
    ExitHook(const ExitHook&) = delete;
    ExitHook& operator=(const ExitHook&) = delete;
};

} // namespace ambrel
