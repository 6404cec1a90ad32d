#include "controls/skin/AccessKeys.h"

#include "platform/desktop/KeyboardMap.h"

#include <QKeyEvent>

namespace ambrel {

namespace {

bool SameLetter(QChar a, QChar b) {
    return a.toCaseFolded() == b.toCaseFolded();
}

bool AnyKeyIs(QStringView keys, QChar typed) {
    for (const QChar key : keys) {
        if (SameLetter(key, typed)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool IsAccessKeyPress(const QKeyEvent& event, QStringView keys) {
    if (event.type() != QEvent::KeyPress || keys.isEmpty()) {
        return false;
    }
    const Qt::KeyboardModifiers held = event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (held != Qt::AltModifier && held != (Qt::AltModifier | Qt::ShiftModifier)) {
        return false;
    }
    // The text carries the letter as typed; the key code carries it where the platform gives no text with
    // Alt.
    const QString text = event.text();
    if (text.size() == 1 && AnyKeyIs(keys, text.front())) {
        return true;
    }
    const int key = event.key();
    if (key > 0 && key <= 0xFFFF && AnyKeyIs(keys, QChar(static_cast<char16_t>(key)))) {
        return true;
    }
    // Under another layout the letter's key on the Russian layout answers as well; the key itself is
    // told, so every Latin layout answers on the same keys.
    for (const QChar letter : keys) {
        if (RussianKeyBears(event.nativeScanCode(), letter)) {
            return true;
        }
    }
    return false;
}

} // namespace ambrel
