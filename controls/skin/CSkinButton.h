#pragma once

#include "colour/ColorValue.h"
#include "controls/RetainedImage.h"
#include "controls/skin/clsMemDC.h"
#include "platform/drawing/PropertyBag.h"
#include "platform/drawing/Rect.h"
#include "platform/drawing/Surface.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace ambrel {

// The result of a property write that the host can refuse.
enum class PropertyError : int {
    None = 0,
    // The property can be set only while a form designer edits the form.
    CantSetAtRunTime = 382,
};

// Push button that takes its whole look from a skin bitmap; both faces are built once and only copied
// on press and release.
class CSkinButton : public RetainedImageWidget {
    Q_OBJECT

public:
    // Where a rebuild takes the skin bitmap from, by resource number; a null image counts as a failed load.
    using SkinLoader = std::function<QImage(std::int16_t resId)>;

    explicit CSkinButton(QWidget* parent = nullptr);
    ~CSkinButton() override;
    CSkinButton(const CSkinButton&) = delete;
    CSkinButton& operator=(const CSkinButton&) = delete;

    // A new instance placed on a form, or one loaded from its saved properties.
    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // Rebuilds the faces when asked and allowed, then shows the normal face.
    void Redraw(bool bPPrepare = true);

    [[nodiscard]] bool DefaultCancel() const { return defaultCancel_; }
    void DefaultCancel(bool New_DefaultCancel);
    [[nodiscard]] bool DefaultOK() const { return defaultOK_; }
    void DefaultOK(bool New_DefaultOK);
    [[nodiscard]] QString ButtonCaption() const { return buttonCaption_; }
    void ButtonCaption(const QString& New_ButtonCaption);
    [[nodiscard]] ColorRef TextColor() const { return textColor_; }
    void TextColor(ColorRef New_TextColor);
    [[nodiscard]] std::int16_t PressedOffsetX() const { return pressedOffsetX_; }
    void PressedOffsetX(std::int16_t New_PressedOffsetX);
    [[nodiscard]] std::int16_t PressedOffsetY() const { return pressedOffsetY_; }
    void PressedOffsetY(std::int16_t New_PressedOffsetY);
    // The background of the button's surface: it shows wherever a face is see-through. A colour the surface
    // cannot show is refused.
    [[nodiscard]] ColorRef BackColor() const { return backColor_; }
    void BackColor(ColorRef New_BackColor);
    [[nodiscard]] QFont Font() const { return font_; }
    void Font(const QFont& New_Font);
    [[nodiscard]] std::int32_t CellSize() const { return cellSize_; }
    void CellSize(std::int32_t New_CellSize);
    [[nodiscard]] bool ExtractPressedOffset() const { return extractPressedOffset_; }
    void ExtractPressedOffset(bool New_ExtractPressedOffset);
    [[nodiscard]] bool ExtractTextColor() const { return extractTextColor_; }
    void ExtractTextColor(bool New_ExtractTextColor);
    [[nodiscard]] bool ExtractCellSize() const { return extractCellSize_; }
    void ExtractCellSize(bool New_ExtractCellSize);
    [[nodiscard]] bool Enabled() const { return enabled_; }
    void Enabled(bool New_Enabled);
    [[nodiscard]] std::int16_t ResId() const { return resId_; }
    // Refused with CantSetAtRunTime (nothing stored, nothing repainted) unless DesignMode is on.
    [[nodiscard]] PropertyError ResId(std::int16_t New_ResId);
    [[nodiscard]] bool ExtractPrTxtClr() const { return extractPrTxtClr_; }
    void ExtractPrTxtClr(bool New_ExtractPrTxtClr);
    [[nodiscard]] ColorRef TextColorPressed() const { return textColorPressed_; }
    void TextColorPressed(ColorRef New_TextColorPressed);

    // Whether a form designer edits the form holding the button (off in the finished program).
    [[nodiscard]] bool DesignMode() const { return designMode_; }
    void DesignMode(bool on) { designMode_ = on; }

    void SetSkinLoader(SkinLoader loader);
    // Loads, pixel reads and block copies of the skin so far; a press or release adds none.
    [[nodiscard]] std::uint64_t SkinAccessCount() const { return skinAccessCount_; }
    // The access keys last taken from the caption: the key in lower case, then in upper case.
    [[nodiscard]] QString AccessKeyText() const { return accessKeyText_; }

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void Click();
    void MouseDown(int Button, int Shift, float x, float y);
    void MouseUp(int Button, int Shift, float x, float y);
    // The property of that name has a new value, so that a form designer saves it.
    void PropertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Access keys answer anywhere in the button's window: key presses are watched for the whole application.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildFaces();
    [[nodiscard]] bool TakeSkinValues();
    void CutFaces();
    void CopySkinPieces(std::int32_t W);
    void BuildPlainFaces();
    void DrawCaptions();
    void ShowFace(bool Up);
    static void SplitFaceRect(const Rect& source, Rect& destination);
    static ColorRef ResolveColor(ColorRef colour, int palette = 0);
    void DrawCaption(const Rect& box);
    void UpdateAccessKeys();
    void ApplyAccessKeys();
    void OnAccessKey();

    void LoadSkin();
    [[nodiscard]] ColorRef SkinPixel(std::int32_t x, std::int32_t y);
    void SkinBlt(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                 std::int32_t sourceX, std::int32_t sourceY);
    // The value row's readers. A pixel outside the skin copy (or no copy at all) reads as the invalid colour:
    // a cell size of -1, offsets of 1, and no colour (the caller keeps the value it has).
    [[nodiscard]] std::int32_t ReadSkinCellSize();
    [[nodiscard]] std::optional<ColorRef> ReadSkinTextColor();
    [[nodiscard]] std::optional<ColorRef> ReadSkinPressedTextColor();
    [[nodiscard]] std::int16_t ReadSkinOffsetX();
    [[nodiscard]] std::int16_t ReadSkinOffsetY();

    void ResizeSurface();

    // The property table, in the order the properties are saved.
    struct Property;
    static std::span<const Property> Properties();
    void ApplyDefaults();
    // Tells the host that the property kept in that field has a new value, by the property's name.
    template <typename T> void MarkChanged(T CSkinButton::*field);

    // Properties. Their saved names, defaults and read order are in the property table
    // (SkinButtonProperties.cpp); the constructor gives each its default from there.
    bool defaultCancel_{};
    bool defaultOK_{};
    QString buttonCaption_;
    ColorRef textColor_{};
    std::int16_t pressedOffsetX_{};
    std::int16_t pressedOffsetY_{};
    ColorRef backColor_{};
    QFont font_;
    std::int32_t cellSize_{};
    bool extractPressedOffset_{};
    bool extractTextColor_{};
    bool extractCellSize_{};
    bool enabled_{};
    std::int16_t resId_{};
    bool extractPrTxtClr_{};
    ColorRef textColorPressed_{};

    // Skin and faces.
    clsMemDC SkinDC;
    std::int16_t MetaRow = 0;
    Surface patSurface_;
    DeviceContext patDC_{patSurface_};
    DcHandle PatDC = nullptr;
    Rect FaceRect;
    Rect PressedFaceRect;
    ColorRef KeyColor = kInvalidColor;
    bool FacesPrepared = false;
    // The size the faces were last built at; every property change rebuilds them at once.
    QSize facesSize_;
    bool PropertiesRead = false;
    bool PropertiesInitialised = false;

    // Input.
    bool PressedShown = false;
    std::optional<Rect> HitRegion;
    bool leftPressed_ = false;
    QString accessKeyText_;
    // The control's access keys, as last set from AccessKeyText.
    QString accessKeys_;

    bool designMode_ = false;
    SkinLoader skinLoader_;
    std::uint64_t skinAccessCount_ = 0;
};

} // namespace ambrel
