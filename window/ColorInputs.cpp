/*
 * Turns what the user does with the sliders, text boxes, option buttons and preview into changes
 * of state_, which UpdateColor or SetColor then carries on. ConnectInputs joins the signals and
 * installs the event filter, so the controls in ui_ must exist before it runs. The filter finds
 * which control an event belongs to and passes key releases, focus losses and mouse moves to the
 * handler for it. Typed numbers are rounded and clamped on the way to the state.
 */
#include "colour/ColorText.h"
#include "controls/MouseArgs.h"
#include "controls/PictureBox.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/SingleByteText.h"
#include "platform/drawing/SystemColors.h"
#include "window/ControlText.h"
#include "window/Form1.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <cmath>
#include <limits>

namespace ambrel {

// A number beyond 32 bits becomes the nearest limit: 1e12 gives 2147483647. NaN compares false
// with everything, so without its own test it would come out as the lower limit.
std::int32_t SaturatedRound(double value) {
    if (const auto rounded = RoundToInt32(value)) {
        return *rounded;
    }
    if (std::isnan(value)) {
        return 0;
    }
    return value > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
}

namespace {

std::int32_t ReadBox(const QLineEdit& box) {
    return SaturatedRound(ReadNumber(SingleByteText(box.text())));
}

// The upper limit is passed first. A typed 300 becomes 255 and -5 becomes 0, so the narrowing cast
// loses nothing.
std::uint8_t ReadChannelBox(const QLineEdit& box) {
    return static_cast<std::uint8_t>(ClampValue(ReadBox(box), 255, 0));
}

// A brightness that does not fit 16 bits saturates instead of failing.
std::int16_t ReadBrightnessBox(const QLineEdit& box) {
    // 40000 becomes 32767 here; the cast alone would make it -25536.
    return static_cast<std::int16_t>(ClampValue(ReadBox(box), std::numeric_limits<std::int16_t>::max(),
                                                std::numeric_limits<std::int16_t>::min()));
}

// Compares by address. The result is -1 when the object is not in the array, so it must be tested
// before it goes to At, which would turn -1 into a huge position.
template <std::size_t N, class Control>
int IndexOf(const std::array<Control*, N>& controls, const QObject* watched) {
    for (std::size_t i = 0; i < N; ++i) {
        if (controls[i] == watched) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Leaving the window or opening a context menu is no loss of focus to another control.
bool MovesToAnotherControl(const QFocusEvent& event) {
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace

void Form1::ConnectInputs() {
    for (std::size_t i = 0; i < 3; ++i) {
        const int index = static_cast<int>(i);
        connect(ui_.slClr[i], &QSlider::valueChanged, this, [this, index](int) { slClr_Scroll(index); });
        ui_.slClr[i]->installEventFilter(this);
        ui_.txtClr[i]->installEventFilter(this);
    }
    connect(ui_.slX, &QSlider::valueChanged, this, [this](int) { slX_Scroll(); });
    ui_.txtX->installEventFilter(this);
    ui_.txtMain->installEventFilter(this);
    connect(ui_.picColor, &PictureBox::MouseDown, this, [this](int button, int shift, double x, double y) {
        picColor_MouseDown(button, shift, static_cast<float>(x), static_cast<float>(y));
    });
    // An option button's click runs when it becomes selected, by the user or from code.
    for (std::size_t i = 0; i < ui_.optDecHex.size(); ++i) {
        // toggled comes from the button that goes off as well as from the one that goes on; the
        // test keeps the old choice from being applied again.
        connect(ui_.optDecHex[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                optDecHex_Click(static_cast<int>(i));
            }
        });
    }
    for (std::size_t i = 0; i < ui_.optHex.size(); ++i) {
        connect(ui_.optHex[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                optHex_Click(static_cast<int>(i));
            }
        });
    }
}

// Only watches: each path ends in the base filter, so the control still handles the event itself.
// A text box is read on key release because the press has by then changed its text.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Held keys repeat their presses; the release that counts is the last one.
        if (key->isAutoRepeat()) {
            break;
        }
        const int shift = ShiftCode(key->modifiers());
        if (const int i = IndexOf(ui_.txtClr, watched); i >= 0) {
            txtClr_KeyUp(i, key->key(), shift);
        } else if (watched == ui_.txtX) {
            txtX_KeyUp(key->key(), shift);
        } else if (watched == ui_.txtMain) {
            txtMain_KeyUp(key->key(), shift);
        }
        break;
    }
    case QEvent::FocusOut: {
        if (!MovesToAnotherControl(*static_cast<QFocusEvent*>(event))) {
            break;
        }
        if (const int i = IndexOf(ui_.txtClr, watched); i >= 0) {
            txtClr_LostFocus(i);
        } else if (watched == ui_.txtX) {
            txtX_LostFocus();
        }
        break;
    }
    case QEvent::MouseMove: {
        if (const int i = IndexOf(ui_.slClr, watched); i >= 0) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            slClr_MouseMove(i, ButtonCode(mouse->buttons()), ShiftCode(mouse->modifiers()),
                            static_cast<float>(mouse->position().x()),
                            static_cast<float>(mouse->position().y()));
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Runs for a moved slider and for a typed channel. The box shows the base channel, which is the
// slider's own position; the effective channel is worked out from it and the brightness.
void Form1::slClr_Scroll(int Index) {
    FormState& s = state_;
    const std::size_t i = At(Index);
    s.BaseChannels[i] = static_cast<std::uint8_t>(ui_.slClr[i]->value() & 0xFF);
    s.Channels[i] = EffectiveChannel(s.BaseChannels[i], s.Brightness);
    YieldToEventLoop();
    RewriteText(*ui_.txtClr[i], QString::number(s.BaseChannels[i]));
    UpdateColor(true, true);
}

void Form1::slClr_MouseMove(int Index, int Button, int, float, float) {
    if (Button != 0) {
        return;
    }
    // Ends a thumb drag that the slider still holds after the button went up elsewhere.
    QSlider* slider = ui_.slClr[At(Index)];
    // sendEvent delivers at once, so the event can live on the stack. It passes through
    // eventFilter too, which has no case for a release and lets it go on to the slider.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), slider->mapToGlobal(QPointF(0, 0)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &release);
}

// The typed value travels by way of the slider: slClr_Scroll reads it back from there, so the
// slider must be moved first.
void Form1::txtClr_KeyUp(int Index, int, int) {
    const std::size_t i = At(Index);
    MoveSlider(*ui_.slClr[i], ReadChannelBox(*ui_.txtClr[i]));
    slClr_Scroll(Index);
}

// Changes the text and not the state: the box gets the number that its reader makes of what stands
// in it.
void Form1::txtClr_LostFocus(int Index) {
    QLineEdit& box = *ui_.txtClr[At(Index)];
    RewriteText(box, QString::number(ReadChannelBox(box)));
}

// Unlike in slClr_Scroll, the slider is read after the yield, so a position that changed meanwhile
// is the one taken.
void Form1::slX_Scroll() {
    YieldToEventLoop();
    state_.Brightness = static_cast<std::int16_t>(ui_.slX->value());
    RewriteText(*ui_.txtX, SignedText(state_.Brightness));
    UpdateColor(true, true);
}

void Form1::txtX_KeyUp(int, int) {
    state_.Brightness = ReadBrightnessBox(*ui_.txtX);
    // The slider stops at its own range; the brightness keeps the typed value.
    MoveSlider(*ui_.slX, state_.Brightness);
    UpdateColor(true, true);
}

// Written from the state and not from the slider, which may have stopped short of the typed value.
void Form1::txtX_LostFocus() {
    RewriteText(*ui_.txtX, SignedText(state_.Brightness));
}

void Form1::picColor_MouseDown(int Button, int, float x, float) {
    // The right half shows the nearest colour the screen can show.
    if (Button == kLeftButton && std::floor(x) == 1.0F) {
        SetColor(NearestDisplayColor(state_.CurrentColor), true, true);
    }
}

// The button's position is stored as the FormatMode, so the order of optDecHex must follow that
// enum. The byte order can be chosen in Hex alone.
void Form1::optDecHex_Click(int Index) {
    state_.FormatMode = static_cast<std::uint8_t>(Index);
    const bool hex = Index == static_cast<int>(FormatMode::Hex);
    ui_.optHex[0]->setEnabled(hex);
    ui_.optHex[1]->setEnabled(hex);
    UpdateColor(true, true);
}

void Form1::optHex_Click(int Index) {
    state_.ByteOrder = static_cast<std::uint8_t>(Index);
    UpdateColor(true, true);
}

void Form1::txtMain_KeyUp(int, int) {
    // Parsed by the format and byte order that the option buttons last stored, so the same text
    // can name another colour after a switch.
    const std::int32_t value =
        ParseColorText(SingleByteText(ui_.txtMain->text()), static_cast<FormatMode>(state_.FormatMode),
                       static_cast<ByteOrder>(state_.ByteOrder));
    // A colour that cannot be translated is ignored here.
    SetColor(static_cast<ColorRef>(value), false, true);
}

} // namespace ambrel
