// The start-up benchmark's floor for a window with text: the empty window with one label. Drawing a line of
// text starts what the empty window never needs: the font database (fontconfig reads its configuration and
// the font list), one font engine, shaping and the glyph cache. Every Qt Widgets program that shows any text
// pays this on top of the empty window.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Text window"));
    window.setFixedSize(457, 400);
    // Away from the spot the benchmark watches, right of the tabs of the other windows.
    (new QLabel(QStringLiteral("Текст"), &window))->setGeometry(9, 40, 100, 16);
    window.show();
    return QApplication::exec();
}
