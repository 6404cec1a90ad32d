/*
 * Builds a bag of button properties in which only the caption varies; the other values are fixed,
 * so bags made for different buttons differ in nothing else.
 */
#include "tests/support/SavedButtons.h"

#include <QFont>

namespace ambrel::test {

PropertyBag MainWindowButtonBag(const QString& caption) {
    PropertyBag bag;
    bag.Set(QStringLiteral("buttoncaption"), caption);
    bag.Set(QStringLiteral("textcolor"), 657930);
    bag.Set(QStringLiteral("pressedoffsetx"), 0);
    bag.Set(QStringLiteral("pressedoffsety"), 0);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    bag.Set(QStringLiteral("font"), font);
    bag.Set(QStringLiteral("textcolorpressed"), 15921906);
    return bag;
}

} // namespace ambrel::test
