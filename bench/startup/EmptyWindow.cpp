// The toolkit's own floor for the start-up benchmark: an empty Qt Widgets window of the main window's size,
// with nothing in it. What this costs (the loader, QApplication, the font database, the style, the
// accessibility bridge) every Qt Widgets program pays.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.setFixedSize(457, 400);
    window.show();
    return QApplication::exec();
}
