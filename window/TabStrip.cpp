#include "window/TabStrip.h"

#include "controls/MouseArgs.h"

#include <QMouseEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <algorithm>

namespace ambrel {

namespace {

// How far the tabs overlap the frame of the client area, as the style draws them.
int FrameOverlap(const QWidget& widget) {
    QStyleOptionTab option;
    option.initFrom(&widget);
    return widget.style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &option, &widget);
}

} // namespace

TabStrip::TabStrip(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(false);
    // A click on a tab takes the keyboard focus, as the platform's tab strip does: the box being edited loses
    // it, and keys stop going to a control of the page that the click covers.
    bar_->setFocusPolicy(Qt::StrongFocus);
    bar_->installEventFilter(this);
    connect(bar_, &QTabBar::currentChanged, this, [this](int) { emit Click(); });
}

int TabStrip::SelectedPosition() const {
    return bar_->currentIndex() + 1;
}

void TabStrip::SelectPosition(int position) {
    if (position >= 1 && position <= bar_->count()) {
        bar_->setCurrentIndex(position - 1);
    }
}

void TabStrip::AddTab(const QIcon& icon, const QString& caption) {
    bar_->addTab(icon, caption);
    PlaceBar();
}

void TabStrip::PlaceBar() {
    const QSize hint = bar_->sizeHint();
    bar_->setGeometry(2, 0, std::min(hint.width(), width() - 4), hint.height());
}

void TabStrip::resizeEvent(QResizeEvent* event) {
    PlaceBar();
    QWidget::resizeEvent(event);
}

void TabStrip::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = bar_->size();
    frame.tabBarRect = bar_->geometry();
    const int top = bar_->height() - FrameOverlap(*this);
    frame.rect = QRect(0, top, width(), height() - top);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

void TabStrip::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseUp(ButtonCode(event->button()), ShiftCode(event->modifiers()),
                 static_cast<float>(event->position().x()), static_cast<float>(event->position().y()));
}

bool TabStrip::eventFilter(QObject* watched, QEvent* event) {
    // The bar selects on the press, so the selection is already current when a release is reported.
    if (watched == bar_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = bar_->mapTo(this, mouse->position());
        emit MouseUp(ButtonCode(mouse->button()), ShiftCode(mouse->modifiers()), static_cast<float>(at.x()),
                     static_cast<float>(at.y()));
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ambrel
