#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace ambrel {

class PictureBox;

// A picture box as a screen reader sees it. One that reports a position (the marker on a bar) is a slider
// whose value is that position, shown, not set: the box takes it from the mouse alone. Any other is the
// plain widget.
class PictureBoxAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit PictureBoxAccessible(PictureBox* box);

    [[nodiscard]] QAccessible::Role role() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    [[nodiscard]] QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    [[nodiscard]] QVariant maximumValue() const override;
    [[nodiscard]] QVariant minimumValue() const override;
    [[nodiscard]] QVariant minimumStepSize() const override;

private:
    [[nodiscard]] const PictureBox& Box() const;
};

} // namespace ambrel
