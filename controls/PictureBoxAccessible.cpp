/*
 * Presents a picture box to assistive tools, reading the box's reported value afresh at each
 * query, so the role and the value interface appear as soon as a first value is reported.
 */
#include "controls/PictureBoxAccessible.h"

#include "controls/PictureBox.h"

namespace ambrel {

PictureBoxAccessible::PictureBoxAccessible(PictureBox* box) : QAccessibleWidget(box) {}

const PictureBox& PictureBoxAccessible::Box() const {
    // The constructor accepts only a PictureBox, so the cast holds.
    return *static_cast<const PictureBox*>(widget());
}

QAccessible::Role PictureBoxAccessible::role() const {
    return Box().ReportedValue() ? QAccessible::Slider : QAccessibleWidget::role();
}

void* PictureBoxAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::ValueInterface && Box().ReportedValue()) {
        // The cast matters: the caller gets a void pointer, which has to point at the value
        // interface base and not at the start of the object.
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

QVariant PictureBoxAccessible::currentValue() const {
    const auto shown = Box().ReportedValue();
    return shown ? QVariant(shown->value) : QVariant();
}

void PictureBoxAccessible::setCurrentValue(const QVariant&) {}

QVariant PictureBoxAccessible::maximumValue() const {
    const auto shown = Box().ReportedValue();
    return shown ? QVariant(shown->maximum) : QVariant();
}

QVariant PictureBoxAccessible::minimumValue() const {
    const auto shown = Box().ReportedValue();
    return shown ? QVariant(shown->minimum) : QVariant();
}

QVariant PictureBoxAccessible::minimumStepSize() const {
    return 1;
}

} // namespace ambrel
