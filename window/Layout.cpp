#include "controls/CBox.h"
#include "controls/CLine.h"
#include "controls/LongTextLineEdit.h"
#include "controls/PictureBox.h"
#include "controls/skin/CSkinButton.h"
#include "platform/drawing/Fonts.h"
#include "platform/drawing/PropertyBag.h"
#include "platform/drawing/Resources.h"
#include "platform/drawing/Screen.h"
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
#include <type_traits>

namespace ambrel {

namespace {

constexpr ColorRef kRed = 0x000000FF;
constexpr ColorRef kWhite = 0x00FFFFFF;

// One cell of the system-colour grid, in the order of the system-colour numbers n = 0 ... 24: its column
// and row (from 1), the swatch Sys(swatch) and its label lblSys(label), and whether the label stands lower.
struct SystemCell {
    int column;
    int row;
    int swatch;
    int label;
    const char* caption;
    bool lowered = false;
};

constexpr SystemCell kSystemGrid[] = {
    {1, 1, 0, 0, "Scrollbars", true},
    {1, 2, 1, 1, "Desktop"},
    {1, 3, 2, 2, "Active Title Bar"},
    {1, 4, 3, 3, "Inactive Title Bar"},
    {1, 5, 4, 4, "Menu Bar"},
    {1, 6, 5, 5, "Window Bg."},
    {1, 7, 6, 6, "Window Frame"},
    {1, 8, 7, 7, "Menu Text"},
    {1, 9, 14, 15, "Window Text", true},
    {2, 1, 8, 14, "Active Title Text"},
    {2, 2, 9, 13, "Active Border"},
    {2, 3, 10, 12, "Inactive Border"},
    {2, 4, 11, 11, "App. Workspace"},
    {2, 5, 15, 10, "Highlight"},
    {2, 6, 12, 9, "Highlight Text"},
    {2, 7, 13, 8, "Button Face"},
    {2, 8, 22, 16, "Button Shadow", true},
    {2, 9, 16, 17, "Disabled Text"},
    {3, 1, 17, 18, "Button Text"},
    {3, 2, 18, 19, "Inactive Title Text"},
    {3, 3, 19, 20, "Button Highlight"},
    {3, 4, 23, 21, "Button Dark Shadow"},
    {3, 5, 20, 22, "Button Light Shadow"},
    {3, 6, 21, 23, "Tool Tip Text"},
    {3, 7, 24, 24, "Tool Tip"},
};
// Swatch lefts by column and tops by row, in Frame2; each swatch is 420 x 240. A label stands 495 twips right
// of its swatch, a lowered one 45 twips lower.
constexpr int kGridColumns[] = {90, 2250, 4410};
constexpr int kGridRows[] = {225, 540, 855, 1170, 1485, 1800, 2115, 2430, 2745};
constexpr int kSwatchWidth = 420;
constexpr int kSwatchHeight = 240;
constexpr int kLabelOffset = 495;
constexpr int kLabelDrop = 45;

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

// The tab pages lie under their frames, which cover them whole, and what draws on the gradient ends draws all
// of them: no image is made before something draws.
PictureBox* MakePage(QWidget* parent) {
    auto* page = new PictureBox(parent);
    page->DeferImage();
    page->BackColor(kRed);
    return page;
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

// A line edit lays its text out again at every change of style, font or length limit: a box is made empty
// and given its text once it has all of them, so that the text is shaped once, in the box's own font.
QLineEdit* MakeNumberBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setFont(WindowFont(true));
    return box;
}

// Placed before its properties are read, so that the swatch is drawn once, at its final size.
CBox* MakeSwatch(QWidget* parent, ColorRef backColor, const QRect& place) {
    auto* box = InFrame(new CBox(parent));
    box->setGeometry(place);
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

// The main window's buttons, read from the properties saved with the layout.
void ReadButtonProperties(CSkinButton* button, const QString& caption) {
    PropertyBag bag;
    bag.Set(QStringLiteral("buttoncaption"), caption);
    bag.Set(QStringLiteral("textcolor"), 657930);
    bag.Set(QStringLiteral("pressedoffsetx"), 0);
    bag.Set(QStringLiteral("pressedoffsety"), 0);
    bag.Set(QStringLiteral("font"), WindowFont());
    bag.Set(QStringLiteral("textcolorpressed"), 15921906);
    button->ReadProperties(bag);
}

using Controls = Form1::Controls;

// Where a placed control is kept, and where its container is; the window itself has no entry.
using Keep = void (*)(Controls&, QWidget*);
using Container = QWidget* (*)(const Controls&);

template <auto Member> void Into(Controls& ui, QWidget* control) {
    auto& field = ui.*Member;
    field = qobject_cast<std::remove_reference_t<decltype(field)>>(control);
}

template <auto Member, std::size_t Index> void Into(Controls& ui, QWidget* control) {
    auto& field = (ui.*Member)[Index];
    field = qobject_cast<std::remove_reference_t<decltype(field)>>(control);
}

template <auto Member> QWidget* In(const Controls& ui) {
    return ui.*Member;
}

template <auto Member, std::size_t Index> QWidget* In(const Controls& ui) {
    return (ui.*Member)[Index];
}

// What each control is, with the settings that come with it.
enum class Kind {
    TabStrip,         // the two tabs of kTabs
    Page,             // picture box, no border, red
    Picture,          // picture box, no border, persistent image, white
    Preview,          // as Picture, user scale 2 units wide and 1 high
    Frame,            // frame with its caption, bold
    Group,            // a container that draws nothing
    RowImage,         // a row marker, the image named
    ChannelSlider,    // 0..255, steps 1 and 5, a tick every 5; follows the mouse with no button held
    BrightnessSlider, // -255..+255, steps 1 and 5, a tick every 10
    ChannelBox,       // text "0", at most 3 characters, bold, digits only
    BrightnessBox,    // text "0", at most 4 typed characters, bold
    Swatch,           // CBox, BackColor 0
    EtchedLine,       // CLine, horizontal
    Tick,             // a line one pixel wide from (left, top) down by height
    FormatOption,     // option button of optDecHex
    ByteOrderOption,  // option button of optHex, disabled
    RgbLabel,         // Courier New 9 pt, right-aligned
    ResultBox,        // Courier New 9 pt, no length limit
    Button,           // CSkinButton with the saved properties of the window's buttons
};

// One control: kept where `keep` says, in its container, at its place in twips. `text` is its caption,
// design text or image (UTF-8), where it has one. The rows stand in the order the controls are made, which
// is their stacking and keyboard order.
struct Placement {
    Keep keep;
    Container container;
    TwipsRect twips;
    Kind kind;
    const char* text = nullptr;
};

constexpr Placement kLayout[] = {
    // The strip comes first so that the pages, its later siblings, lie above it.
    {Into<&Controls::Tb>, nullptr, {45, 90, 6765, 3570}, Kind::TabStrip},
    // Page 1: channels and brightness.
    {Into<&Controls::picTb, 0>, nullptr, {135, 450, 6540, 3075}, Kind::Page},
    {Into<&Controls::Frame1>, In<&Controls::picTb, 0>, {0, 0, 6540, 3075}, Kind::Frame, "Цвета"},
    {Into<&Controls::Image1, 0>,
     In<&Controls::Frame1>,
     {135, 315, 225, 225},
     Kind::RowImage,
     ":/images/row-red.gif"},
    {Into<&Controls::slClr, 0>, In<&Controls::Frame1>, {450, 225, 3885, 465}, Kind::ChannelSlider},
    {Into<&Controls::txtClr, 0>, In<&Controls::Frame1>, {4410, 315, 735, 330}, Kind::ChannelBox},
    {Into<&Controls::Clr, 0>, In<&Controls::Frame1>, {5355, 270, 1005, 420}, Kind::Swatch},
    {Into<&Controls::Image1, 1>,
     In<&Controls::Frame1>,
     {135, 855, 225, 225},
     Kind::RowImage,
     ":/images/row-green.gif"},
    {Into<&Controls::slClr, 1>, In<&Controls::Frame1>, {450, 765, 3885, 465}, Kind::ChannelSlider},
    {Into<&Controls::txtClr, 1>, In<&Controls::Frame1>, {4410, 855, 735, 330}, Kind::ChannelBox},
    {Into<&Controls::Clr, 1>, In<&Controls::Frame1>, {5355, 810, 1005, 420}, Kind::Swatch},
    {Into<&Controls::Image1, 2>,
     In<&Controls::Frame1>,
     {135, 1395, 225, 225},
     Kind::RowImage,
     ":/images/row-blue.gif"},
    {Into<&Controls::slClr, 2>, In<&Controls::Frame1>, {450, 1305, 3885, 465}, Kind::ChannelSlider},
    {Into<&Controls::txtClr, 2>, In<&Controls::Frame1>, {4410, 1395, 735, 330}, Kind::ChannelBox},
    {Into<&Controls::Clr, 2>, In<&Controls::Frame1>, {5355, 1350, 1005, 420}, Kind::Swatch},
    {Into<&Controls::CLine1>, In<&Controls::Frame1>, {180, 2010, 6180, 30}, Kind::EtchedLine},
    {Into<&Controls::Image1, 3>,
     In<&Controls::Frame1>,
     {180, 2385, 225, 225},
     Kind::RowImage,
     ":/images/row-brightness.gif"},
    // A line is drawn on its container, beneath the controls: made before the slider it sits under.
    {Into<&Controls::Line1>, In<&Controls::Frame1>, {2385, 2700, 0, 2805 - 2700}, Kind::Tick},
    {Into<&Controls::slX>, In<&Controls::Frame1>, {450, 2250, 3885, 465}, Kind::BrightnessSlider},
    {Into<&Controls::txtX>, In<&Controls::Frame1>, {4410, 2295, 735, 330}, Kind::BrightnessBox},
    {Into<&Controls::ClrX>, In<&Controls::Frame1>, {5355, 2250, 1005, 420}, Kind::Swatch},
    // Page 2: the system colours. Its frame, swatches and labels come later (BuildSystemPage): the page lies
    // beneath the first one.
    {Into<&Controls::picTb, 1>, nullptr, {135, 495, 6540, 3030}, Kind::Page},
    // Format.
    {Into<&Controls::Frame3>, nullptr, {45, 3690, 6765, 690}, Kind::Frame, "Формат"},
    // A container for the format buttons alone: it draws nothing, so the frame shows through.
    {Into<&Controls::Picture1>, In<&Controls::Frame3>, {90, 270, 3795, 240}, Kind::Group},
    {Into<&Controls::optDecHex, 0>, In<&Controls::Picture1>, {0, 0, 690, 240}, Kind::FormatOption, "Dec"},
    {Into<&Controls::optDecHex, 1>, In<&Controls::Picture1>, {765, 0, 690, 240}, Kind::FormatOption, "Hex"},
    {Into<&Controls::optDecHex, 2>, In<&Controls::Picture1>, {1530, 0, 690, 240}, Kind::FormatOption, "Oct"},
    {Into<&Controls::optDecHex, 4>, In<&Controls::Picture1>, {2295, 0, 690, 240}, Kind::FormatOption, "Bin"},
    {Into<&Controls::optDecHex, 3>, In<&Controls::Picture1>, {3060, 0, 690, 240}, Kind::FormatOption, "RGB"},
    {Into<&Controls::optHex, 0>,
     In<&Controls::Frame3>,
     {5715, 135, 960, 240},
     Kind::ByteOrderOption,
     "RRGGBB"},
    {Into<&Controls::optHex, 1>,
     In<&Controls::Frame3>,
     {5715, 405, 960, 240},
     Kind::ByteOrderOption,
     "BBGGRR"},
    // Result.
    {Into<&Controls::Frame5>, nullptr, {45, 4410, 4920, 645}, Kind::Frame, "Результат"},
    {Into<&Controls::lblRGB>,
     In<&Controls::Frame5>,
     {120, 225, 1785, 225},
     Kind::RgbLabel,
     "RGB(000,000,000)="},
    {Into<&Controls::txtMain>,
     In<&Controls::Frame5>,
     {1980, 180, 2850, 360},
     Kind::ResultBox,
     "RGB(000,000,000)"},
    // Colour preview and the colour dialog's button.
    {Into<&Controls::Frame4>, nullptr, {5040, 4410, 1770, 1545}, Kind::Frame, "Цвет/Заливка"},
    {Into<&Controls::picColor>, In<&Controls::Frame4>, {75, 225, 1620, 735}, Kind::Preview},
    {Into<&Controls::cbSelect>, In<&Controls::Frame4>, {75, 1035, 1620, 420}, Kind::Button, "&Выбрать..."},
    // Gradient bar.
    {Into<&Controls::picGradClr, 0>, nullptr, {90, 5115, 345, 270}, Kind::Page},
    {Into<&Controls::picGrad>, nullptr, {585, 5115, 3870, 270}, Kind::Picture},
    {Into<&Controls::picGradClr, 1>, nullptr, {4590, 5115, 345, 270}, Kind::Page},
    {Into<&Controls::CLine2, 0>, nullptr, {45, 5445, 4875, 30}, Kind::EtchedLine},
    // Commands.
    {Into<&Controls::cbCopy>, nullptr, {45, 5535, 1575, 420}, Kind::Button, "&Скопировать"},
    {Into<&Controls::cbExit>, nullptr, {1710, 5535, 1575, 420}, Kind::Button, "В&ыход"},
    {Into<&Controls::cbAbout>, nullptr, {3375, 5535, 1575, 420}, Kind::Button, "&О программе..."},
};

constexpr Placement kSystemFrame = {
    Into<&Controls::Frame2>, In<&Controls::picTb, 1>, {0, -45, 6540, 3075}, Kind::Frame, "Системные цвета"};

// The tabs of Tb: caption, key and image, by position.
struct Tab {
    const char* caption;
    const char* key;
    const char* image;
};

constexpr Tab kTabs[] = {
    {"Выбрать", "select", ":/images/tab-select.bmp"},
    {"Система", "system", ":/images/tab-system.bmp"},
};

// Makes the controls of the rows in their containers and keeps them in `ui`.
class Builder {
public:
    Builder(QWidget* window, Controls& ui) : window_(window), ui_(ui) {}

    void Build(const Placement& row) {
        QWidget* parent = row.container != nullptr ? row.container(ui_) : window_;
        QWidget* control = Make(row, parent);
        row.keep(ui_, control);
    }

private:
    [[nodiscard]] QString Text(const Placement& row) const {
        return row.text != nullptr ? QString::fromUtf8(row.text) : QString();
    }

    QWidget* Make(const Placement& row, QWidget* parent) {
        switch (row.kind) {
        case Kind::TabStrip:
            return place_(MakeTabStrip(parent), row.twips);
        case Kind::Page:
            return place_(MakePage(parent), row.twips);
        case Kind::Picture:
            return place_(MakePicture(parent, kWhite), row.twips);
        case Kind::Preview: {
            auto* preview = place_(MakePicture(parent, kWhite), row.twips);
            preview->SetUserScale(2, 1);
            return preview;
        }
        case Kind::Frame:
            return place_(MakeFrame(Text(row), parent), row.twips);
        case Kind::Group:
            return place_(new QWidget(parent), row.twips);
        case Kind::RowImage:
            return place_(MakeImage(parent, Text(row)), row.twips);
        case Kind::ChannelSlider: {
            auto* slider = place_(MakeSlider(parent, 0, 255, 5), row.twips);
            // The mouse-move handler needs moves with no button held.
            slider->setMouseTracking(true);
            return slider;
        }
        case Kind::BrightnessSlider:
            return place_(MakeSlider(parent, -255, 255, 10), row.twips);
        case Kind::ChannelBox: {
            auto* box = place_(MakeNumberBox(parent), row.twips);
            box->setMaxLength(3);
            // The text before the validator, which would otherwise compile its expression for it.
            box->setText(QStringLiteral("0"));
            box->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
            return box;
        }
        case Kind::BrightnessBox: {
            auto* box = place_(MakeNumberBox(parent), row.twips);
            box->setText(QStringLiteral("0"));
            box->setValidator(new TypedLengthValidator(4, box));
            return box;
        }
        case Kind::Swatch:
            return MakeSwatch(parent, 0, place_.Pixels(row.twips));
        case Kind::EtchedLine:
            return place_(MakeLine(parent), row.twips);
        case Kind::Tick:
            return MakeTick(parent, row.twips);
        case Kind::FormatOption: {
            auto* option = place_(new QRadioButton(Text(row), parent), row.twips);
            option->setFont(WindowFont());
            Group(formats_).addButton(option);
            return option;
        }
        case Kind::ByteOrderOption: {
            auto* option = place_(InFrame(new QRadioButton(Text(row), parent)), row.twips);
            Group(byteOrders_).addButton(option);
            option->setEnabled(false);
            return option;
        }
        case Kind::RgbLabel: {
            auto* label = place_(new QLabel(Text(row), parent), row.twips);
            label->setFont(FixedFont());
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return label;
        }
        case Kind::ResultBox: {
            // No length limit: the readers are linear, and the box stays quick with a pasted text of
            // megabytes.
            auto* box = place_(new LongTextLineEdit(parent), row.twips);
            box->setFont(FixedFont());
            box->setText(Text(row));
            return box;
        }
        case Kind::Button: {
            // Placed before its saved properties are read, so that the faces are built once, at their final
            // size.
            auto* button = place_(new CSkinButton(parent), row.twips);
            ReadButtonProperties(button, Text(row));
            return parent != window_ ? InFrame(button) : button;
        }
        }
        return nullptr;
    }

    static TabStrip* MakeTabStrip(QWidget* parent) {
        auto* strip = new TabStrip(parent);
        // Before the tabs, which the strip sizes as they come: Qt's small icon size would shrink the images
        // to 16 pixels wide.
        strip->Bar()->setIconSize(kTabImageSize);
        for (const Tab& tab : kTabs) {
            strip->AddTab(TabIcon(QString::fromLatin1(tab.image)), QString::fromUtf8(tab.caption));
            strip->Bar()->setTabData(strip->Bar()->count() - 1, QString::fromLatin1(tab.key));
        }
        return strip;
    }

    [[nodiscard]] QWidget* MakeTick(QWidget* parent, const TwipsRect& twips) const {
        auto* tick = new QWidget(parent);
        const QRect at = place_.Pixels(twips);
        tick->setGeometry(at.left(), at.top(), 1, at.height());
        tick->setAutoFillBackground(true);
        QPalette palette = tick->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
        tick->setPalette(palette);
        return tick;
    }

    // Each option array is one group of its own. Without a group Qt would group option buttons by their
    // parent, and the frame's search for its own buttons reaches into the format buttons' container: the
    // checked format would then keep the byte-order pair from clearing each other, and the arrow keys would
    // walk from one array into the other.
    QButtonGroup& Group(QButtonGroup*& group) {
        if (group == nullptr) {
            group = new QButtonGroup(window_);
        }
        return *group;
    }

    QWidget* window_;
    Controls& ui_;
    const Placer place_;
    QButtonGroup* formats_ = nullptr;
    QButtonGroup* byteOrders_ = nullptr;
};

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

    Builder builder(this, ui_);
    for (const Placement& row : kLayout) {
        builder.Build(row);
    }
    // None of the format buttons is selected in the layout; of the byte orders the first is.
    ui_.optHex[0]->setChecked(true);
}

void Form1::BuildSystemPage() {
    const Placer place;
    Builder(this, ui_).Build(kSystemFrame);
    for (std::size_t n = 0; n < std::size(kSystemGrid); ++n) {
        const SystemCell& cell = kSystemGrid[n];
        const int left = kGridColumns[cell.column - 1];
        const int top = kGridRows[cell.row - 1];
        const auto swatch = static_cast<std::size_t>(cell.swatch);
        const auto label = static_cast<std::size_t>(cell.label);
        ui_.Sys[swatch] = MakeSwatch(ui_.Frame2, kSystemColorBase + static_cast<ColorRef>(n),
                                     place.Pixels({left, top, kSwatchWidth, kSwatchHeight}));
        auto* caption = InFrame(new QLabel(QString::fromLatin1(cell.caption), ui_.Frame2));
        caption->adjustSize();
        ui_.Sys[swatch]->setAccessibleName(caption->text());
        const QRect at = place.Pixels({left + kLabelOffset, top + (cell.lowered ? kLabelDrop : 0), 0, 0});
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
