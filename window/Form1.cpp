#include "window/Form1.h"

#include "platform/Fonts.h"
#include "window/PreviewMenu.h"

#include <utility>

namespace ambrel {

Form1::Form1(FilePath iniPath, QWidget* parent) : QWidget(parent) {
    state_.IniPath = std::move(iniPath);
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
