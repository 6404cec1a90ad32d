// The toolkit's own floor for the start-up benchmark: an empty Qt Widgets window of the main window's size,
// with nothing in it. What this costs (the loader, QApplication, the platform plugin, the style) every Qt
// Widgets program pays. Drawing no text, it never starts the font database (TextWindow.cpp does); without a
// session bus, as in the benchmark's X server, the accessibility bridge has nobody to talk to, here as in
// every other program measured.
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
