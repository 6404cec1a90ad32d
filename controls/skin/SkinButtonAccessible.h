#pragma once

#include <QAccessibleWidget>

namespace ambrel {

class CSkinButton;

// What a screen reader sees of a CSkinButton: a push button named by its caption as drawn, its access key
// as the shortcut, and a press action.
class SkinButtonAccessible final : public QAccessibleWidget {
public:
    explicit SkinButtonAccessible(CSkinButton* button);

    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] QStringList actionNames() const override;
    // The press raises Click only once the call has returned: a command that opens a modal box must not
    // hold the screen reader's call while the box is open.
    void doAction(const QString& actionName) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    [[nodiscard]] CSkinButton* Button() const;
    // "Alt+С" for the access keys "сС"; empty without an access key.
    [[nodiscard]] QString Shortcut() const;
};

} // namespace ambrel
