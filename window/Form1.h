#pragma once

#include "colour/ColorHistory.h"
#include "colour/ColorValue.h"
#include "colour/Palette.h"
#include "colour/WebColorWriter.h"
#include "controls/pick/MagnifierLens.h"
#include "platform/desktop/ColorPickSession.h"
#include "platform/desktop/Pointer.h"
#include "platform/files/SettingsLocation.h"
#include "window/FormState.h"
#include "window/IdleSave.h"
#include "window/RightAlignedCaption.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMoveEvent;
class QMimeData;
class QMenu;
class QRadioButton;
class QSlider;

namespace ambrel {

class CBox;
class CLine;
class ContrastWindow;
class CSkinButton;
class PictureBox;
class PreviewMenu;
class TabStrip;

// The main window: one state record, the controls of its layout, and the handlers and routines that keep
// every display of the colour in step.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // The controls, by their layout names; arrays are addressed by the index a handler receives.
    struct Controls {
        TabStrip* Tb = nullptr;
        std::array<PictureBox*, 2> picTb{};
        QGroupBox* Frame1 = nullptr;
        QGroupBox* Frame2 = nullptr;
        QGroupBox* Frame3 = nullptr;
        QGroupBox* Frame4 = nullptr;
        QGroupBox* Frame5 = nullptr;
        // Page 1: channel rows and the brightness row.
        std::array<QLabel*, 4> Image1{};
        std::array<QSlider*, 3> slClr{};
        std::array<QLineEdit*, 3> txtClr{};
        std::array<CBox*, 3> Clr{};
        CLine* CLine1 = nullptr;
        QSlider* slX = nullptr;
        QWidget* Line1 = nullptr;
        QLineEdit* txtX = nullptr;
        CBox* ClrX = nullptr;
        // Page 2: the system colours.
        std::array<CBox*, 25> Sys{};
        std::array<QLabel*, 25> lblSys{};
        // Format and result.
        QWidget* Picture1 = nullptr;
        std::array<QRadioButton*, 5> optDecHex{};
        std::array<QRadioButton*, 2> optHex{};
        QLabel* lblRGB = nullptr;
        QLineEdit* txtMain = nullptr;
        PictureBox* picColor = nullptr;
        // Gradient bar.
        std::array<PictureBox*, 2> picGradClr{};
        PictureBox* picGrad = nullptr;
        std::array<CLine*, 1> CLine2{};
        // Commands.
        CSkinButton* cbSelect = nullptr;
        CSkinButton* cbCopy = nullptr;
        CSkinButton* cbExit = nullptr;
        CSkinButton* cbAbout = nullptr;
    };

    // iniPath: the settings file that start-up reads and shut-down writes.
    explicit Form1(FilePath iniPath = SettingsFilePath(), QWidget* parent = nullptr);
    ~Form1() override;
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    [[nodiscard]] const Controls& Ui() const { return ui_; }
    [[nodiscard]] const FormState& State() const { return state_; }

    // Refresh cycle (Refresh.cpp).
    void Initialisation();
    void UpdateColor(bool UpdateText, bool RepaintGradient);
    // False, with nothing changed, when the colour cannot be translated.
    bool SetColor(ColorRef Color, bool UpdateText, bool RepaintGradient);
    // False, with nothing changed, when the colour cannot be translated.
    bool PaintGradientEnd(std::uint8_t end, ColorRef colour);
    void DrawGradient();

    // Colour inputs (ColorInputs.cpp). Key codes are Qt::Key values; buttons and shift as in MouseArgs.h.
    void slClr_Scroll(int Index);
    void slClr_MouseMove(int Index, int Button, int Shift, float x, float y);
    void txtClr_KeyUp(int Index, int KeyCode, int Shift);
    void txtClr_LostFocus(int Index);
    void slX_Scroll();
    void txtX_KeyUp(int KeyCode, int Shift);
    void txtX_LostFocus();
    void picColor_MouseDown(int Button, int Shift, float x, float y);
    void optDecHex_Click(int Index);
    void optHex_Click(int Index);
    void txtMain_KeyUp(int KeyCode, int Shift);

    // Gradient bar (GradientInput.cpp). Positions in the bar's pixels.
    void picGrad_MouseDown(int Button, int Shift, float x, float y);
    void picGrad_MouseMove(int Button, int Shift, float x, float y);
    void picGrad_MouseUp(int Button, int Shift, float x, float y);
    // A drag whose release never reaches the bar (the mouse was taken away) ends as if released.
    void picGrad_LostCapture();
    void picGradClr_MouseDown(int Index, int Button, int Shift, float x, float y);

    // Commands, tab pages and system colours (Commands.cpp).
    // Shows a modal colour chooser starting from the colour; the chosen plain colour, nothing on a cancel.
    using ColorChooserFunction = std::function<std::optional<ColorRef>(ColorRef initial)>;
    // Replaces the platform's colour dialog; an empty function puts it back.
    void SetColorChooser(ColorChooserFunction chooser);
    void cbCopy_Click();
    void cbSelect_Click();
    void cbAbout_Click();
    void cbExit_Click();
    void Sys_MouseDown(int Index, CBox* Obj);
    // The selected tab's page goes to the top.
    void Tb_Click();
    void Tb_MouseUp(int Button, int Shift, float x, float y);
    // The system-colour page (Frame2, Sys, lblSys) is built after the first paint of the window, or as soon
    // as its tab is selected before that; this builds it now if it is not there yet.
    void EnsureSystemPage();

    // Picking a colour from the screen (ScreenPick.cpp).
    using ScreenPickFactory = std::function<std::unique_ptr<ColorPickSession>()>;
    // Replaces the desktop's way of picking; an empty function puts it back.
    void SetScreenPicker(ScreenPickFactory factory);
    // Starts a pick; the colour taken is loaded like the colour dialog's. A pick still running is abandoned
    // first. Where picking cannot be done, a message says why.
    void PickScreenColor();
    [[nodiscard]] bool IsPicking() const { return !screenPick_.isNull(); }

    // The preview's context menu (PreviewMenuItems.cpp).
    [[nodiscard]] PreviewMenu& ContextMenu() { return *previewMenu_; }

    // The contrast window (ContrastItems.cpp), one for the run: opens it, or brings it to the front.
    void OpenContrastWindow();
    // nullptr until it is first opened.
    [[nodiscard]] ContrastWindow* ContrastCheck() const;
    // A suggested text colour taken: it becomes the current colour on the end that shows the text.
    void TakeSuggestedText(std::uint8_t textEnd, ColorRef colour);

    // Colour texts of other tools: copy as, paste, drop (ColorTextItems.cpp). Every colour taken goes through
    // SetColor like the colour dialog's.
    // Puts the effective colour on the clipboard in that notation.
    void CopyColorAs(WebNotation notation);
    // Takes the clipboard's text as a colour (ReadPastedColor in the current format) once its owner has given
    // it: at once where it is ours or the platform is not X11, otherwise as soon as the owner answers. When
    // the text names no colour, or the owner does not answer within a second, nothing changes and a tooltip
    // at the preview says why.
    void PasteColor();
    // Takes a pasted or dropped text; false, with nothing changed, when it names no colour.
    bool TakeColorText(const QString& text);

    // The colours taken and copied lately, kept in a palette beside the settings file (HistoryItems.cpp).
    [[nodiscard]] const ColorHistory& History() const { return history_; }
    // Puts the colour on top of the history and writes the history file.
    void RememberColor(ColorRef colour);
    // Colours newest first, as RememberColor one after the other from the last.
    void RememberColors(std::span<const ColorRef> newestFirst);
    void ClearHistory();
    // The submenu of the history in the preview's menu; its items are made each time it opens.
    [[nodiscard]] QMenu* HistoryMenu() const { return historyMenu_; }

    // Palettes in and out (PaletteItems.cpp).
    enum class PaletteSource { History, Gradient };
    enum class PaletteFormat { Gimp, Css, Text };
    // The history, or the gradient bar in even steps (2 to 256).
    [[nodiscard]] std::vector<ColorRef> PaletteColors(PaletteSource source, int steps) const;
    // Writes the palette to the file in one atomic replacement; nullopt, or a sentence that says why it
    // could not be written (the file then is as it was). A text palette is in the format shown.
    [[nodiscard]] std::optional<QString> SavePalette(PaletteSource source, int steps, PaletteFormat format,
                                                     const FilePath& path) const;
    // Reads a GIMP palette or a text of one colour a line (as a paste reads it) into the history, the file's
    // first colour on top; lines that name no colour are counted in a note at the preview. nullopt when the
    // file cannot be read.
    std::optional<PaletteReading> OpenPalette(const FilePath& path);

    // Settings, start-up and shut-down (Startup.cpp).
    // Writes all twelve settings, then ends the program (exit status 1 when they could not be written);
    // runs once, whatever closes the window.
    void ShutDown();
    // Writes all twelve settings now, unless the shut-down already has: for a session that asks its programs
    // to save, and for an end that runs no handler of the window (a display that goes away). A write that
    // fails says so in one line on standard error; false then.
    bool SaveSettings();
    // What ends the program once the settings are written; by default the event loop is left at once.
    void SetProgramEnd(std::function<void()> end);
    // What ends the wait for another program's write of the settings file before the time runs out (a second
    // request to quit); the settings are written then without waiting further.
    void SetSaveInterruption(std::function<bool()> interrupted);
    // The twelve values the exit would write now, indexed by SettingKey.
    [[nodiscard]] SettingValues CurrentSettings() const;
    // Settings changed and not written yet: written once nothing has changed for kIdleSaveDelay.
    [[nodiscard]] bool IsIdleSavePending() const { return idleSave_.IsWaiting(); }
    static constexpr std::chrono::milliseconds kIdleSaveDelay{2000};

signals:
    // PaintGradientEnd has stored an end and marked the active one.
    void GradientEndsPainted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Commands, tab pages and system colours (Commands.cpp)
    void paintEvent(QPaintEvent* event) override;
    // Settings, start-up and shut-down (Startup.cpp): the close box and Exit alike; never cancelled.
    void closeEvent(QCloseEvent* event) override;
    // A window moved by the user or the window manager: its place is one of the settings.
    void moveEvent(QMoveEvent* event) override;
    // A colour or a colour text dropped on the window (ColorTextItems.cpp); the text boxes keep their own.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Layout.cpp
    void BuildLayout();
    void BuildSystemPage();
    // ColorInputs.cpp
    void ConnectInputs();
    // Gradient bar (GradientInput.cpp)
    void ConnectGradient();
    void EndGradientDrag();
    // Commands, tab pages and system colours (Commands.cpp)
    void ConnectCommands();
    void ConnectSystemPage();
    // The preview's context menu (PreviewMenuItems.cpp)
    void ConnectPreviewMenu();
    // ColorTextItems.cpp
    void ConnectColorTextItems(PreviewMenu& menu);
    // ContrastItems.cpp
    void ConnectContrastItem(PreviewMenu& menu);
    // HistoryItems.cpp
    void ConnectHistoryItems(PreviewMenu& menu);
    void SaveHistory();
    // PaletteItems.cpp
    void ConnectPaletteItems(PreviewMenu& menu);
    void SavePaletteWithDialogs();
    void OpenPaletteWithDialog();
    void OpenPaletteOrSayWhy(const QString& path);
    static bool IsPaletteDrop(const QMimeData& mime);
    bool DropPalette(const QMimeData& mime);
    // What screen readers hear (AccessibleNames.cpp): the fixed names, then those that follow the colour.
    void NameControls();
    void NameColourDisplays();
    void NameGradientEnds();
    void KeepCoveredPagesOutOfTabChain(std::size_t shown);

    FormState state_;
    Controls ui_;
    // Settings, start-up and shut-down (Startup.cpp).
    // Restores the saved state through the ordinary handlers; the constructor runs it once.
    void StartUp();
    // The idle save's write: it does not keep the window waiting on another program's write.
    bool WriteSettingsWhileRunning(const SettingValues& values) const;
    std::function<void()> programEnd_;
    std::function<bool()> saveInterrupted_;
    bool shutDown_ = false;
    IdleSave idleSave_;
    // The saved position in twips, kept as read where the platform places windows itself.
    std::optional<QPoint> keptPositionTwips_;
    // Gradient bar (GradientInput.cpp): from a left press on the bar to its release or the loss of the mouse.
    bool gradientDragging_ = false;
    PointerDisplay pointer_;
    // Ends a drag whose release never reaches the bar. Owned here rather than by a Qt parent, so that it goes
    // with the window's own state: a shown window hides itself as Qt tears it down, after that state is gone,
    // and the hiding must not end a drag then.
    std::unique_ptr<QObject> captureLossWatch_;
    // Commands, tab pages and system colours (Commands.cpp)
    ColorChooserFunction colorChooser_;
    bool systemPageQueued_ = false;
    // Refresh cycle (Refresh.cpp): lblRGB's caption.
    RightAlignedCaption rgbCaption_;
    // The preview's context menu (PreviewMenuItems.cpp) and picking from the screen (ScreenPick.cpp).
    std::unique_ptr<PreviewMenu> previewMenu_;
    ScreenPickFactory screenPicker_;
    QPointer<ColorPickSession> screenPick_;
    // The contrast window (ContrastItems.cpp), a child of this one.
    QPointer<ContrastWindow> contrastWindow_;
    // The magnifier's zoom and square, kept from one pick to the next.
    MagnifierLens lens_;
    // The colour history (HistoryItems.cpp).
    ColorHistory history_;
    QMenu* historyMenu_ = nullptr;
};

} // namespace ambrel
