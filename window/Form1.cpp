#include "window/Form1.h"

#include "resources/Version.h"

namespace ambrel {

Form1::Form1(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Ambrel %1.%2").arg(version::kMajor).arg(version::kMinor));
    setFixedSize(457, 400);
}

} // namespace ambrel
