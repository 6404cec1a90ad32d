// What screen readers hear of the window's controls: names for every control that shows or takes the
// colour, kept in step with what they show, and a Tab chain that leaves out the covered page.
#include "colour/ColorValue.h"
#include "controls/CBox.h"
#include "controls/PictureBox.h"
#include "platform/drawing/SystemColors.h"
#include "window/Form1.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <array>
#include <string_view>

namespace ambrel {

namespace {

constexpr std::array<const char*, 3> kChannelNames = {QT_TRANSLATE_NOOP("AccessibleNames", "Красный"),
                                                      QT_TRANSLATE_NOOP("AccessibleNames", "Зелёный"),
                                                      QT_TRANSLATE_NOOP("AccessibleNames", "Синий")};

QString ChannelName(std::size_t channel) {
    return QCoreApplication::translate("AccessibleNames", kChannelNames[channel]);
}

QString BrightnessName() {
    return QCoreApplication::translate("AccessibleNames", "Яркость");
}

QString ColourName() {
    return QCoreApplication::translate("AccessibleNames", "Цвет");
}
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

// "#RRGGBB", as the Hex format writes the colour, built at once: the names are rebuilt on every refresh.
QString HashText(ColorRef colour) {
    const auto plain = TranslateDesktopColor(colour).value_or(colour);
    std::array<std::uint8_t, 3> channels{};
    SplitColor(plain, channels[0], channels[1], channels[2]);
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::array<char, 7> text{'#'};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        text[1 + 2 * i] = kDigits[channels[i] >> 4];
        text[2 + 2 * i] = kDigits[channels[i] & 0x0F];
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// "name: value", joined without parsing a pattern.
QString Labelled(const QString& name, const QString& value) {
    return name + QStringLiteral(": ") + value;
}

} // namespace

void Form1::NameControls() {
    for (std::size_t i = 0; i < kChannelNames.size(); ++i) {
        const QString name = ChannelName(i);
        Name(*ui_.slClr[i], name);
        Name(*ui_.txtClr[i], name);
        Name(*ui_.Image1[i], name);
    }
    const QString brightness = BrightnessName();
    Name(*ui_.Image1[3], brightness);
    Name(*ui_.slX, brightness);
    Name(*ui_.txtX, brightness);
    Name(*ui_.picGrad, QCoreApplication::translate("AccessibleNames", "Градиент"));
    ui_.picGrad->ReportValue(0, 0, 255);
}

void Form1::NameColourDisplays() {
    const FormState& s = state_;
    for (std::size_t i = 0; i < kChannelNames.size(); ++i) {
        Name(*ui_.Clr[i], Labelled(ChannelName(i), QString::number(s.Channels[i])));
    }
    const QString colour = HashText(s.CurrentColor);
    Name(*ui_.ClrX, Labelled(ColourName(), colour));
    Name(*ui_.picColor, QCoreApplication::translate("AccessibleNames", "Цвет: %1, ближайший отображаемый: %2")
                            .arg(colour, HashText(NearestDisplayColor(s.CurrentColor))));
    Name(*ui_.txtMain, ui_.lblRGB->text());
}

void Form1::NameGradientEnds() {
    const std::array<QString, 2> ends = {
        QCoreApplication::translate("AccessibleNames", "Левый конец градиента"),
        QCoreApplication::translate("AccessibleNames", "Правый конец градиента")};
    for (std::size_t i = 0; i < ends.size(); ++i) {
        Name(*ui_.picGradClr[i], Labelled(ends[i], HashText(state_.GradientEnds[i])));
        Describe(*ui_.picGradClr[i], i == state_.ActiveEnd
                                         ? QCoreApplication::translate("AccessibleNames", "выбран")
                                         : QString());
    }
}

void Form1::KeepCoveredPagesOutOfTabChain(std::size_t shown) {
    for (std::size_t i = 0; i < ui_.picTb.size(); ++i) {
        SetTabReachable(*ui_.picTb[i], i == shown);
    }
}

} // namespace ambrel
