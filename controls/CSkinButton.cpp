/*
 * Holds the property side and the surface handling of a button drawn from a skin bitmap. A
 * property arrives through InitProperties, through ReadProperties or through its setter; a typical
 * setter stores the value, emits PropertyChanged with the property's name and calls Redraw(true).
 * Painting works nothing out: paintEvent copies the finished picture from surface_, so a change
 * becomes visible only after a redraw has put it there. The Extract... flags let values found in
 * the skin take the place of values set by hand. surface_ must have the widget's size before
 * anything is drawn on it, which is why the constructor and resizeEvent call ResizeSurface first.
 */
#include "controls/CSkinButton.h"

#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/SystemColors.h"

#include <QApplication>
#include <QPainter>
#include <QResizeEvent>
#include <limits>
#include <utility>

namespace ambrel {

namespace {

// A new button placed on a form, in twips.
constexpr double kNewWidthTwips = 1335;
constexpr double kNewHeightTwips = 585;

bool ReadBool(const PropertyBag& bag, const QString& name, bool defaultValue) {
    return bag.Read(name, defaultValue).toBool();
}

// Saved colours may come as signed 32-bit numbers (system colours then read negative).
ColorRef ReadColor(const PropertyBag& bag, const QString& name, ColorRef defaultValue) {
    // A saved value that is no colour at all gives the default, just as a missing one does.
    return ColorFromProperty(bag.Read(name, defaultValue)).value_or(defaultValue);
}

// Reads through a 64-bit number and checks the range before narrowing, so an oversized value gives
// the default instead of wrapping. For a 16-bit property, 40000 is above 32767 and yields the
// default; a bare cast would make it -25536.
template <typename Int> Int ReadInteger(const PropertyBag& bag, const QString& name, Int defaultValue) {
    bool ok = false;
    const qlonglong value = bag.Read(name, defaultValue).toLongLong(&ok);
    if (!ok || value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) {
        return defaultValue;
    }
    return static_cast<Int>(value);
}

// A font is saved as a font value or as its string form.
QFont ReadFont(const PropertyBag& bag, const QString& name, const QFont& defaultValue) {
    const QVariant value = bag.Read(name, defaultValue);
    // The type is tested first because a font value also converts to a string; the string path is
    // only for layouts that hold text. Text that fromString cannot parse ends at the default.
    if (value.metaType().id() == QMetaType::QFont) {
        return value.value<QFont>();
    }
    QFont font;
    if (value.canConvert<QString>() && font.fromString(value.toString())) {
        return font;
    }
    return defaultValue;
}

// The container's font, which a new button takes and a saved layout need not store.
QFont AmbientFont(const QWidget* container) {
    return container != nullptr ? container->font() : QApplication::font();
}

} // namespace

CSkinButton::CSkinButton(QWidget* parent)
    : QWidget(parent), skinLoader_([](std::int16_t id) { return LoadBitmapResource(id); }) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt then does not clear the background before a paint, so paintEvent has to cover the whole
    // dirty area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    font_ = AmbientFont(parent);
    // As a filter on the application object, the button sees events meant for other widgets too.
    // Qt drops the filter when the button is destroyed, so the destructor need not remove it.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
    ResizeSurface();
}

CSkinButton::~CSkinButton() = default;

// Sets the fields directly, without signals or a redraw. The caption is the object name and the
// font is the parent's as they stand at this moment, so name and parent have to be set before the
// call.
void CSkinButton::InitProperties() {
    defaultCancel_ = false;
    defaultOK_ = false;
    buttonCaption_ = objectName();
    textColor_ = 0x80000012;
    pressedOffsetX_ = 1;
    pressedOffsetY_ = 1;
    backColor_ = 0x8000000F;
    font_ = AmbientFont(parentWidget());
    cellSize_ = 6;
    extractPressedOffset_ = true;
    extractTextColor_ = true;
    extractCellSize_ = true;
    enabled_ = true;
    resId_ = 101;
    extractPrTxtClr_ = true;
    textColorPressed_ = 0;
    PropertiesInitialised = true;
}

// Assigns the fields directly instead of calling the setters: no PropertyChanged goes out, the
// skin is not asked for values halfway through loading, and one redraw at the end serves them all.
void CSkinButton::ReadProperties(const PropertyBag& bag) {
    cellSize_ = ReadInteger<std::int32_t>(bag, QStringLiteral("CellSize"), 6);
    extractPressedOffset_ = ReadBool(bag, QStringLiteral("ExtractPressedOffset"), true);
    extractTextColor_ = ReadBool(bag, QStringLiteral("ExtractTextColor"), true);
    extractCellSize_ = ReadBool(bag, QStringLiteral("ExtractCellSize"), true);
    defaultCancel_ = ReadBool(bag, QStringLiteral("DefaultCancel"), false);
    defaultOK_ = ReadBool(bag, QStringLiteral("DefaultOK"), false);
    // A layout saved with both set keeps the later one, as the setters would.
    defaultCancel_ = defaultCancel_ && !defaultOK_;
    buttonCaption_ = bag.Read(QStringLiteral("ButtonCaption"), QString()).toString();
    textColor_ = ReadColor(bag, QStringLiteral("TextColor"), 0x80000012);
    pressedOffsetX_ = ReadInteger<std::int16_t>(bag, QStringLiteral("PressedOffsetX"), 1);
    pressedOffsetY_ = ReadInteger<std::int16_t>(bag, QStringLiteral("PressedOffsetY"), 1);
    font_ = ReadFont(bag, QStringLiteral("Font"), AmbientFont(parentWidget()));
    // The surface keeps its colour when the saved one is none it can show.
    if (const ColorRef back = ReadColor(bag, QStringLiteral("BackColor"), 0x8000000F);
        TranslateDesktopColor(back)) {
        backColor_ = back;
    }
    enabled_ = ReadBool(bag, QStringLiteral("Enabled"), true);
    setEnabled(enabled_);
    resId_ = ReadInteger<std::int16_t>(bag, QStringLiteral("ResId"), 101);
    extractPrTxtClr_ = ReadBool(bag, QStringLiteral("ExtractPrTxtClr"), true);
    textColorPressed_ = ReadColor(bag, QStringLiteral("TextColorPressed"), 0);
    UpdateAccessKeys();
    PropertiesRead = true;
    Redraw(true);
}

// The last argument of each call is the default, and it has to match the one ReadProperties uses
// for the same name; otherwise a value left out as default would load back as a different one.
void CSkinButton::WriteProperties(PropertyBag& bag) const {
    bag.Write(QStringLiteral("DefaultCancel"), defaultCancel_, false);
    bag.Write(QStringLiteral("DefaultOK"), defaultOK_, false);
    bag.Write(QStringLiteral("ButtonCaption"), buttonCaption_, QString());
    bag.Write(QStringLiteral("TextColor"), textColor_, ColorRef{0x80000012});
    // Widened to int so that the value and its default have the same type.
    bag.Write(QStringLiteral("PressedOffsetX"), int{pressedOffsetX_}, 1);
    bag.Write(QStringLiteral("PressedOffsetY"), int{pressedOffsetY_}, 1);
    bag.Write(QStringLiteral("BackColor"), backColor_, ColorRef{0x8000000F});
    bag.Write(QStringLiteral("Font"), font_, AmbientFont(parentWidget()));
    bag.Write(QStringLiteral("CellSize"), cellSize_, 6);
    bag.Write(QStringLiteral("ExtractPressedOffset"), extractPressedOffset_, true);
    bag.Write(QStringLiteral("ExtractTextColor"), extractTextColor_, true);
    bag.Write(QStringLiteral("ExtractCellSize"), extractCellSize_, true);
    bag.Write(QStringLiteral("Enabled"), enabled_, true);
    bag.Write(QStringLiteral("ResId"), int{resId_}, 101);
    bag.Write(QStringLiteral("ExtractPrTxtClr"), extractPrTxtClr_, true);
    bag.Write(QStringLiteral("TextColorPressed"), textColorPressed_, ColorRef{0});
}

void CSkinButton::DefaultCancel(bool New_DefaultCancel) {
    defaultCancel_ = New_DefaultCancel;
    emit PropertyChanged(QStringLiteral("DefaultCancel"));
    // The two flags exclude each other: turning this one on clears the other, while turning it off
    // leaves the other as it was. DefaultOK mirrors this.
    defaultOK_ = defaultOK_ && !defaultCancel_;
    UpdateAccessKeys();
}

void CSkinButton::DefaultOK(bool New_DefaultOK) {
    defaultOK_ = New_DefaultOK;
    emit PropertyChanged(QStringLiteral("DefaultOK"));
    defaultCancel_ = defaultCancel_ && !defaultOK_;
    UpdateAccessKeys();
}

void CSkinButton::ButtonCaption(const QString& New_ButtonCaption) {
    buttonCaption_ = New_ButtonCaption;
    emit PropertyChanged(QStringLiteral("ButtonCaption"));
    UpdateAccessKeys();
    Redraw(true);
}

void CSkinButton::TextColor(ColorRef New_TextColor) {
    textColor_ = New_TextColor;
    emit PropertyChanged(QStringLiteral("TextColor"));
    Redraw(true);
}

void CSkinButton::PressedOffsetX(std::int16_t New_PressedOffsetX) {
    pressedOffsetX_ = New_PressedOffsetX;
    emit PropertyChanged(QStringLiteral("PressedOffsetX"));
    Redraw(true);
}

void CSkinButton::PressedOffsetY(std::int16_t New_PressedOffsetY) {
    pressedOffsetY_ = New_PressedOffsetY;
    emit PropertyChanged(QStringLiteral("PressedOffsetY"));
    Redraw(true);
}

void CSkinButton::BackColor(ColorRef New_BackColor) {
    // The surface refuses a colour it cannot show; nothing changes then.
    if (!TranslateDesktopColor(New_BackColor)) {
        return;
    }
    backColor_ = New_BackColor;
    emit PropertyChanged(QStringLiteral("BackColor"));
    Redraw(true);
}

void CSkinButton::Font(const QFont& New_Font) {
    font_ = New_Font;
    emit PropertyChanged(QStringLiteral("Font"));
    Redraw(true);
}

void CSkinButton::CellSize(std::int32_t New_CellSize) {
    cellSize_ = New_CellSize;
    emit PropertyChanged(QStringLiteral("CellSize"));
    Redraw(true);
}

// Turning the flag on takes the offsets from the skin through the ordinary setters, so each of
// them sends its own PropertyChanged and redraws. Turning it off keeps the offsets last taken.
void CSkinButton::ExtractPressedOffset(bool New_ExtractPressedOffset) {
    extractPressedOffset_ = New_ExtractPressedOffset;
    emit PropertyChanged(QStringLiteral("ExtractPressedOffset"));
    if (extractPressedOffset_) {
        PressedOffsetX(ReadSkinOffsetX());
        PressedOffsetY(ReadSkinOffsetY());
    }
}

void CSkinButton::ExtractTextColor(bool New_ExtractTextColor) {
    extractTextColor_ = New_ExtractTextColor;
    emit PropertyChanged(QStringLiteral("ExtractTextColor"));
    if (extractTextColor_) {
        // A skin that yields no text colour leaves the present one in place.
        if (const auto colour = ReadSkinTextColor()) {
            TextColor(*colour);
        }
    }
}

void CSkinButton::ExtractCellSize(bool New_ExtractCellSize) {
    extractCellSize_ = New_ExtractCellSize;
    emit PropertyChanged(QStringLiteral("ExtractCellSize"));
    if (extractCellSize_) {
        CellSize(ReadSkinCellSize());
    }
}

// Keeps the button's own setting apart from Qt's state: isEnabled() is also false when a parent is
// disabled, but WriteProperties must save only what was set here.
void CSkinButton::Enabled(bool New_Enabled) {
    enabled_ = New_Enabled;
    setEnabled(enabled_);
    emit PropertyChanged(QStringLiteral("Enabled"));
    Redraw(true);
}

// Outside design mode the call changes nothing and reports the error to the caller. ReadProperties
// writes resId_ directly, so a saved layout can still choose its skin at run time.
PropertyError CSkinButton::ResId(std::int16_t New_ResId) {
    if (!designMode_) {
        return PropertyError::CantSetAtRunTime;
    }
    resId_ = New_ResId;
    emit PropertyChanged(QStringLiteral("ResId"));
    Redraw(true);
    return PropertyError::None;
}

void CSkinButton::ExtractPrTxtClr(bool New_ExtractPrTxtClr) {
    extractPrTxtClr_ = New_ExtractPrTxtClr;
    emit PropertyChanged(QStringLiteral("ExtractPrTxtClr"));
    Redraw(true);
}

void CSkinButton::TextColorPressed(ColorRef New_TextColorPressed) {
    textColorPressed_ = New_TextColorPressed;
    emit PropertyChanged(QStringLiteral("TextColorPressed"));
    // While the flag is on, the skin's colour wins over the one just given, which stays only if
    // the skin yields none.
    if (extractPrTxtClr_) {
        if (const auto colour = ReadSkinPressedTextColor()) {
            textColorPressed_ = *colour;
        }
    }
}

// Only stores the loader and redraws nothing, so what is already on the surface stays until a
// later redraw.
void CSkinButton::SetSkinLoader(SkinLoader loader) {
    skinLoader_ = std::move(loader);
}

// At 15 twips per pixel, 1335 by 585 twips come to 89 by 39 pixels.
QSize CSkinButton::sizeHint() const {
    return {PixelsFromTwips(kNewWidthTwips, TwipsPerPixelX()),
            PixelsFromTwips(kNewHeightTwips, TwipsPerPixelY())};
}

void CSkinButton::ResizeSurface() {
    // A new surface loses what was drawn on the old one, so it is replaced only when the size
    // differs. After a replacement the caller has to draw again.
    if (surface_.Width() != width() || surface_.Height() != height()) {
        surface_ = Surface(width(), height());
    }
}

void CSkinButton::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    // Black goes under the picture so that dirty pixels the surface does not cover are still
    // defined. The same rectangle serves as source and target, since surface and widget share
    // their coordinates.
    painter.fillRect(dirty, Qt::black);
    painter.drawImage(dirty.topLeft(), surface_.Image(), dirty);
}

void CSkinButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The surface has to be at the new size before the early return as well as before the redraw.
    ResizeSurface();
    // A button given its size while hidden hears of it only when shown; faces already built at that size are
    // what a rebuild would make again.
    if (facesSize_ == size()) {
        return;
    }
    Redraw(true);
}

} // namespace ambrel
