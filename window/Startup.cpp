#include "platform/desktop/ScreenPlacement.h"
#include "platform/drawing/Screen.h"
#include "resources/Version.h"
#include "window/ControlText.h"
#include "window/Form1.h"
#include "window/SettingsKeys.h"
#include "window/TabStrip.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMoveEvent>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

namespace ambrel {

namespace {

using enum SettingKey;

constexpr std::array<SettingKey, 3> kChannelKeys = {Color0, Color1, Color2};
constexpr std::array<SettingKey, 2> kGradientKeys = {Gradient0, Gradient1};

// The idle save runs while the window is in use: it hardly waits for another program's write of the file
// before it writes all the same. The exit waits as long as the file's writer does by default.
constexpr std::chrono::milliseconds kIdleLockPatience{100};

void ReportUnsavedSettings(const FilePath& path) {
    const QString line =
        QStringLiteral("ostrel: ") +
        QCoreApplication::translate("Form1", "настройки не сохранены: не удалось записать %1")
            .arg(path.ToQString());
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

std::int32_t Read(SettingKey key, const FilePath& path) {
    return ReadSetting(key, path).whole;
}

std::int64_t TwipsOf(int pixels, double twipsPerPixel) {
    return std::llround(pixels * twipsPerPixel);
}

// The range policy of the key table keeps every choice in range; a button past the end is never selected.
template <std::size_t N> void Select(const std::array<QRadioButton*, N>& buttons, std::int32_t index) {
    if (index >= 0 && static_cast<std::size_t>(index) < N) {
        buttons[static_cast<std::size_t>(index)]->setChecked(true);
    }
}

struct ShutdownValues {
    const FormState& state;
    int tab;
    QPoint position;
    // Where a platform that places windows itself leaves the position: the twips read at start-up.
    std::optional<QPoint> keptTwips;

    [[nodiscard]] std::int64_t Of(SettingKey key) const {
        switch (key) {
        case Color0:
        case Color1:
        case Color2:
            return state.BaseChannels[static_cast<std::size_t>(key) - static_cast<std::size_t>(Color0)];
        case Brightness:
            return state.Brightness;
        case Tab:
            return tab;
        case Format:
            return state.FormatMode;
        case RgbMode:
            return state.ByteOrder;
        case Left:
            return keptTwips ? keptTwips->x() : TwipsOf(position.x(), TwipsPerPixelX());
        case Top:
            return keptTwips ? keptTwips->y() : TwipsOf(position.y(), TwipsPerPixelY());
        case Gradient0:
            return static_cast<std::int32_t>(state.GradientEnds[0]);
        case Gradient1:
            return static_cast<std::int32_t>(state.GradientEnds[1]);
        case ActiveGradient:
            return state.ActiveEnd;
        }
        return 0;
    }
};

} // namespace

void Form1::StartUp() {
    FormState& s = state_;
    Initialisation();
    // IniPath came with the constructor: SettingsFilePath() for the program, a path of their own for tests.

    // Each channel through its slider's handler, which refreshes the whole window. A counter of its own: the
    // handler's refresh runs its loops on LoopIndex.
    for (std::size_t i = 0; i < kChannelKeys.size(); ++i) {
        MoveSlider(*ui_.slClr[i], Read(kChannelKeys[i], s.IniPath));
        slClr_Scroll(static_cast<int>(i));
    }
    MoveSlider(*ui_.slX, Read(Brightness, s.IniPath));
    slX_Scroll();

    ui_.Tb->SelectPosition(Read(Tab, s.IniPath));
    Tb_MouseUp(1, 0, 0, 0);
    // Selecting an option button runs its click handler. No format button is selected yet, so this one always
    // runs; the first byte-order button is, so only the second runs its handler.
    Select(ui_.optDecHex, Read(Format, s.IniPath));
    Select(ui_.optHex, Read(RgbMode, s.IniPath));

    const std::int32_t left = Read(Left, s.IniPath);
    const std::int32_t top = Read(Top, s.IniPath);
    // A position on a connected screen is applied as read. One off every screen (saved on a larger monitor,
    // now unplugged, or from a damaged file) would open the window where nobody can reach it: it comes to
    // the nearest place on the nearest screen instead. 100 pixels across and a title bar down can be grabbed.
    // Where windows cannot place themselves (Wayland) the window's place says nothing: the one read is kept
    // for the next start on a platform that honours it.
    if (!WindowsPlaceThemselves()) {
        keptPositionTwips_ = QPoint(left, top);
    }
    const QPoint saved(PixelsFromTwips(left, TwipsPerPixelX()), PixelsFromTwips(top, TwipsPerPixelY()));
    move(ReachablePosition(QRect(saved, size()), AvailableScreenAreas(),
                           style()->pixelMetric(QStyle::PM_TitleBarHeight), 100));

    for (std::size_t i = 0; i < kGradientKeys.size(); ++i) {
        s.GradientEnds[i] = static_cast<ColorRef>(Read(kGradientKeys[i], s.IniPath));
    }
    s.ActiveEnd = static_cast<std::uint8_t>(Read(ActiveGradient, s.IniPath));
    PaintGradientEnd(s.ActiveEnd, s.GradientEnds[std::min<std::size_t>(s.ActiveEnd, 1)]);
    // The active end takes the current colour; of the stored ends only the other one survives.
    UpdateColor(true, true);

    // The channel boxes take digits only: their validators (Layout.cpp) admit nothing else, typed or pasted.
    setWindowTitle(QStringLiteral("Ambrel %1.%2").arg(version::kMajor).arg(version::kMinor));
    // What start-up made of the file is no change of the user's: the idle save waits for one.
    idleSave_.Settle();
}

SettingValues Form1::CurrentSettings() const {
    const ShutdownValues values{state_, ui_.Tb->SelectedPosition(), pos(), keptPositionTwips_};
    SettingValues current{};
    for (const SettingKey key : kShutdownWriteOrder) {
        current[static_cast<std::size_t>(key)] = values.Of(key);
    }
    return current;
}

bool Form1::WriteSettingsWhileRunning(const SettingValues& values) const {
    return WriteSettings(values, state_.IniPath, {kIdleLockPatience, nullptr});
}

bool Form1::SaveSettings() {
    if (shutDown_) {
        return true;
    }
    // A write that fails leaves the old file whole; the exit goes ahead all the same.
    ProfileWriteOptions options;
    options.stopWaiting = saveInterrupted_;
    if (WriteSettings(CurrentSettings(), state_.IniPath, options)) {
        idleSave_.Settle();
        return true;
    }
    ReportUnsavedSettings(state_.IniPath);
    return false;
}

void Form1::ShutDown() {
    if (shutDown_) {
        return;
    }
    const bool saved = SaveSettings();
    shutDown_ = true;
    idleSave_.Stop();
    if (programEnd_) {
        programEnd_();
    } else {
        // The event loop ends here: no further handler of the window runs, and main() returns.
        QCoreApplication::exit(saved ? 0 : 1);
    }
}

void Form1::SetSaveInterruption(std::function<bool()> interrupted) {
    saveInterrupted_ = std::move(interrupted);
}

void Form1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    idleSave_.Notice();
}

void Form1::SetProgramEnd(std::function<void()> end) {
    programEnd_ = std::move(end);
}

void Form1::closeEvent(QCloseEvent* event) {
    ShutDown();
    event->accept();
}

} // namespace ambrel
