/*
 * Builds what the skin button tests work on: buttons loaded from a property bag, a row of four in
 * one window, and synthetic skin images, with helpers that read a face back as pixels. A button is
 * given its size before its properties, because reading the properties builds the faces at the
 * size in force. MakeSkin works by overpainting: the cells come first, then their corners, then
 * the metadata rows, so the order of its steps decides which colour a pixel ends up with.
 */
#include "SkinButtonSupport.h"

#include <QFont>
#include <QTest>
#include <utility>

namespace ambrel::test {

std::unique_ptr<CSkinButton> MakeButton(const PropertyBag& bag, QSize size, CSkinButton::SkinLoader loader) {
    auto button = std::make_unique<CSkinButton>();
    if (loader) {
        button->SetSkinLoader(std::move(loader));
    }
    button->resize(size);
    button->ReadProperties(bag);
    return button;
}

CommandButtonRow::CommandButtonRow() {
    window.resize(460, 80);
    const std::array<const char*, 4> captions{"&Выбрать...", "&Скопировать", "В&ыход", "&О программе..."};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // The window owns the buttons through Qt's parent link, so the array holds plain pointers
        // that die with the window.
        buttons[i] = new CSkinButton(&window);
        // Steps of 110 with a width of 105 leave 5 pixels between neighbours; the last button ends
        // at 3 * 110 + 105 = 435, inside the 460 of the window.
        buttons[i]->setGeometry(static_cast<int>(i) * 110, 10, 105, 28);
        buttons[i]->ReadProperties(MainWindowButtonBag(QString::fromUtf8(captions[i])));
        spies[i] = std::make_unique<QSignalSpy>(buttons[i], &CSkinButton::Click);
    }
}

bool CommandButtonRow::ShowActive() {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

std::array<int, 4> CommandButtonRow::Clicks() const {
    std::array<int, 4> clicks{};
    for (std::size_t i = 0; i < spies.size(); ++i) {
        clicks[i] = static_cast<int>(spies[i]->count());
    }
    return clicks;
}

Surface PressedFace(CSkinButton& button) {
    const QPoint at(1, 1);
    QTest::mousePress(&button, Qt::RightButton, {}, at);
    // Take the face before the release, which brings the normal one back.
    Surface face = button.Image();
    QTest::mouseRelease(&button, Qt::RightButton, {}, at);
    return face;
}

ColorRef PixelOf(const QImage& image, int x, int y) {
    return FromQRgb(image.pixel(x, y));
}

void PutPixel(QImage& image, int x, int y, ColorRef colour) {
    image.setPixel(x, y, ToQRgb(colour));
}

QImage MakeSkin(const SkinShape& shape) {
    const int s = shape.cell;
    const int metaRow = 2 * s;
    const int lastRow = metaRow + shape.extraRows;
    // Two cells of 2s by 2s side by side, then the metadata row and the extra rows: cell 6 with no
    // extra rows gives 24 x 13.
    QImage skin(4 * s, lastRow + 1, QImage::Format_RGB32);
    // Every cell pixel its own colour, so that a face pixel names the skin pixel it came from.
    for (int y = 0; y < metaRow; ++y) {
        for (int x = 0; x < 4 * s; ++x) {
            // Pixel (5, 3) becomes 0x00800305. The colours stay distinct as long as x and y are
            // below 256, so up to a cell size of 64.
            PutPixel(skin, x, y, static_cast<ColorRef>(x | (y << 8) | (0x80 << 16)));
        }
    }
    for (const int x0 : {0, 2 * s}) {
        for (const auto& [x, y] : {std::pair{0, 0}, {2 * s - 1, 0}, {0, 2 * s - 1}, {2 * s - 1, 2 * s - 1}}) {
            PutPixel(skin, x0 + x, y, shape.key);
        }
    }
    for (int y = metaRow; y <= lastRow; ++y) {
        for (int x = 0; x < 4 * s; ++x) {
            PutPixel(skin, x, y, y == metaRow ? shape.key : 0x00777777);
        }
    }
    PutPixel(skin, 0, metaRow, shape.normalFill);
    PutPixel(skin, 1, metaRow, shape.pressedFill);
    PutPixel(skin, 2, metaRow, shape.key);
    if (shape.extraRows > 0) {
        // Decoys: the values must come from the last row, the fills from row 2s.
        for (int x = 3; x <= 7; ++x) {
            PutPixel(skin, x, metaRow, 0x00123456);
        }
    }
    // With no extra rows this is the metadata row itself, and the values sit beside the fills in
    // columns 0 to 2. With cell 6 and two extra rows the fills stay in row 12 and the values go to
    // row 14. Column 7 must exist, so the cell size has to be at least 2.
    PutPixel(skin, 3, lastRow, shape.textColor);
    PutPixel(skin, 4, lastRow, shape.pressedTextColor);
    PutPixel(skin, 5, lastRow, shape.cellSizePixel);
    PutPixel(skin, 6, lastRow, shape.offsetXPixel);
    PutPixel(skin, 7, lastRow, shape.offsetYPixel);
    return skin;
}

std::vector<std::pair<int, int>> PixelsOfColor(const Surface& face, const Rect& area, ColorRef colour) {
    std::vector<std::pair<int, int>> found;
    // The right and bottom edges are exclusive, so an empty rectangle finds nothing.
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (face.Pixel(x, y) == colour) {
                found.emplace_back(x, y);
            }
        }
    }
    return found;
}

} // namespace ambrel::test
