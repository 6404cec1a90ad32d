#include "colour/PastedColor.h"
#include "controls/PictureBox.h"
#include "platform/drawing/EchoedText.h"
#include "platform/drawing/SingleByteText.h"
#include "window/Form1.h"
#include "window/PreviewMenu.h"

#include <QAction>
#include <QClipboard>
#include <QColor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>
#include <array>
#include <optional>
#include <utility>

namespace ambrel {

namespace {

const QString kPasteCaption = QStringLiteral("Вставить цвет");

// How a text is named in a message: on one line, and short.
QString Quoted(const QString& text) {
    constexpr qsizetype kLongest = 32;
    const QString trimmed = text.trimmed();
    if (trimmed.size() > kLongest) {
        return QStringLiteral("«%1%2»").arg(EchoedText(QStringView(trimmed).left(kLongest - 1)),
                                            QChar(0x2026));
    }
    return QStringLiteral("«%1»").arg(EchoedText(trimmed));
}

const std::array<QString, 5> kFormatNames = {QStringLiteral("Dec"), QStringLiteral("Hex"),
                                             QStringLiteral("Oct"), QStringLiteral("RGB"),
                                             QStringLiteral("Bin")};

// The colour a text names in the window's current format, as the box readers see its characters.
std::optional<ColorRef> ColourNamedBy(const QString& text, const FormState& state) {
    return ReadPastedColor(SingleByteText(text), static_cast<FormatMode>(state.FormatMode),
                           static_cast<ByteOrder>(state.ByteOrder));
}

QString ClipboardText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr ? clipboard->text() : QString();
}

} // namespace

void Form1::ConnectColorTextItems(PreviewMenu& menu) {
    // One item per notation; each shows what it would copy, written when the menu opens.
    QMenu* copyAs = menu.AddSubmenu(QStringLiteral("Копировать как"));
    std::array<QAction*, kWebNotations.size()> copyItems{};
    for (std::size_t i = 0; i < kWebNotations.size(); ++i) {
        const WebNotation notation = kWebNotations[i];
        copyItems[i] = new QAction(copyAs);
        connect(copyItems[i], &QAction::triggered, this, [this, notation] { CopyColorAs(notation); });
        copyAs->addAction(copyItems[i]);
    }
    // The first, #rrggbb, also answers Ctrl+Shift+C anywhere in the window.
    copyItems[0]->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copyItems[0]->setShortcutContext(Qt::WindowShortcut);
    addAction(copyItems[0]);
    connect(&menu.Menu(), &QMenu::aboutToShow, this, [this, copyItems] {
        for (std::size_t i = 0; i < kWebNotations.size(); ++i) {
            copyItems[i]->setText(
                QString::fromStdString(WriteWebColor(state_.CurrentColor, kWebNotations[i])));
        }
    });

    QAction* paste = menu.AddItem(
        kPasteCaption, [this] { PasteColor(); }, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    // While the menu is open the item says when the clipboard holds no colour, and cannot be chosen; once it
    // closes the item is whole again, so that its shortcut always answers.
    connect(&menu.Menu(), &QMenu::aboutToShow, this, [this, paste] {
        const QString text = ClipboardText();
        const bool readable = ColourNamedBy(text, state_).has_value();
        paste->setEnabled(readable);
        paste->setText(readable
                           ? kPasteCaption
                           : kPasteCaption + (text.isEmpty() ? QStringLiteral(" (в буфере обмена нет текста)")
                                                             : QStringLiteral(" (в буфере обмена не цвет)")));
    });
    connect(&menu.Menu(), &QMenu::aboutToHide, this, [paste] {
        paste->setEnabled(true);
        paste->setText(kPasteCaption);
    });

    setAcceptDrops(true);
    // A drop on a text box would go into its text, where the box's reader makes another colour of it (or
    // black): the window takes it instead, as anywhere else.
    const QList<QLineEdit*> boxes = findChildren<QLineEdit*>();
    for (QLineEdit* box : boxes) {
        box->setAcceptDrops(false);
    }
}

void Form1::CopyColorAs(WebNotation notation) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return;
    }
    clipboard->clear();
    clipboard->setText(QString::fromStdString(WriteWebColor(state_.CurrentColor, notation)));
}

bool Form1::TakeColorText(const QString& text) {
    const std::optional<ColorRef> colour = ColourNamedBy(text, state_);
    return colour && SetColor(*colour, true, true);
}

bool Form1::PasteColor() {
    const QString text = ClipboardText();
    if (TakeColorText(text)) {
        QToolTip::hideText();
        return true;
    }
    // Never a message box: a short note where the colour would have shown.
    QString why;
    if (text.isEmpty()) {
        why = QStringLiteral("В буфере обмена нет текста");
    } else {
        const QString format =
            state_.FormatMode < kFormatNames.size() ? kFormatNames[state_.FormatMode] : QString();
        why = QStringLiteral("%1 — не цвет:\nни веб-запись (#9aff00, rgb(), hsl(), имя), ни запись %2")
                  .arg(Quoted(text), format);
    }
    const PictureBox* preview = ui_.picColor;
    QToolTip::showText(preview->mapToGlobal(preview->rect().center()), why, ui_.picColor);
    return false;
}

void Form1::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* mime = event->mimeData();
    if (mime->hasColor() || (mime->hasText() && ColourNamedBy(mime->text(), state_))) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void Form1::dropEvent(QDropEvent* event) {
    const QMimeData* mime = event->mimeData();
    bool taken = false;
    if (mime->hasColor()) {
        const QColor colour = qvariant_cast<QColor>(mime->colorData());
        taken = colour.isValid() &&
                SetColor(ComposeColor(colour.red(), colour.green(), colour.blue()), true, true);
    } else if (mime->hasText()) {
        taken = TakeColorText(mime->text());
    }
    if (taken) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

} // namespace ambrel
