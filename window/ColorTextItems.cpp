#include "colour/PastedColor.h"
#include "controls/PictureBox.h"
#include "platform/desktop/ClipboardText.h"
#include "platform/drawing/EchoedText.h"
#include "platform/drawing/SingleByteText.h"
#include "window/Form1.h"
#include "window/PreviewMenu.h"

#include <QAction>
#include <QClipboard>
#include <QColor>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace ambrel {

namespace {

QString PasteCaption() {
    return QCoreApplication::translate("PreviewMenu", "Вставить цвет");
}

// How a text is named in a message: on one line, and short.
QString Quoted(const QString& text) {
    constexpr qsizetype kLongest = 32;
    const QString trimmed = text.trimmed();
    const QString shown = trimmed.size() > kLongest
                              ? EchoedText(QStringView(trimmed).left(kLongest - 1)) + QChar(0x2026)
                              : EchoedText(trimmed);
    return QCoreApplication::translate("PreviewMenu", "«%1»", "a text quoted in a message").arg(shown);
}

const std::array<QString, 5> kFormatNames = {QStringLiteral("Dec"), QStringLiteral("Hex"),
                                             QStringLiteral("Oct"), QStringLiteral("RGB"),
                                             QStringLiteral("Bin")};

// The colour a text names in the window's current format, as the box readers see its characters.
std::optional<ColorRef> ColourNamedBy(const QString& text, const FormState& state) {
    return ReadPastedColor(SingleByteText(text), static_cast<FormatMode>(state.FormatMode),
                           static_cast<ByteOrder>(state.ByteOrder));
}

// Why a text was not taken, in a note for the user.
QString WhyNotAColour(const QString& text, const FormState& state) {
    const QString format =
        state.FormatMode < kFormatNames.size() ? kFormatNames[state.FormatMode] : QString();
    return QCoreApplication::translate(
               "PreviewMenu", "%1 — не цвет:\nни веб-запись (#9aff00, rgb(), hsl(), имя), ни запись %2")
        .arg(Quoted(text), format);
}

// Never a message box: a short note where the colour would have shown.
void ShowNote(PictureBox& preview, const QString& note) {
    QToolTip::showText(preview.mapToGlobal(preview.rect().center()), note, &preview);
}

// A colour dragged from another program: red, green, blue and alpha, 16 bits each in the machine's byte
// order, and nothing else.
const QString kColourType = QStringLiteral("application/x-color");

std::optional<ColorRef> ColourFromPayload(const QByteArray& payload) {
    std::array<std::uint16_t, 4> channels{};
    if (payload.size() != static_cast<qsizetype>(sizeof(channels))) {
        return std::nullopt;
    }
    std::memcpy(channels.data(), payload.constData(), sizeof(channels));
    const auto byte = [](std::uint16_t value) { return (value + 128) / 257; };
    return ComposeColor(byte(channels[0]), byte(channels[1]), byte(channels[2]));
}

// A clipboard owner that does not answer in this time is given up: the window never waits on another
// program.
constexpr std::chrono::seconds kClipboardPatience{1};

// Why the clipboard gave no colour, where it gave no text to name.
QString WhyNoClipboardText(ClipboardReading::Kind kind) {
    switch (kind) {
    case ClipboardReading::Kind::TooLong:
        return QCoreApplication::translate("PreviewMenu", "В буфере обмена не цвет: текст слишком длинный");
    case ClipboardReading::Kind::NoAnswer:
        return QCoreApplication::translate("PreviewMenu", "Программа, владеющая буфером обмена, не отвечает");
    case ClipboardReading::Kind::Text:
    case ClipboardReading::Kind::NoText:
        break;
    }
    return QCoreApplication::translate("PreviewMenu", "В буфере обмена нет текста");
}

} // namespace

void Form1::ConnectColorTextItems(PreviewMenu& menu) {
    // One item per notation; each shows what it would copy, written when the menu opens.
    QMenu* copyAs = menu.AddSubmenu(QCoreApplication::translate("PreviewMenu", "Копировать как"));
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
        PasteCaption(), [this] { PasteColor(); }, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    // While the menu is open the item says when the clipboard holds no colour, and cannot be chosen; once it
    // closes the item is whole again, so that its shortcut always answers. The menu opens at once: the item
    // changes when the clipboard's owner answers, and stays as it is while the owner says nothing.
    const auto openings = std::make_shared<int>(0);
    connect(&menu.Menu(), &QMenu::aboutToShow, this, [this, paste, openings] {
        const int opening = ++*openings;
        RequestClipboardText(
            *paste, kClipboardPatience, [this, paste, openings, opening](const ClipboardReading& reading) {
                if (*openings != opening || reading.kind == ClipboardReading::Kind::NoAnswer) {
                    return;
                }
                const bool readable = ColourNamedBy(reading.text, state_).has_value();
                paste->setEnabled(readable);
                paste->setText(readable ? PasteCaption()
                               : reading.kind == ClipboardReading::Kind::NoText
                                   ? QCoreApplication::translate("PreviewMenu",
                                                                 "Вставить цвет (в буфере обмена нет текста)")
                                   : QCoreApplication::translate("PreviewMenu",
                                                                 "Вставить цвет (в буфере обмена не цвет)"));
            });
    });
    connect(&menu.Menu(), &QMenu::aboutToHide, this, [paste, openings] {
        ++*openings;
        paste->setEnabled(true);
        paste->setText(PasteCaption());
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
    RememberColor(state_.CurrentColor);
}

bool Form1::TakeColorText(const QString& text) {
    const std::optional<ColorRef> colour = ColourNamedBy(text, state_);
    if (!colour || !SetColor(*colour, true, true)) {
        return false;
    }
    RememberColor(state_.CurrentColor);
    return true;
}

void Form1::PasteColor() {
    RequestClipboardText(*this, kClipboardPatience, [this](const ClipboardReading& reading) {
        if (reading.kind == ClipboardReading::Kind::Text && TakeColorText(reading.text)) {
            QToolTip::hideText();
            return;
        }
        ShowNote(*ui_.picColor, reading.kind == ClipboardReading::Kind::Text
                                    ? WhyNotAColour(reading.text, state_)
                                    : WhyNoClipboardText(reading.kind));
    });
}

void Form1::dragEnterEvent(QDragEnterEvent* event) {
    // Whatever could hold a colour is let in: a drop that holds none then says why, as a paste does.
    const QMimeData* mime = event->mimeData();
    if (IsPaletteDrop(*mime) || (event->source() != nullptr && mime->hasColor()) ||
        mime->hasFormat(kColourType) || mime->hasText()) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void Form1::dropEvent(QDropEvent* event) {
    const QMimeData* mime = event->mimeData();
    // A palette file goes into the history (PaletteItems.cpp).
    if (IsPaletteDrop(*mime)) {
        if (DropPalette(*mime)) {
            event->acceptProposedAction();
        } else {
            event->ignore();
        }
        return;
    }
    std::optional<ColorRef> colour;
    QString why;
    if (event->source() != nullptr && mime->hasColor()) {
        // Dragged inside the program (from the colour dialog's wells): Qt hands over the colour itself.
        const QColor dragged = qvariant_cast<QColor>(mime->colorData());
        if (dragged.isValid()) {
            colour = ComposeColor(dragged.red(), dragged.green(), dragged.blue());
        }
    } else if (mime->hasFormat(kColourType)) {
        const QByteArray payload = mime->data(kColourType);
        colour = ColourFromPayload(payload);
        if (!colour) {
            why = QCoreApplication::translate(
                      "PreviewMenu",
                      "Перетащенный цвет не прочитан: в записи %1 должно быть 8 байт, а пришло %2")
                      .arg(kColourType)
                      .arg(payload.size());
        }
    }
    if (!colour && mime->hasText()) {
        const QString text = mime->text();
        colour = ColourNamedBy(text, state_);
        if (!colour) {
            why = text.isEmpty() ? QCoreApplication::translate("PreviewMenu", "В перетащенном нет текста")
                                 : WhyNotAColour(text, state_);
        }
    }
    if (colour && SetColor(*colour, true, true)) {
        RememberColor(state_.CurrentColor);
        QToolTip::hideText();
        event->acceptProposedAction();
        return;
    }
    event->ignore();
    ShowNote(*ui_.picColor,
             why.isEmpty() ? QCoreApplication::translate("PreviewMenu", "Перетащенное — не цвет") : why);
}

} // namespace ambrel
