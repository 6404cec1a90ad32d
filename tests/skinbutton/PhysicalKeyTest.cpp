// Under a Latin layout, the key that bears a button's Russian letter presses that button: the key is told by
// the event's native scan code and the Russian keyboard map, so any Latin layout answers on the same keys.
#include "SkinButtonSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <array>
#include <gtest/gtest.h>

namespace ambrel::test {
namespace {

// Key codes as X11 and Wayland report them (evdev + 8).
constexpr quint32 kKeyC = 54;
constexpr quint32 kKeyS = 39;
constexpr quint32 kKeyJ = 44;
constexpr quint32 kKeyD = 40;
constexpr quint32 kKeyI = 31;

TEST(AccessKeys, PhysicalKeyOfTheRussianLetterUnderALatinLayout) {
    CommandButtonRow row;
    auto* box = new QLineEdit(&row.window);
    box->setGeometry(10, 45, 200, 24);
    ASSERT_TRUE(row.ShowActive());
    box->setFocus();

    struct Press {
        const char* what;
        Qt::Key key;
        const char* text;
        quint32 scanCode;
        Qt::KeyboardModifiers modifiers;
        std::array<int, 4> clicks;
    };
    const Press presses[] = {
        {"US Alt+C", Qt::Key_C, "c", kKeyC, Qt::AltModifier, {0, 1, 0, 0}},
        {"US Alt+Shift+C", Qt::Key_C, "C", kKeyC, Qt::AltModifier | Qt::ShiftModifier, {0, 2, 0, 0}},
        {"US Alt+S", Qt::Key_S, "s", kKeyS, Qt::AltModifier, {0, 2, 1, 0}},
        {"US Alt+J", Qt::Key_J, "j", kKeyJ, Qt::AltModifier, {0, 2, 1, 1}},
        {"US Alt+D", Qt::Key_D, "d", kKeyD, Qt::AltModifier, {1, 2, 1, 1}},
        // Dvorak gives "j" on the key of "с", and "c" on the key of "ш": the key counts, not its letter.
        {"Dvorak Alt+J", Qt::Key_J, "j", kKeyC, Qt::AltModifier, {1, 3, 1, 1}},
        {"Dvorak Alt+C", Qt::Key_C, "c", kKeyI, Qt::AltModifier, {1, 3, 1, 1}},
        // Without Alt it is typing; with Ctrl or Meta another shortcut.
        {"typed c", Qt::Key_C, "c", kKeyC, Qt::NoModifier, {1, 3, 1, 1}},
        {"typed S", Qt::Key_S, "S", kKeyS, Qt::ShiftModifier, {1, 3, 1, 1}},
        {"Ctrl+Alt+C", Qt::Key_C, "", kKeyC, Qt::AltModifier | Qt::ControlModifier, {1, 3, 1, 1}},
        {"Meta+Alt+D", Qt::Key_D, "", kKeyD, Qt::AltModifier | Qt::MetaModifier, {1, 3, 1, 1}},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.what);
        const QString text = QString::fromLatin1(p.text);
        QKeyEvent press(QEvent::KeyPress, p.key, p.modifiers, p.scanCode, 0, 0, text);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, p.key, p.modifiers, p.scanCode, 0, 0, text);
        QApplication::sendEvent(box, &release);
        EXPECT_EQ(row.Clicks(), p.clicks);
    }
    // The presses that pressed a button never reached the box; the others typed there as usual.
    EXPECT_EQ(box->text(), QStringLiteral("ccS"));
}

} // namespace
} // namespace ambrel::test
