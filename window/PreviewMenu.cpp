/*
 * Fills and opens a popup menu for a window: each AddItem ties a caption to a function, and the
 * owner widget is parent to the menu and its actions, so they go when it does.
 */
#include "window/PreviewMenu.h"

#include "platform/drawing/Fonts.h"

#include <QAction>
#include <QWidget>
#include <utility>

namespace ambrel {

PreviewMenu::PreviewMenu(QWidget& owner) : owner_(owner), menu_(new QMenu(&owner)) {
    menu_->setFont(WindowFont());
}

QAction* PreviewMenu::AddItem(const QString& caption, std::function<void()> run,
                              const QKeySequence& shortcut) {
    auto* action = new QAction(caption, &owner_);
    QObject::connect(action, &QAction::triggered, &owner_, [run = std::move(run)] { run(); });
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only through a widget that has the action; on the owner it answers
        // while the menu is closed.
        owner_.addAction(action);
    }
    menu_->addAction(action);
    return action;
}

QMenu* PreviewMenu::AddSubmenu(const QString& caption) {
    QMenu* submenu = menu_->addMenu(caption);
    // A submenu is a window of its own, which takes the application's font rather than its parent's.
    submenu->setFont(menu_->font());
    return submenu;
}

void PreviewMenu::Popup(const QPoint& global) {
    menu_->popup(global);
}

} // namespace ambrel
