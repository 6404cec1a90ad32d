// The main window's four skinned buttons on a plain window, with their saved properties, for screenshots.
// A fifth, disabled copy of the Exit button shows the engraved caption.
#include "controls/skin/CSkinButton.h"
#include "platform/drawing/Fonts.h"
#include "platform/drawing/PropertyBag.h"
#include "tests/support/SavedButtons.h"

#include <QApplication>
#include <QWidget>
#include <array>

namespace {

ambrel::PropertyBag SavedButton(const QString& caption, bool enabled) {
    ambrel::PropertyBag bag = ambrel::test::MainWindowButtonBag(caption);
    if (!enabled) {
        bag.Set(QStringLiteral("Enabled"), false);
    }
    return bag;
}

struct Placed {
    const char* caption;
    QRect geometry;
    bool enabled;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ambrel::RegisterWindowFonts();

    QWidget window;
    window.setWindowTitle(QStringLiteral("skinbutton demo"));
    window.setFixedSize(336, 110);
    const std::array<Placed, 5> buttons{{
        {"&Выбрать...", {5, 5, 108, 28}, true},
        {"&Скопировать", {3, 41, 105, 28}, true},
        {"В&ыход", {114, 41, 105, 28}, true},
        {"&О программе...", {225, 41, 105, 28}, true},
        {"В&ыход", {114, 77, 105, 28}, false},
    }};
    for (const Placed& placed : buttons) {
        auto* button = new ambrel::CSkinButton(&window);
        button->setGeometry(placed.geometry);
        button->ReadProperties(SavedButton(QString::fromUtf8(placed.caption), placed.enabled));
    }
    window.show();
    return QApplication::exec();
}
