#include "controls/pick/MagnifierPick.h"
#include "controls/pick/ScreenColorPick.h"
#include "window/Form1.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <utility>

namespace ambrel {

void Form1::SetScreenPicker(ScreenPickFactory factory) {
    screenPicker_ = std::move(factory);
}

void Form1::PickScreenColor() {
    // A pick still pending (a desktop picker that never answered, say) gives way to the new one: asking again
    // is how the user gets out of it, and whatever it answers later is not heard.
    if (screenPick_) {
        ColorPickSession* pending = screenPick_;
        screenPick_.clear();
        pending->disconnect(this);
        // At once, not when the old session goes: its grabs must not outlast the new one's start.
        pending->Abandon();
        pending->deleteLater();
    }
    std::unique_ptr<ColorPickSession> session = screenPicker_ ? screenPicker_() : MakeScreenColorPick(this);
    if (!session) {
        return;
    }
    if (auto* magnifier = qobject_cast<MagnifierPick*>(session.get())) {
        magnifier->SetLens(lens_);
        connect(magnifier, &MagnifierPick::LensChanged, this,
                [this](const MagnifierLens& lens) { lens_ = lens; });
    }
    // The window owns the session until it ends; it goes once its last signal has been handled.
    session->setParent(this);
    screenPick_ = session.release();
    connect(screenPick_, &ColorPickSession::Picked, this, [this](ColorRef colour) {
        screenPick_->deleteLater();
        screenPick_.clear();
        if (SetColor(colour, true, true)) {
            RememberColor(state_.CurrentColor);
        }
    });
    connect(screenPick_, &ColorPickSession::Cancelled, this, [this] {
        screenPick_->deleteLater();
        screenPick_.clear();
    });
    connect(screenPick_, &ColorPickSession::Failed, this, [this](const QString& message) {
        screenPick_->deleteLater();
        screenPick_.clear();
        auto* box = new QMessageBox(QMessageBox::Warning,
                                    QCoreApplication::translate("PreviewMenu", "Взять цвет с экрана"),
                                    message, QMessageBox::Ok, this);
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    screenPick_->Start();
}

} // namespace ambrel
