// What screen readers hear of the window's controls: names for every control that shows or takes the
// colour, kept in step with what they show, and a Tab chain that leaves out the covered page.
#include "colour/ColorText.h"
#include "controls/CBox.h"
#include "controls/PictureBox.h"
#include "platform/SystemColors.h"
#include "window/Form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <array>

namespace ambrel {

namespace {

const std::array<QString, 3> kChannelNames = {QStringLiteral("Красный"), QStringLiteral("Зелёный"),
                                              QStringLiteral("Синий")};
const QString kBrightnessName = QStringLiteral("Яркость");
// Where a control of a covered page keeps the focus policy it had.
constexpr char kUncoveredPolicy[] = "ambrelUncoveredFocusPolicy";

// A name is set only when it changes: each change is announced.
void Name(QWidget& widget, const QString& name) {
    if (widget.accessibleName() != name) {
        widget.setAccessibleName(name);
    }
}

void Describe(QWidget& widget, const QString& description) {
    if (widget.accessibleDescription() != description) {
        widget.setAccessibleDescription(description);
    }
}

// Tab must not walk the controls of a page that another one covers. A covered control keeps taking the
// focus from a click (none can reach it); the policy it had comes back with the page.
void SetTabReachable(QWidget& page, bool reachable) {
    const QList<QWidget*> controls = page.findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const QVariant kept = control->property(kUncoveredPolicy);
        if (reachable && kept.isValid()) {
            control->setFocusPolicy(static_cast<Qt::FocusPolicy>(kept.toInt()));
            control->setProperty(kUncoveredPolicy, QVariant());
        } else if (!reachable && (control->focusPolicy() & Qt::TabFocus) != 0) {
            control->setProperty(kUncoveredPolicy, static_cast<int>(control->focusPolicy()));
            control->setFocusPolicy((control->focusPolicy() & Qt::ClickFocus) != 0 ? Qt::ClickFocus
                                                                                   : Qt::NoFocus);
        }
    }
}

QString HashText(ColorRef colour) {
    const auto plain = TranslateDesktopColor(colour).value_or(colour);
    return QLatin1Char('#') +
           QString::fromStdString(FormatColorText(plain, FormatMode::Hex, ByteOrder::RRGGBB).value_or(""));
}

} // namespace

void Form1::NameControls() {
    for (std::size_t i = 0; i < kChannelNames.size(); ++i) {
        Name(*ui_.slClr[i], kChannelNames[i]);
        Name(*ui_.txtClr[i], kChannelNames[i]);
        Name(*ui_.Image1[i], kChannelNames[i]);
    }
    Name(*ui_.Image1[3], kBrightnessName);
    Name(*ui_.slX, kBrightnessName);
    Name(*ui_.txtX, kBrightnessName);
    Name(*ui_.picGrad, QStringLiteral("Градиент"));
    ui_.picGrad->ReportValue(0, 0, 255);
}

void Form1::NameColourDisplays() {
    const FormState& s = state_;
    for (std::size_t i = 0; i < kChannelNames.size(); ++i) {
        Name(*ui_.Clr[i], QStringLiteral("%1: %2").arg(kChannelNames[i]).arg(s.Channels[i]));
    }
    Name(*ui_.ClrX, QStringLiteral("Цвет: %1").arg(HashText(s.CurrentColor)));
    Name(*ui_.picColor, QStringLiteral("Цвет: %1, ближайший отображаемый: %2")
                            .arg(HashText(s.CurrentColor), HashText(NearestDisplayColor(s.CurrentColor))));
    Name(*ui_.txtMain, ui_.lblRGB->text());
}

void Form1::NameGradientEnds() {
    const std::array<QString, 2> ends = {QStringLiteral("Левый конец градиента: %1"),
                                         QStringLiteral("Правый конец градиента: %1")};
    for (std::size_t i = 0; i < ends.size(); ++i) {
        Name(*ui_.picGradClr[i], ends[i].arg(HashText(state_.GradientEnds[i])));
        Describe(*ui_.picGradClr[i], i == state_.ActiveEnd ? QStringLiteral("выбран") : QString());
    }
}

void Form1::KeepCoveredPagesOutOfTabChain(std::size_t shown) {
    for (std::size_t i = 0; i < ui_.picTb.size(); ++i) {
        SetTabReachable(*ui_.picTb[i], i == shown);
    }
}

} // namespace ambrel
