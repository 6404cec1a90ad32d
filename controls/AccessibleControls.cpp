#include "controls/AccessibleControls.h"

#include "controls/skin/CSkinButton.h"
#include "controls/PictureBox.h"
#include "controls/PictureBoxAccessible.h"
#include "controls/skin/SkinButtonAccessible.h"

#include <QAccessible>

namespace ambrel {

namespace {

// Called with the object's class name, then with each base class's until one answers.
QAccessibleInterface* AccessibleControl(const QString& className, QObject* object) {
    if (className == QLatin1String(CSkinButton::staticMetaObject.className())) {
        return new SkinButtonAccessible(static_cast<CSkinButton*>(object));
    }
    if (className == QLatin1String(PictureBox::staticMetaObject.className())) {
        return new PictureBoxAccessible(static_cast<PictureBox*>(object));
    }
    return nullptr;
}

} // namespace

void InstallAccessibleControls() {
    QAccessible::installFactory(&AccessibleControl);
}

} // namespace ambrel
