/*
 * Answers a screen reader's questions about a skinned button and presses the button on its behalf.
 * One helper turns the access key into shortcut text, which serves both as the accelerator and as
 * the key binding of the press action. A press is only queued by the call; the event loop then
 * raises Click, the same signal a mouse click raises.
 */
#include "controls/skin/SkinButtonAccessible.h"

#include "controls/skin/CSkinButton.h"
#include "platform/drawing/Drawing.h"

#include <QKeySequence>
#include <QTimer>

namespace ambrel {

SkinButtonAccessible::SkinButtonAccessible(CSkinButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

CSkinButton* SkinButtonAccessible::Button() const {
    return static_cast<CSkinButton*>(widget());
}

QString SkinButtonAccessible::Shortcut() const {
    const QString keys = Button()->AccessKeyText();
    if (keys.isEmpty()) {
        return {};
    }
    // The upper-case key, as a keyboard's keycap shows it.
    const QChar key = keys.back();
    // The last of the two characters is the upper-case one, and upper-case Latin letters equal
    // their Qt::Key values: "xX" gives Key_X and so Alt+X.
    return QKeySequence(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key.unicode())))
        .toString(QKeySequence::NativeText);
}

QString SkinButtonAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        if (QString name = widget()->accessibleName(); !name.isEmpty()) {
            return name;
        }
        return DrawnCaption(Button()->ButtonCaption());
    case QAccessible::Accelerator:
        return Shortcut();
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList SkinButtonAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    // A disabled button does not offer the press, matching doAction, which ignores it then.
    if (widget()->isEnabled()) {
        names.prepend(pressAction());
    }
    return names;
}

void SkinButtonAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    CSkinButton* const button = Button();
    if (!button->isEnabled()) {
        return;
    }
    // A timer of the button's own: the click goes with the button if the button goes first.
    auto* later = new QTimer(button);
    later->setSingleShot(true);
    QObject::connect(later, &QTimer::timeout, button, [button, later] {
        // Scheduled before Click, whose handler may delete the button and this child timer with
        // it.
        later->deleteLater();
        // Asked again because the button may have been disabled since the call.
        if (button->isEnabled()) {
            emit button->Click();
        }
    });
    later->start(0);
}

QStringList SkinButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction()) {
        if (const QString shortcut = Shortcut(); !shortcut.isEmpty()) {
            return {shortcut};
        }
        return {};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace ambrel
