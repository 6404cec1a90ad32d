#include "colour/ColorText.h"
#include "controls/PictureBox.h"
#include "platform/files/HistoryFile.h"
#include "window/Form1.h"
#include "window/PreviewMenu.h"

#include <QAction>
#include <QColor>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace ambrel {

namespace {

constexpr int kSwatchSide = 16;

QIcon SwatchIcon(ColorRef colour) {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    SplitColor(colour, r, g, b);
    QPixmap swatch(kSwatchSide, kSwatchSide);
    swatch.fill(Qt::black);
    QPainter painter(&swatch);
    painter.fillRect(1, 1, kSwatchSide - 2, kSwatchSide - 2, QColor(r, g, b));
    return QIcon(swatch);
}

} // namespace

void Form1::ConnectHistoryItems(PreviewMenu& menu) {
    // Read once, before anything can add to it; a file that cannot be read is an empty history.
    history_.AddAll(ReadHistoryFile(state_.IniPath));
    historyMenu_ = menu.AddSubmenu(tr("Недавние цвета"));
    // The items are made when the submenu opens: the colours' texts follow the format shown then.
    connect(historyMenu_, &QMenu::aboutToShow, this, [this] {
        historyMenu_->clear();
        const std::vector<ColorRef>& colours = history_.Colors();
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const ColorRef colour = colours[i];
            const std::optional<std::string> text = FormatColorText(
                colour, static_cast<FormatMode>(state_.FormatMode), static_cast<ByteOrder>(state_.ByteOrder));
            QAction* item =
                historyMenu_->addAction(SwatchIcon(colour), QString::fromStdString(text.value_or("")));
            connect(item, &QAction::triggered, this, [this, colour] { SetColor(colour, true, true); });
        }
        historyMenu_->addSeparator();
        QAction* clear = historyMenu_->addAction(tr("Очистить"));
        clear->setEnabled(!colours.empty());
        connect(clear, &QAction::triggered, this, &Form1::ClearHistory);
    });
    // Ctrl+Shift+H opens the submenu on its own, at the preview.
    auto* open = new QAction(this);
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    open->setShortcutContext(Qt::WindowShortcut);
    addAction(open);
    connect(open, &QAction::triggered, this, [this] {
        const PictureBox* preview = ui_.picColor;
        historyMenu_->popup(preview->mapToGlobal(preview->rect().center()));
    });
}

void Form1::RememberColor(ColorRef colour) {
    if (history_.Add(colour)) {
        SaveHistory();
    }
}

void Form1::RememberColors(std::span<const ColorRef> newestFirst) {
    if (history_.AddAll(newestFirst)) {
        SaveHistory();
    }
}

void Form1::ClearHistory() {
    if (history_.Clear()) {
        SaveHistory();
    }
}

void Form1::SaveHistory() {
    // As with the settings, a write that fails leaves the old file whole and says nothing.
    WriteHistoryFile(state_.IniPath, history_.Colors());
}

} // namespace ambrel
