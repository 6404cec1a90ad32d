#pragma once

#include "colour/ColorValue.h"
#include "platform/PropertyBag.h"

#include <QWidget>

namespace ambrel {

// Push button that takes its whole look from a skin bitmap; both faces are built once and only copied
// on press and release.
class CSkinButton : public QWidget {
    Q_OBJECT

public:
    explicit CSkinButton(QWidget* parent = nullptr);

    // A new instance placed on a form, or one loaded from its saved properties.
    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

signals:
    void Click();
    void MouseDown(int Button, int Shift, float x, float y);
    void MouseUp(int Button, int Shift, float x, float y);
};

} // namespace ambrel
