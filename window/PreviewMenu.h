#pragma once

#include <QKeySequence>
#include <QMenu>
#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace ambrel {

// The context menu of the colour preview. Each item is one call; an item with a shortcut also answers its
// shortcut anywhere in the owner's window, and the menu shows the shortcut beside the caption.
class PreviewMenu {
public:
    // owner: the window whose shortcuts the items take; it also owns the menu.
    explicit PreviewMenu(QWidget& owner);
    // The menu is the owner's; one handle fills it, so the handle is not copied.
    PreviewMenu(const PreviewMenu&) = delete;
    PreviewMenu& operator=(const PreviewMenu&) = delete;

    QAction* AddItem(const QString& caption, std::function<void()> run, const QKeySequence& shortcut = {});
    // A submenu at the end of the menu; add items to it with QMenu's own calls.
    QMenu* AddSubmenu(const QString& caption);
    // Opens the menu at a point of the screen (logical coordinates) and returns at once.
    void Popup(const QPoint& global);

    [[nodiscard]] QMenu& Menu() { return *menu_; }

private:
    QWidget& owner_;
    QMenu* menu_;
};

} // namespace ambrel
