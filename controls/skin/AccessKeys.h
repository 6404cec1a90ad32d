#pragma once

#include <QStringView>

class QKeyEvent;

namespace ambrel {

// Whether a key press is one of a control's access keys, `keys` holding them as the caption gave them (the
// letter in lower, then upper case). Alt must be held, with or without Shift, and the letter matches in
// either case, so Shift and Caps Lock change nothing; Ctrl or Meta make it some other shortcut. Under any
// layout, the key that bears the letter on the Russian layout counts as the letter.
[[nodiscard]] bool IsAccessKeyPress(const QKeyEvent& event, QStringView keys);

} // namespace ambrel
