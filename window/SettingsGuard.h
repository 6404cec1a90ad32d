#pragma once

#include "platform/desktop/ExitHook.h"
#include "platform/desktop/TerminationSignals.h"

namespace ambrel {

class Form1;

// Every way the program can be ended keeps the settings: SIGTERM, SIGINT and SIGHUP close the window as its
// close box does, and a second one while the exit waits for another program's write ends the wait; the
// session's request to save (at logout) writes them, and so does the end of the session; an exit Qt makes
// when the display connection breaks writes the last state first. Ends that run none of the program's code
// are the idle save's (Form1). Lives as long as the window, in main().
class SettingsGuard {
public:
    explicit SettingsGuard(Form1& window);
    ~SettingsGuard();
    SettingsGuard(const SettingsGuard&) = delete;
    SettingsGuard& operator=(const SettingsGuard&) = delete;

private:
    Form1& window_;
    TerminationSignals signals_;
    ExitHook exitHook_;
};

} // namespace ambrel
