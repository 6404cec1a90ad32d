#include "window/Form1.h"

#include "platform/Fonts.h"
#include "resources/Version.h"
#include "window/ControlText.h"
#include "window/TabStrip.h"

#include <QRadioButton>

namespace ambrel {

Form1::Form1(QWidget* parent) : QWidget(parent) {
    RegisterWindowFonts();
    BuildLayout();
    ConnectInputs();
    RunDefaultStart();
}

Form1::~Form1() = default;

// Brings the initial values in through the same handlers a restored start uses, then refreshes once more.
void Form1::RunDefaultStart() {
    Initialisation();
    for (int i = 0; i < 3; ++i) {
        MoveSlider(*ui_.slClr[static_cast<std::size_t>(i)], 0);
        slClr_Scroll(i);
    }
    MoveSlider(*ui_.slX, 0);
    slX_Scroll();
    ui_.Tb->SelectPosition(1);
    Tb_MouseUp(1, 0, 0, 0);
    // Selecting a format button runs its click handler.
    ui_.optDecHex[0]->setChecked(true);
    PaintGradientEnd(state_.ActiveEnd, state_.GradientEnds[state_.ActiveEnd]);
    UpdateColor(true, true);
    setWindowTitle(QStringLiteral("Ambrel %1.%2").arg(version::kMajor).arg(version::kMinor));
}

} // namespace ambrel
