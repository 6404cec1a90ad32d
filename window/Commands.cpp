/*
 * Connects the command buttons, the tab strip and the system-colour boxes to their handlers, and
 * switches between the pages. Colours picked in the dialog or from a box go on through SetColor.
 * The system-colour page is built late, by a timer after the first paint or by a press on its tab,
 * whichever comes first; a non-null Frame2 marks it as built.
 */
#include "controls/CBox.h"
#include "controls/MouseArgs.h"
#include "controls/PictureBox.h"
#include "controls/skin/CSkinButton.h"
#include "window/AboutText.h"
#include "window/ColorChooser.h"
#include "window/Form1.h"
#include "window/TabStrip.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <utility>

namespace ambrel {

void Form1::ConnectCommands() {
    connect(ui_.cbCopy, &CSkinButton::Click, this, &Form1::cbCopy_Click);
    connect(ui_.cbSelect, &CSkinButton::Click, this, &Form1::cbSelect_Click);
    connect(ui_.cbAbout, &CSkinButton::Click, this, &Form1::cbAbout_Click);
    connect(ui_.cbExit, &CSkinButton::Click, this, &Form1::cbExit_Click);
    connect(ui_.Tb, &TabStrip::Click, this, &Form1::Tb_Click);
    connect(ui_.Tb, &TabStrip::MouseUp, this, &Form1::Tb_MouseUp);
}

void Form1::ConnectSystemPage() {
    for (std::size_t i = 0; i < ui_.Sys.size(); ++i) {
        const int index = static_cast<int>(i);
        connect(ui_.Sys[i], &CBox::MouseDown, this, [this, index](CBox* Obj) { Sys_MouseDown(index, Obj); });
    }
}

void Form1::EnsureSystemPage() {
    if (ui_.Frame2 == nullptr) {
        BuildSystemPage();
    }
}

void Form1::paintEvent(QPaintEvent* event) {
    // The system-colour page waits until the first page is on the screen; the event loop builds it right
    // after, long before a click can reach its tab.
    if (!systemPageQueued_ && ui_.Frame2 == nullptr) {
        // Set before the timer fires, so that further paints in the meantime do not queue the
        // build again.
        systemPageQueued_ = true;
        QTimer::singleShot(0, this, &Form1::EnsureSystemPage);
    }
    QWidget::paintEvent(event);
}

// The given function stands in for the built-in dialog; an empty one brings the dialog back.
void Form1::SetColorChooser(ColorChooserFunction chooser) {
    colorChooser_ = std::move(chooser);
}

void Form1::cbCopy_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return;
    }
    clipboard->clear();
    clipboard->setText(ui_.txtMain->text());
    RememberColor(state_.CurrentColor);
}

void Form1::cbSelect_Click() {
    // Any failure of the chooser ends the command with nothing changed, like a cancel.
    std::optional<ColorRef> chosen;
    try {
        chosen = colorChooser_ ? colorChooser_(state_.CurrentColor)
                               : ChooseColorInDialog(state_.CurrentColor, this);
    } catch (...) {
        return;
    }
    if (!chosen) {
        return;
    }
    SetColor(*chosen, true, true);
}

void Form1::cbAbout_Click() {
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("AboutText", "About..."),
                    AboutText(), QMessageBox::Ok, this);
    // Plain text keeps any characters that look like markup from being read as such.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void Form1::cbExit_Click() {
    close();
}

void Form1::Sys_MouseDown(int, CBox* Obj) {
    if (Obj != nullptr) {
        SetColor(Obj->BackColor(), true, true);
    }
}

// Takes the same path as a left press. Selecting the page that is already on top merely raises it
// again.
void Form1::Tb_Click() {
    Tb_MouseUp(kLeftButton, 0, 0, 0);
}

void Form1::Tb_MouseUp(int Button, int, float, float) {
    if (Button != kLeftButton) {
        return;
    }
    // Positions count from 1 and pages from 0: position 2 is page 1, the system colours, and
    // position 0 gives -1, which the range test drops. The page is built before it is raised, so
    // that its controls exist when the Tab chain is set.
    const int page = ui_.Tb->SelectedPosition() - 1;
    if (page == 1) {
        EnsureSystemPage();
    }
    if (page >= 0 && page < static_cast<int>(ui_.picTb.size())) {
        ui_.picTb[static_cast<std::size_t>(page)]->raise();
        KeepCoveredPagesOutOfTabChain(static_cast<std::size_t>(page));
    }
    idleSave_.Notice();
}

} // namespace ambrel
