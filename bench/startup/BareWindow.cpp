// The yardstick of the start-up benchmark: a plain Qt Widgets window of the same size with the same stock
// controls as the main window (a tab bar, four sliders, five text boxes, seven option buttons, five frames
// and thirty labels), built the plainest way and nothing else.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The window is declared after the application and so destroyed before it, as Qt requires of
    // widgets. It owns the controls made with new below, through their parents, and deletes them
    // with itself.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(457, 400);

    auto* tabs = new QTabBar(&window);
    tabs->addTab(QStringLiteral("Выбрать"));
    tabs->addTab(QStringLiteral("Система"));
    tabs->setGeometry(3, 6, 180, 24);

    auto* colours = new QGroupBox(QStringLiteral("Цвета"), &window);
    colours->setGeometry(9, 30, 436, 205);
    auto* system = new QGroupBox(QStringLiteral("Системные цвета"), &window);
    system->setGeometry(9, 30, 436, 205);
    // Both frames have the same rectangle, and the one created later would lie on top. Lowering it
    // leaves the colours frame in front; the tab bar is not connected to anything that would swap
    // them.
    system->lower();
    for (int row = 0; row < 4; ++row) {
        // The first three rows stand 36 pixels apart, at 15, 51 and 87; the fourth is set off at
        // 150 and its slider also runs below zero, from -255 to 255.
        const int top = row < 3 ? 15 + 36 * row : 150;
        auto* slider = new QSlider(Qt::Horizontal, colours);
        slider->setRange(row < 3 ? 0 : -255, 255);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setGeometry(30, top, 259, 31);
        (new QLineEdit(QStringLiteral("0"), colours))->setGeometry(294, top + 6, 49, 22);
        (new QLabel(QStringLiteral("•"), colours))->setGeometry(9, top + 6, 15, 15);
    }
    // Fills columns of nine from top to bottom: label 24 lands in column 24 / 9 = 2, row 24 % 9 =
    // 6, at x = 39 + 288 = 327 and y = 15 + 126 = 141.
    for (int n = 0; n < 25; ++n) {
        (new QLabel(QStringLiteral("System colour %1").arg(n), system))
            ->setGeometry(39 + 144 * (n / 9), 15 + 21 * (n % 9), 100, 16);
    }

    auto* format = new QGroupBox(QStringLiteral("Формат"), &window);
    format->setGeometry(3, 246, 451, 46);
    const char* formats[] = {"Dec", "Hex", "Oct", "Bin", "RGB"};
    for (int i = 0; i < 5; ++i) {
        (new QRadioButton(QString::fromLatin1(formats[i]), format))->setGeometry(6 + 51 * i, 18, 46, 16);
    }
    (new QRadioButton(QStringLiteral("RRGGBB"), format))->setGeometry(381, 9, 64, 16);
    (new QRadioButton(QStringLiteral("BBGGRR"), format))->setGeometry(381, 27, 64, 16);

    auto* result = new QGroupBox(QStringLiteral("Результат"), &window);
    result->setGeometry(3, 294, 328, 43);
    (new QLabel(QStringLiteral("RGB(0,0,0)="), result))->setGeometry(8, 15, 119, 15);
    (new QLineEdit(QStringLiteral("0"), result))->setGeometry(132, 12, 190, 24);

    auto* preview = new QGroupBox(QStringLiteral("Цвет/Заливка"), &window);
    preview->setGeometry(336, 294, 118, 103);

    // Shown last, so the children appear together with the window; a child added to a visible
    // window would need a show() of its own.
    window.show();
    return QApplication::exec();
}
