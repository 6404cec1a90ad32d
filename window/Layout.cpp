#include "controls/CBox.h"
#include "controls/CLine.h"
#include "controls/CSkinButton.h"
#include "controls/LongTextLineEdit.h"
#include "controls/PictureBox.h"
#include "platform/Fonts.h"
#include "platform/PropertyBag.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "resources/Version.h"
#include "window/Form1.h"
#include "window/FrameBox.h"
#include "window/TabStrip.h"
#include "window/Twips.h"

#include <QApplication>
#include <QBitmap>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QTabBar>

namespace ambrel {

namespace {

constexpr ColorRef kRed = 0x000000FF;
constexpr ColorRef kWhite = 0x00FFFFFF;

// One cell of the system-colour grid, in the order of the system-colour numbers n = 0 ... 24.
struct SystemCell {
    int column;
    int row;
    int swatch;
    int label;
    const char* caption;
};

constexpr SystemCell kSystemGrid[] = {
    {1, 1, 0, 0, "Scrollbars"},
    {1, 2, 1, 1, "Desktop"},
    {1, 3, 2, 2, "Active Title Bar"},
    {1, 4, 3, 3, "Inactive Title Bar"},
    {1, 5, 4, 4, "Menu Bar"},
    {1, 6, 5, 5, "Window Bg."},
    {1, 7, 6, 6, "Window Frame"},
    {1, 8, 7, 7, "Menu Text"},
    {1, 9, 14, 15, "Window Text"},
    {2, 1, 8, 14, "Active Title Text"},
    {2, 2, 9, 13, "Active Border"},
    {2, 3, 10, 12, "Inactive Border"},
    {2, 4, 11, 11, "App. Workspace"},
    {2, 5, 15, 10, "Highlight"},
    {2, 6, 12, 9, "Highlight Text"},
    {2, 7, 13, 8, "Button Face"},
    {2, 8, 22, 16, "Button Shadow"},
    {2, 9, 16, 17, "Disabled Text"},
    {3, 1, 17, 18, "Button Text"},
    {3, 2, 18, 19, "Inactive Title Text"},
    {3, 3, 19, 20, "Button Highlight"},
    {3, 4, 23, 21, "Button Dark Shadow"},
    {3, 5, 20, 22, "Button Light Shadow"},
    {3, 6, 21, 23, "Tool Tip Text"},
    {3, 7, 24, 24, "Tool Tip"},
};
constexpr int kGridColumns[] = {90, 2250, 4410};
constexpr int kGridRows[] = {225, 540, 855, 1170, 1485, 1800, 2115, 2430, 2745};

// Places controls given in twips at the screen's pixel size.
class Placer {
public:
    Placer() : perPixelX_(TwipsPerPixelX()), perPixelY_(TwipsPerPixelY()) {}

    [[nodiscard]] QRect Pixels(const TwipsRect& twips) const {
        return TwipsToPixels(twips, perPixelX_, perPixelY_);
    }

    template <class Control> Control* operator()(Control* control, const TwipsRect& twips) const {
        control->setGeometry(Pixels(twips));
        return control;
    }

private:
    double perPixelX_;
    double perPixelY_;
};

// A control inside a frame keeps the window's font; Qt would hand it the frame's bold one.
template <class Control> Control* InFrame(Control* control) {
    control->setFont(WindowFont());
    return control;
}

QGroupBox* MakeFrame(const QString& caption, QWidget* parent) {
    auto* frame = new FrameBox(caption, parent);
    frame->setFont(WindowFont(true));
    return frame;
}

PictureBox* MakePicture(QWidget* parent, ColorRef backColor) {
    auto* picture = new PictureBox(parent);
    picture->BackColor(backColor);
    return picture;
}

QSlider* MakeSlider(QWidget* parent, int minimum, int maximum, int tickEvery) {
    auto* slider = InFrame(new QSlider(Qt::Horizontal, parent));
    slider->setRange(minimum, maximum);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    slider->setTickInterval(tickEvery);
    slider->setTickPosition(QSlider::TicksBelow);
    return slider;
}

// Limits typed text to a number of characters. Unlike QLineEdit's maximum length it leaves a longer text
// written from code whole, as "+9999" after leaving the brightness box.
class TypedLengthValidator final : public QValidator {
public:
    TypedLengthValidator(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

    State validate(QString& input, int&) const override {
        return input.size() <= limit_ ? Acceptable : Invalid;
    }

private:
    int limit_;
};

QLineEdit* MakeNumberBox(QWidget* parent) {
    auto* box = new QLineEdit(QStringLiteral("0"), parent);
    box->setFont(WindowFont(true));
    return box;
}

CBox* MakeSwatch(QWidget* parent, ColorRef backColor) {
    auto* box = InFrame(new CBox(parent));
    PropertyBag bag;
    bag.Set(QStringLiteral("backcolor"), static_cast<qint32>(backColor));
    box->ReadProperties(bag);
    return box;
}

CLine* MakeLine(QWidget* parent) {
    auto* line = new CLine(parent);
    line->ReadProperties(PropertyBag{});
    return line;
}

QLabel* MakeImage(QWidget* parent, const QString& resource) {
    auto* image = new QLabel(parent);
    image->setPixmap(QPixmap::fromImage(ReadBuiltInImage(resource, "gif")));
    return image;
}

// The images of the tab strip's image list.
constexpr QSize kTabImageSize(24, 16);

// The image at its own size, and enlarged two to four times pixel by pixel for screens of those pixel
// densities: asked for any of them, the icon hands out an exact copy instead of smoothing one.
QIcon TabIcon(const QString& resource) {
    QPixmap pixmap = QPixmap::fromImage(ReadBuiltInImage(resource, "bmp"));
    QIcon icon;
    if (pixmap.isNull()) {
        return icon;
    }
    pixmap.setMask(pixmap.createMaskFromColor(Qt::white));
    for (int scale = 1; scale <= 4; ++scale) {
        icon.addPixmap(pixmap.scaled(pixmap.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    return icon;
}

// Placed before its saved properties are read, so that the faces are built once, at their final size.
CSkinButton* MakeButton(QWidget* parent, const QString& caption, const Placer& place,
                        const TwipsRect& twips) {
    auto* button = place(new CSkinButton(parent), twips);
    PropertyBag bag;
    bag.Set(QStringLiteral("buttoncaption"), caption);
    bag.Set(QStringLiteral("textcolor"), 657930);
    bag.Set(QStringLiteral("pressedoffsetx"), 0);
    bag.Set(QStringLiteral("pressedoffsety"), 0);
    bag.Set(QStringLiteral("font"), WindowFont());
    bag.Set(QStringLiteral("textcolorpressed"), 15921906);
    button->ReadProperties(bag);
    return button;
}

} // namespace

void Form1::BuildLayout() {
    const Placer place;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    setWindowTitle(QStringLiteral("Ambrel %1.%2").arg(version::kMajor).arg(version::kMinor));
    // The program gives the application its icon, which the window then shows; a window made without one
    // (in a test, say) makes its own.
    if (QApplication::windowIcon().isNull()) {
        setWindowIcon(ApplicationIcon());
    }
    setFixedSize(place.Pixels({0, 0, 6855, 6000}).size());

    // The strip comes first so that the pages, its later siblings, lie above it.
    ui_.Tb = place(new TabStrip(this), {45, 90, 6765, 3570});
    // Before the tabs, which the strip sizes as they come: Qt's small icon size would shrink the images to 16
    // pixels wide.
    ui_.Tb->Bar()->setIconSize(kTabImageSize);
    ui_.Tb->AddTab(TabIcon(QStringLiteral(":/images/tab-select.bmp")), QStringLiteral("Выбрать"));
    ui_.Tb->AddTab(TabIcon(QStringLiteral(":/images/tab-system.bmp")), QStringLiteral("Система"));
    ui_.Tb->Bar()->setTabData(0, QStringLiteral("select"));
    ui_.Tb->Bar()->setTabData(1, QStringLiteral("system"));

    // Page 1: channels and brightness.
    ui_.picTb[0] = place(MakePicture(this, kRed), {135, 450, 6540, 3075});
    ui_.Frame1 = place(MakeFrame(QStringLiteral("Цвета"), ui_.picTb[0]), {0, 0, 6540, 3075});
    const QString rowImages[] = {QStringLiteral(":/images/row-red.gif"),
                                 QStringLiteral(":/images/row-green.gif"),
                                 QStringLiteral(":/images/row-blue.gif")};
    for (std::size_t i = 0; i < 3; ++i) {
        const int rowTop = 540 * static_cast<int>(i);
        ui_.Image1[i] = place(MakeImage(ui_.Frame1, rowImages[i]), {135, 315 + rowTop, 225, 225});
        ui_.slClr[i] = place(MakeSlider(ui_.Frame1, 0, 255, 5), {450, 225 + rowTop, 3885, 465});
        // The mouse-move handler needs moves with no button held.
        ui_.slClr[i]->setMouseTracking(true);
        ui_.txtClr[i] = place(MakeNumberBox(ui_.Frame1), {4410, 315 + rowTop, 735, 330});
        ui_.txtClr[i]->setMaxLength(3);
        ui_.txtClr[i]->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ui_.txtClr[i]));
        ui_.Clr[i] = place(MakeSwatch(ui_.Frame1, 0), {5355, 270 + rowTop, 1005, 420});
    }
    ui_.CLine1 = place(MakeLine(ui_.Frame1), {180, 2010, 6180, 30});
    ui_.Image1[3] =
        place(MakeImage(ui_.Frame1, QStringLiteral(":/images/row-brightness.gif")), {180, 2385, 225, 225});
    // A line is drawn on its container, beneath the controls: created before the slider it sits under.
    ui_.Line1 = new QWidget(ui_.Frame1);
    {
        const QRect from = place.Pixels({2385, 2700, 0, 0});
        const QRect to = place.Pixels({2385, 2805, 0, 0});
        ui_.Line1->setGeometry(from.left(), from.top(), 1, to.top() - from.top());
        ui_.Line1->setAutoFillBackground(true);
        QPalette palette = ui_.Line1->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
        ui_.Line1->setPalette(palette);
    }
    ui_.slX = place(MakeSlider(ui_.Frame1, -255, 255, 10), {450, 2250, 3885, 465});
    ui_.txtX = place(MakeNumberBox(ui_.Frame1), {4410, 2295, 735, 330});
    ui_.txtX->setValidator(new TypedLengthValidator(4, ui_.txtX));
    ui_.ClrX = place(MakeSwatch(ui_.Frame1, 0), {5355, 2250, 1005, 420});

    // Page 2: the system colours.
    ui_.picTb[1] = place(MakePicture(this, kRed), {135, 495, 6540, 3030});
    // Its frame, swatches and labels come later (BuildSystemPage): the page lies beneath the first one.

    // Format.
    ui_.Frame3 = place(MakeFrame(QStringLiteral("Формат"), this), {45, 3690, 6765, 690});
    // A container for the format buttons alone: it draws nothing, so the frame shows through.
    ui_.Picture1 = place(new QWidget(ui_.Frame3), {90, 270, 3795, 240});
    struct FormatButton {
        std::size_t index;
        const char* caption;
        int left;
    };
    constexpr FormatButton formats[] = {
        {0, "Dec", 0}, {1, "Hex", 765}, {2, "Oct", 1530}, {4, "Bin", 2295}, {3, "RGB", 3060}};
    // Each array is one group of its own. Without a group Qt would group option buttons by their parent,
    // and the frame's search for its own buttons reaches into the format buttons' container: the checked
    // format would then keep the byte-order pair from clearing each other, and the arrow keys would walk from
    // one array into the other.
    auto* formatGroup = new QButtonGroup(this);
    for (const FormatButton& format : formats) {
        ui_.optDecHex[format.index] = place(
            new QRadioButton(QString::fromLatin1(format.caption), ui_.Picture1), {format.left, 0, 690, 240});
        ui_.optDecHex[format.index]->setFont(WindowFont());
        formatGroup->addButton(ui_.optDecHex[format.index]);
    }
    ui_.optHex[0] =
        place(InFrame(new QRadioButton(QStringLiteral("RRGGBB"), ui_.Frame3)), {5715, 135, 960, 240});
    ui_.optHex[1] =
        place(InFrame(new QRadioButton(QStringLiteral("BBGGRR"), ui_.Frame3)), {5715, 405, 960, 240});
    auto* byteOrderGroup = new QButtonGroup(this);
    byteOrderGroup->addButton(ui_.optHex[0]);
    byteOrderGroup->addButton(ui_.optHex[1]);
    ui_.optHex[0]->setChecked(true);
    ui_.optHex[0]->setEnabled(false);
    ui_.optHex[1]->setEnabled(false);

    // Result.
    ui_.Frame5 = place(MakeFrame(QStringLiteral("Результат"), this), {45, 4410, 4920, 645});
    ui_.lblRGB = place(new QLabel(QStringLiteral("RGB(000,000,000)="), ui_.Frame5), {120, 225, 1785, 225});
    ui_.lblRGB->setFont(FixedFont());
    ui_.lblRGB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui_.txtMain =
        place(new LongTextLineEdit(QStringLiteral("RGB(000,000,000)"), ui_.Frame5), {1980, 180, 2850, 360});
    // No length limit: the readers are linear, and the box stays quick with a pasted text of megabytes.
    ui_.txtMain->setFont(FixedFont());

    // Colour preview and the colour dialog's button.
    ui_.Frame4 = place(MakeFrame(QStringLiteral("Цвет/Заливка"), this), {5040, 4410, 1770, 1545});
    ui_.picColor = place(MakePicture(ui_.Frame4, kWhite), {75, 225, 1620, 735});
    ui_.picColor->SetUserScale(2, 1);
    ui_.cbSelect =
        InFrame(MakeButton(ui_.Frame4, QStringLiteral("&Выбрать..."), place, {75, 1035, 1620, 420}));

    // Gradient bar.
    ui_.picGradClr[0] = place(MakePicture(this, kRed), {90, 5115, 345, 270});
    ui_.picGrad = place(MakePicture(this, kWhite), {585, 5115, 3870, 270});
    ui_.picGradClr[1] = place(MakePicture(this, kRed), {4590, 5115, 345, 270});
    ui_.CLine2[0] = place(MakeLine(this), {45, 5445, 4875, 30});

    // Commands.
    ui_.cbCopy = MakeButton(this, QStringLiteral("&Скопировать"), place, {45, 5535, 1575, 420});
    ui_.cbExit = MakeButton(this, QStringLiteral("В&ыход"), place, {1710, 5535, 1575, 420});
    ui_.cbAbout = MakeButton(this, QStringLiteral("&О программе..."), place, {3375, 5535, 1575, 420});
}

void Form1::BuildSystemPage() {
    const Placer place;
    ui_.Frame2 = place(MakeFrame(QStringLiteral("Системные цвета"), ui_.picTb[1]), {0, -45, 6540, 3075});
    for (std::size_t n = 0; n < std::size(kSystemGrid); ++n) {
        const SystemCell& cell = kSystemGrid[n];
        const int left = kGridColumns[cell.column - 1];
        const int top = kGridRows[cell.row - 1];
        const auto swatch = static_cast<std::size_t>(cell.swatch);
        const auto label = static_cast<std::size_t>(cell.label);
        ui_.Sys[swatch] =
            place(MakeSwatch(ui_.Frame2, kSystemColorBase + static_cast<ColorRef>(n)), {left, top, 420, 240});
        auto* caption = InFrame(new QLabel(QString::fromLatin1(cell.caption), ui_.Frame2));
        caption->adjustSize();
        const QString text = caption->text();
        const bool lower = text == QLatin1String("Scrollbars") || text == QLatin1String("Window Text") ||
                           text == QLatin1String("Button Shadow");
        const QRect at = place.Pixels({left + 495, top + (lower ? 45 : 0), 0, 0});
        caption->move(at.topLeft());
        ui_.lblSys[label] = caption;
    }

    ConnectSystemPage();
    // Made after the window was shown, the frame shows only when told; before, it shows with the window.
    if (ui_.picTb[1]->isVisible()) {
        ui_.Frame2->show();
    }
}

} // namespace ambrel
