#pragma once

#include <QString>
#include <optional>

namespace ambrel {

// A text that stays on the clipboard after the program that put it there has ended, as xclip and wl-copy
// keep theirs: a small process of its own (this executable, started with kServeClipboardOption) owns the
// clipboard, and the primary selection where there is one (the middle button's), and answers every program
// that asks, until another program takes the clipboard; then it ends. It runs in a session of its own, with
// no terminal and no standard output of its caller, so a command substitution or a closed terminal neither
// waits for it nor ends it.

// The option, hidden from the help, that makes the executable such a server; the text comes on its standard
// input.
inline constexpr const char* kServeClipboardOption = "serve-clipboard";

// Starts the server with the text and returns once it owns the clipboard. nullopt then; else a sentence that
// says why the clipboard does not have the text.
std::optional<QString> HandToClipboardServer(const QString& text);

// The server's own run, under a running application: takes the text of standard input, owns the clipboard,
// says so on standard output, which it then closes, and serves until the clipboard is taken. Returns the
// process's status.
int ServeClipboard();

} // namespace ambrel
