#include "window/Form1.h"

#include "platform/drawing/Fonts.h"
#include "window/PreviewMenu.h"

#include <utility>

namespace ambrel {

Form1::Form1(FilePath iniPath, QWidget* parent)
    : QWidget(parent),
      idleSave_([this] { return CurrentSettings(); },
                [this](const SettingValues& values) { return WriteSettingsWhileRunning(values); },
                kIdleSaveDelay) {
    state_.IniPath = std::move(iniPath);
    // A right-to-left language of Qt's own translations turns the application around, for its dialogs; the
    // window keeps its own layout, with its sliders rising to the right.
    setLayoutDirection(Qt::LeftToRight);
    RegisterWindowFonts();
    {
        const ApplicationFontScope windowFont(WindowFont());
        BuildLayout();
    }
    NameControls();
    ConnectInputs();
    ConnectGradient();
    ConnectCommands();
    ConnectPreviewMenu();
    StartUp();
}

Form1::~Form1() = default;

} // namespace ambrel
