// The properties of a CSkinButton: one table gives each its saved name, field, default and place in the read
// order; the defaults of a new button, the reading and the writing of the saved form all follow it.
#include "controls/skin/CSkinButton.h"
#include "platform/drawing/SystemColors.h"

#include <QAccessible>
#include <QApplication>
#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <type_traits>
#include <variant>

namespace ambrel {

namespace {

// A pointer to member with its default. The type of the entry, not a tag, decides which overload
// of the setter and the writer handles it.
template <typename T> struct Field {
    T CSkinButton::*member;
    T defaultValue;
};

// A colour field; BackColor takes only colours the surface can show.
struct ColorField {
    ColorRef CSkinButton::*member;
    ColorRef defaultValue;
    bool showableOnly = false;
};

// The caption: empty by default in the saved form (a new button takes its name instead).
struct TextField {
    QString CSkinButton::*member;
};

// The font: the container's ambient font by default.
struct FontField {
    QFont CSkinButton::*member;
};

using AnyField =
    std::variant<Field<bool>, Field<std::int16_t>, Field<std::int32_t>, ColorField, TextField, FontField>;

// The container's font, which a new button takes and a saved layout need not store.
QFont AmbientFont(const QWidget* container) {
    // Looked up on each call, so the default follows the container's present font.
    return container != nullptr ? container->font() : QApplication::font();
}

// Reads through 64 bits and checks the range before narrowing. A saved 40000 for a 16-bit field is
// above 32767 and gives the default, where a plain cast would give -25536.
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
    // A real font value is taken as it is; the string form is tried only for other values, and
    // text that does not parse gives the default.
    if (value.metaType().id() == QMetaType::QFont) {
        return value.value<QFont>();
    }
    QFont font;
    if (value.canConvert<QString>() && font.fromString(value.toString())) {
        return font;
    }
    return defaultValue;
}

// Each kind of field: its default into the field, and its saved value into the field.
struct FieldSetter {
    CSkinButton& button;

    // std::visit picks the overload by the kind of field. A kind added to AnyField needs a Default
    // and a Read here and a Write in FieldWriter, or the visits do not compile.
    void Default(const Field<bool>& f) const { button.*f.member = f.defaultValue; }
    void Default(const Field<std::int16_t>& f) const { button.*f.member = f.defaultValue; }
    void Default(const Field<std::int32_t>& f) const { button.*f.member = f.defaultValue; }
    void Default(const ColorField& f) const { button.*f.member = f.defaultValue; }
    void Default(const TextField& f) const { button.*f.member = QString(); }
    void Default(const FontField& f) const { button.*f.member = AmbientFont(button.parentWidget()); }

    // The Read overloads store straight into the field, with no change signal and no redraw;
    // ReadProperties redraws once when the whole set is in.
    void Read(const PropertyBag& bag, const QString& name, const Field<bool>& f) const {
        button.*f.member = bag.Read(name, f.defaultValue).toBool();
    }
    void Read(const PropertyBag& bag, const QString& name, const Field<std::int16_t>& f) const {
        button.*f.member = ReadInteger(bag, name, f.defaultValue);
    }
    void Read(const PropertyBag& bag, const QString& name, const Field<std::int32_t>& f) const {
        button.*f.member = ReadInteger(bag, name, f.defaultValue);
    }
    // Saved colours may come as signed 32-bit numbers (system colours then read negative).
    void Read(const PropertyBag& bag, const QString& name, const ColorField& f) const {
        // A value that is no colour becomes the default first, and that default then goes through
        // the same test as a saved colour.
        const ColorRef colour = ColorFromProperty(bag.Read(name, f.defaultValue)).value_or(f.defaultValue);
        // The surface keeps its colour when the saved one is none it can show.
        if (!f.showableOnly || TranslateDesktopColor(colour)) {
            button.*f.member = colour;
        }
    }
    void Read(const PropertyBag& bag, const QString& name, const TextField& f) const {
        button.*f.member = bag.Read(name, QString()).toString();
    }
    void Read(const PropertyBag& bag, const QString& name, const FontField& f) const {
        button.*f.member = ReadFont(bag, name, AmbientFont(button.parentWidget()));
    }
};

// Each kind of field into the bag, left out when it holds its default.
struct FieldWriter {
    const CSkinButton& button;

    // The default given here must equal the one Read falls back on. A value left out of the bag
    // would otherwise come back as something else.
    void Write(PropertyBag& bag, const QString& name, const Field<bool>& f) const {
        bag.Write(name, button.*f.member, f.defaultValue);
    }
    void Write(PropertyBag& bag, const QString& name, const Field<std::int16_t>& f) const {
        // Value and default are widened alike, so the bag gets both as int.
        bag.Write(name, int{button.*f.member}, int{f.defaultValue});
    }
    void Write(PropertyBag& bag, const QString& name, const Field<std::int32_t>& f) const {
        bag.Write(name, button.*f.member, f.defaultValue);
    }
    void Write(PropertyBag& bag, const QString& name, const ColorField& f) const {
        bag.Write(name, button.*f.member, f.defaultValue);
    }
    void Write(PropertyBag& bag, const QString& name, const TextField& f) const {
        bag.Write(name, button.*f.member, QString());
    }
    void Write(PropertyBag& bag, const QString& name, const FontField& f) const {
        // A font equal to the container's is treated as the default, so the button takes the
        // container's font when it is loaded again.
        bag.Write(name, button.*f.member, AmbientFont(button.parentWidget()));
    }
};

} // namespace

struct CSkinButton::Property {
    // The key in saved layouts and the text sent with PropertyChanged; renaming it cuts off the
    // values saved under the old name.
    const char* name;
    // Place in ReadProperties; the table itself stands in the order WriteProperties saves.
    int readPosition;
    AnyField field;

    [[nodiscard]] QString Name() const { return QString::fromLatin1(name); }
};

std::span<const CSkinButton::Property> CSkinButton::Properties() {
    // CellSize shows the two orders: ninth to be saved, first to be read. Read positions must stay
    // distinct, as the sort in ReadProperties leaves equal ones in no fixed order. The length 16
    // is repeated there for the array of pointers, so both must grow together.
    static constexpr std::array<Property, 16> kProperties{{
        {"DefaultCancel", 5, Field<bool>{&CSkinButton::defaultCancel_, false}},
        {"DefaultOK", 6, Field<bool>{&CSkinButton::defaultOK_, false}},
        {"ButtonCaption", 7, TextField{&CSkinButton::buttonCaption_}},
        {"TextColor", 8, ColorField{&CSkinButton::textColor_, 0x80000012}},
        {"PressedOffsetX", 9, Field<std::int16_t>{&CSkinButton::pressedOffsetX_, 1}},
        {"PressedOffsetY", 10, Field<std::int16_t>{&CSkinButton::pressedOffsetY_, 1}},
        {"BackColor", 12, ColorField{&CSkinButton::backColor_, 0x8000000F, true}},
        {"Font", 11, FontField{&CSkinButton::font_}},
        {"CellSize", 1, Field<std::int32_t>{&CSkinButton::cellSize_, 6}},
        {"ExtractPressedOffset", 2, Field<bool>{&CSkinButton::extractPressedOffset_, true}},
        {"ExtractTextColor", 3, Field<bool>{&CSkinButton::extractTextColor_, true}},
        {"ExtractCellSize", 4, Field<bool>{&CSkinButton::extractCellSize_, true}},
        {"Enabled", 13, Field<bool>{&CSkinButton::enabled_, true}},
        {"ResId", 14, Field<std::int16_t>{&CSkinButton::resId_, 101}},
        {"ExtractPrTxtClr", 15, Field<bool>{&CSkinButton::extractPrTxtClr_, true}},
        {"TextColorPressed", 16, ColorField{&CSkinButton::textColorPressed_, 0}},
    }};
    // The table has static storage, so the span and the pointers taken from it stay valid after
    // the call.
    return kProperties;
}

// Sets the fields alone: it neither signals a change nor redraws.
void CSkinButton::ApplyDefaults() {
    const FieldSetter setter{*this};
    for (const Property& property : Properties()) {
        std::visit([&](const auto& field) { setter.Default(field); }, property.field);
    }
}

// Finds the table row that holds this very member and sends its name: &CSkinButton::cellSize_
// sends "CellSize". A member without a row sends nothing.
template <typename T> void CSkinButton::MarkChanged(T CSkinButton::*member) {
    for (const Property& property : Properties()) {
        const bool same = std::visit(
            [&](const auto& field) {
                // Pointers to members of different types cannot be compared, so the types are
                // matched at compile time and the comparison is compiled only where they agree.
                if constexpr (std::is_same_v<decltype(field.member), T CSkinButton::*>) {
                    return field.member == member;
                } else {
                    return false;
                }
            },
            property.field);
        if (same) {
            emit PropertyChanged(property.Name());
            return;
        }
    }
}

// The template's body is in this file, while BuildFaces calls it from another, so the instances
// have to be made here. A property of a new type needs its own line.
template void CSkinButton::MarkChanged(bool CSkinButton::*);
template void CSkinButton::MarkChanged(std::int16_t CSkinButton::*);
template void CSkinButton::MarkChanged(std::int32_t CSkinButton::*);
template void CSkinButton::MarkChanged(ColorRef CSkinButton::*);
template void CSkinButton::MarkChanged(QString CSkinButton::*);
template void CSkinButton::MarkChanged(QFont CSkinButton::*);

void CSkinButton::InitProperties() {
    ApplyDefaults();
    // Must follow ApplyDefaults, which empties the caption.
    buttonCaption_ = objectName();
    // From here on BuildFaces no longer waits for ReadProperties.
    PropertiesInitialised = true;
}

void CSkinButton::ReadProperties(const PropertyBag& bag) {
    // Pointers are sorted rather than rows, because the table is constant and its own order is the
    // order of saving.
    std::array<const Property*, 16> inReadOrder{};
    const auto table = Properties();
    std::transform(table.begin(), table.end(), inReadOrder.begin(), [](const Property& p) { return &p; });
    std::sort(inReadOrder.begin(), inReadOrder.end(),
              [](const Property* a, const Property* b) { return a->readPosition < b->readPosition; });
    const FieldSetter setter{*this};
    for (const Property* property : inReadOrder) {
        std::visit([&](const auto& field) { setter.Read(bag, property->Name(), field); }, property->field);
    }
    // A layout saved with both set keeps the later one, as the setters would.
    defaultCancel_ = defaultCancel_ && !defaultOK_;
    setEnabled(enabled_);
    // Needs the caption and the settled default flags, since a default button returns from it
    // early.
    UpdateAccessKeys();
    // Set before the redraw: on a button that never went through InitProperties, BuildFaces
    // returns without building while this is false.
    PropertiesRead = true;
    Redraw(true);
}

void CSkinButton::WriteProperties(PropertyBag& bag) const {
    const FieldWriter writer{*this};
    for (const Property& property : Properties()) {
        std::visit([&](const auto& field) { writer.Write(bag, property.Name(), field); }, property.field);
    }
}

// The two default roles exclude each other: turning this one on clears DefaultOK, turning it off
// leaves DefaultOK as it was. The access keys come last because they depend on both flags.
void CSkinButton::DefaultCancel(bool New_DefaultCancel) {
    defaultCancel_ = New_DefaultCancel;
    MarkChanged(&CSkinButton::defaultCancel_);
    defaultOK_ = defaultOK_ && !defaultCancel_;
    UpdateAccessKeys();
}

// The mirror of DefaultCancel: turning this on clears the cancel role.
void CSkinButton::DefaultOK(bool New_DefaultOK) {
    defaultOK_ = New_DefaultOK;
    MarkChanged(&CSkinButton::defaultOK_);
    defaultCancel_ = defaultCancel_ && !defaultOK_;
    UpdateAccessKeys();
}

void CSkinButton::ButtonCaption(const QString& New_ButtonCaption) {
    buttonCaption_ = New_ButtonCaption;
    MarkChanged(&CSkinButton::buttonCaption_);
    UpdateAccessKeys();
    Redraw(true);
    // The caption is the name screen readers give the button.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

// While ExtractTextColor is on, the redraw reads the skin again and its colour, if there is one,
// replaces the value given here. The pressed offsets and the cell size behave the same way under
// their own extraction flags.
void CSkinButton::TextColor(ColorRef New_TextColor) {
    textColor_ = New_TextColor;
    MarkChanged(&CSkinButton::textColor_);
    Redraw(true);
}

void CSkinButton::PressedOffsetX(std::int16_t New_PressedOffsetX) {
    pressedOffsetX_ = New_PressedOffsetX;
    MarkChanged(&CSkinButton::pressedOffsetX_);
    Redraw(true);
}

void CSkinButton::PressedOffsetY(std::int16_t New_PressedOffsetY) {
    pressedOffsetY_ = New_PressedOffsetY;
    MarkChanged(&CSkinButton::pressedOffsetY_);
    Redraw(true);
}

// The test comes before the field is touched, so a refused colour causes neither a signal nor a
// redraw.
void CSkinButton::BackColor(ColorRef New_BackColor) {
    // The surface refuses a colour it cannot show; nothing changes then.
    if (!TranslateDesktopColor(New_BackColor)) {
        return;
    }
    backColor_ = New_BackColor;
    MarkChanged(&CSkinButton::backColor_);
    Redraw(true);
}

void CSkinButton::Font(const QFont& New_Font) {
    font_ = New_Font;
    MarkChanged(&CSkinButton::font_);
    Redraw(true);
}

void CSkinButton::CellSize(std::int32_t New_CellSize) {
    cellSize_ = New_CellSize;
    MarkChanged(&CSkinButton::cellSize_);
    Redraw(true);
}

void CSkinButton::ExtractPressedOffset(bool New_ExtractPressedOffset) {
    extractPressedOffset_ = New_ExtractPressedOffset;
    MarkChanged(&CSkinButton::extractPressedOffset_);
    // Turning extraction on takes the offsets from the skin surface as it stands, through the
    // setters, so each one signals its change and redraws. Turning it off keeps the present
    // offsets.
    if (extractPressedOffset_) {
        PressedOffsetX(ReadSkinOffsetX());
        PressedOffsetY(ReadSkinOffsetY());
    }
}

void CSkinButton::ExtractTextColor(bool New_ExtractTextColor) {
    extractTextColor_ = New_ExtractTextColor;
    MarkChanged(&CSkinButton::extractTextColor_);
    if (extractTextColor_) {
        // A pixel that cannot be read leaves the text colour alone.
        if (const auto colour = ReadSkinTextColor()) {
            TextColor(*colour);
        }
    }
}

void CSkinButton::ExtractCellSize(bool New_ExtractCellSize) {
    extractCellSize_ = New_ExtractCellSize;
    MarkChanged(&CSkinButton::extractCellSize_);
    if (extractCellSize_) {
        CellSize(ReadSkinCellSize());
    }
}

void CSkinButton::Enabled(bool New_Enabled) {
    enabled_ = New_Enabled;
    // The widget state governs input, while enabled_ chooses between the plain and the engraved
    // caption in DrawCaptions, so both are set before the redraw.
    setEnabled(enabled_);
    MarkChanged(&CSkinButton::enabled_);
    Redraw(true);
}

PropertyError CSkinButton::ResId(std::int16_t New_ResId) {
    // Outside design mode the call ends before anything changes, and the caller learns of it only
    // from the returned error.
    if (!designMode_) {
        return PropertyError::CantSetAtRunTime;
    }
    resId_ = New_ResId;
    MarkChanged(&CSkinButton::resId_);
    // The rebuild loads the picture for the new id; a null picture leaves the skin surface with
    // its earlier content.
    Redraw(true);
    return PropertyError::None;
}

void CSkinButton::ExtractPrTxtClr(bool New_ExtractPrTxtClr) {
    extractPrTxtClr_ = New_ExtractPrTxtClr;
    MarkChanged(&CSkinButton::extractPrTxtClr_);
    // No colour is read here: with the flag on, the rebuild takes it from the skin and BuildFaces
    // then signals TextColorPressed.
    Redraw(true);
}

void CSkinButton::TextColorPressed(ColorRef New_TextColorPressed) {
    textColorPressed_ = New_TextColorPressed;
    MarkChanged(&CSkinButton::textColorPressed_);
    // With extraction on, the skin's colour takes the place of the given one; the given one stays
    // when the pixel cannot be read.
    if (extractPrTxtClr_) {
        if (const auto colour = ReadSkinPressedTextColor()) {
            textColorPressed_ = *colour;
        }
    }
}

} // namespace ambrel
