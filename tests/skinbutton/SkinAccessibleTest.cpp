// What a screen reader sees of a skinned button: role, name, shortcut, states and the press action.
#include "SkinButtonSupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace ambrel::test {
namespace {

// ASSERT macros need a function that returns void, so this one only records the failure and
// callers check for null themselves. Qt keeps the interface in its cache, so callers must not
// delete it.
QAccessibleInterface* Accessible(CSkinButton& button) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&button);
    EXPECT_NE(iface, nullptr);
    return iface;
}

TEST(SkinButtonAccessible, PushButtonNamedByItsCaptionAsDrawn) {
    struct Case {
        const char* caption;
        const char* name;
        const char* shortcut;
    };
    // A single & marks the next letter as the access key and disappears from the name; the
    // shortcut shows that letter in upper case, so "В&ыход" gives Alt+Ы. A doubled && is a real
    // ampersand and marks nothing, which leaves the C of "Fish && &Chips" as the key. An & at the
    // end is dropped and gives no shortcut.
    const Case cases[] = {
        {"&Выбрать...", "Выбрать...", "Alt+В"},
        {"&Скопировать", "Скопировать", "Alt+С"},
        {"В&ыход", "Выход", "Alt+Ы"},
        {"&О программе...", "О программе...", "Alt+О"},
        {"Fish && &Chips", "Fish & Chips", "Alt+C"},
        {"Выход&", "Выход", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const auto button = MakeButton(MainWindowButtonBag(QString::fromUtf8(c.caption)), QSize(105, 28));
        QAccessibleInterface* iface = Accessible(*button);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(iface->text(QAccessible::Accelerator), QString::fromUtf8(c.shortcut));
        QAccessibleActionInterface* actions = iface->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        const QStringList bindings = actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
        // The shortcut is reported in two places that must agree. With no shortcut, joining an
        // empty list gives the empty text expected.
        EXPECT_EQ(bindings.join(QLatin1Char(',')), QString::fromUtf8(c.shortcut));
    }
}

TEST(SkinButtonAccessible, NameFollowsTheCaption) {
    CSkinButton button;
    button.ButtonCaption(QStringLiteral("&Скопировать"));
    QAccessibleInterface* iface = Accessible(button);
    ASSERT_NE(iface, nullptr);
    // The interface was fetched before this change, so it has to read the caption anew on each
    // query rather than keep the first one.
    button.ButtonCaption(QStringLiteral("В&ыход"));
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Выход"));
    EXPECT_EQ(iface->text(QAccessible::Accelerator), QStringLiteral("Alt+Ы"));
}

// The press raises Click once the call has returned, so a command that opens a modal box runs after it.
TEST(SkinButtonAccessible, PressActionClicksAfterTheCallReturns) {
    QWidget window;
    auto* button = new CSkinButton(&window);
    button->ReadProperties(MainWindowButtonBag(QStringLiteral("&Скопировать")));
    window.show();
    QSignalSpy clicks(button, &CSkinButton::Click);
    QAccessibleActionInterface* actions = Accessible(*button)->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 0);
    // The wait runs the event loop, which the delayed click needs, and returns as soon as the
    // signal arrives.
    EXPECT_TRUE(clicks.wait(1000));
    EXPECT_EQ(clicks.count(), 1);

    // A button disabled before the click is due, or before the call, does not click.
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The press above was accepted while the button was enabled, so its click is still pending;
    // the state must be looked at again when it comes due. The short wait gives a wrong click time
    // to arrive and be counted.
    button->Enabled(false);
    QTest::qWait(20);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(20);
    EXPECT_EQ(clicks.count(), 1);
    // A disabled button no longer offers the press action, though the interface fetched earlier
    // stays in use.
    EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

TEST(SkinButtonAccessible, StatesFocusedAndUnavailable) {
    QWidget window;
    auto* button = new CSkinButton(&window);
    auto* other = new CSkinButton(&window);
    other->move(0, 40);
    button->ReadProperties(MainWindowButtonBag(QStringLiteral("&Скопировать")));
    window.show();
    window.activateWindow();
    // A widget has keyboard focus only while its window is active, so without this wait the
    // focused checks could fail by timing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QAccessibleInterface* iface = Accessible(*button);
    ASSERT_NE(iface, nullptr);

    button->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(iface->state().focusable);
    EXPECT_TRUE(iface->state().focused);
    EXPECT_FALSE(iface->state().disabled);
    other->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(iface->state().focused);
    button->Enabled(false);
    EXPECT_TRUE(iface->state().disabled);
}

} // namespace
} // namespace ambrel::test
