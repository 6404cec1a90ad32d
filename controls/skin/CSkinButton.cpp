#include "controls/skin/CSkinButton.h"

#include "controls/AccessibleControls.h"
#include "platform/drawing/Resources.h"
#include "platform/drawing/Screen.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <utility>

namespace ambrel {

namespace {

// A new button placed on a form, in twips.
constexpr double kNewWidthTwips = 1335;
constexpr double kNewHeightTwips = 585;

} // namespace

CSkinButton::CSkinButton(QWidget* parent)
    : RetainedImageWidget(parent), skinLoader_([](std::int16_t id) { return LoadBitmapResource(id); }) {
    setFocusPolicy(Qt::StrongFocus);
    ApplyDefaults();
    InstallAccessibleControls();
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
    ResizeSurface();
}

CSkinButton::~CSkinButton() = default;

void CSkinButton::SetSkinLoader(SkinLoader loader) {
    skinLoader_ = std::move(loader);
}

QSize CSkinButton::sizeHint() const {
    return {PixelsFromTwips(kNewWidthTwips, TwipsPerPixelX()),
            PixelsFromTwips(kNewHeightTwips, TwipsPerPixelY())};
}

void CSkinButton::ResizeSurface() {
    if (Image().Width() != width() || Image().Height() != height()) {
        Canvas() = Surface(width(), height());
    }
}

void CSkinButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ResizeSurface();
    // A button given its size while hidden hears of it only when shown; faces already built at that size are
    // what a rebuild would make again.
    if (facesSize_ == size()) {
        return;
    }
    Redraw(true);
}

} // namespace ambrel
