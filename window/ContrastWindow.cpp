/*
 * Shows how well one gradient end reads as text on the other: the ratio, a verdict for each rule,
 * the nearest passing text colours, and the pair as seen with colour vision deficiencies. ShowPair
 * and SwapRoles change which colours and roles are kept, and Refresh rewrites the widgets from
 * them, stopping early when the pair is the one already shown. A chosen suggestion is not applied
 * here but handed to take_ with the end it is meant for. The window hides on closing and reopens
 * at its last place.
 */
#include "window/ContrastWindow.h"

#include "colour/ContrastSuggestion.h"
#include "colour/VisionDeficiency.h"
#include "colour/WebColorWriter.h"
#include "platform/drawing/Fonts.h"
#include "window/PairSample.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace ambrel {

namespace {

// Between the main window and this one when it is first placed.
constexpr int kGap = 8;
constexpr int kChipSize = 16;
// The ratio stands out from the captions.
constexpr double kRatioScale = 1.5;

QString Hex(ColorRef colour) {
    return QString::fromStdString(WriteWebColor(colour, WebNotation::Hex));
}

// As the window shows a ratio: "4.54:1", the notation of the guidelines.
QString ShownRatio(int hundredths) {
    // The ratio is carried as a whole number of hundredths: 454 is shown as "4.54:1".
    return QString::fromStdString(RatioText(hundredths)) + QStringLiteral(":1");
}

QPixmap Chip(ColorRef colour) {
    QPixmap chip(kChipSize, kChipSize);
    chip.fill(QColorOf(colour));
    QPainter painter(&chip);
    painter.setPen(Qt::darkGray);
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so the
    // 16-pixel chip needs a rectangle of 15 to keep its right and bottom edges. The outline also
    // sets off a chip of the window's own colour.
    painter.drawRect(chip.rect().adjusted(0, 0, -1, -1));
    return chip;
}

// A label's text and what a screen reader hears, each set only when it changes: each change is announced.
void Show(QLabel& label, const QString& text, const QString& spoken) {
    if (label.text() != text) {
        label.setText(text);
    }
    if (label.accessibleName() != spoken) {
        label.setAccessibleName(spoken);
    }
}

} // namespace

// The owner is the Qt parent, so it deletes this window and the reference to it stays valid.
// Qt::Tool makes it a window of its own that stays with the owner's.
ContrastWindow::ContrastWindow(QWidget& owner, TakeColour take)
    : QWidget(&owner, Qt::Tool), owner_(owner), take_(std::move(take)) {
    setWindowTitle(tr("Контраст"));
    setFont(WindowFont());
    // Must come before Refresh, which writes to the labels and samples made here, and after the
    // font is set, because the size is measured with it.
    Build();
    // Black on white shows every value at its widest ("21.00:1", a suggestion "без изменений"): the window
    // takes that size once, so that it neither jumps nor lays itself out anew as the values change.
    Refresh();
    setFixedSize(sizeHint());
}

void ContrastWindow::Build() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildPairRow());
    sample_ = new PairSample(PairSample::Size::Full, this);
    layout->addWidget(sample_);
    ratio_ = new QLabel(this);
    QFont ratioFont = WindowFont(true);
    // Scaled from the window font's own size: 9 points become 13.5.
    ratioFont.setPointSizeF(ratioFont.pointSizeF() * kRatioScale);
    ratio_->setFont(ratioFont);
    ratio_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(ratio_);
    layout->addWidget(BuildVerdicts());
    layout->addWidget(BuildSuggestions());
    layout->addWidget(BuildVisions());
}

QWidget* ContrastWindow::BuildPairRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The label pointers are taken by reference, so that one call makes the widgets and stores
    // them in the members that Refresh later fills.
    const auto chip = [&](const QString& caption, QLabel*& swatch, QLabel*& hex) {
        layout->addWidget(new QLabel(caption, row));
        swatch = new QLabel(row);
        layout->addWidget(swatch);
        hex = new QLabel(row);
        hex->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(hex);
    };
    chip(tr("Текст:"), textSwatch_, textHex_);
    swap_ = new QPushButton(QStringLiteral("⇄"), row);
    swap_->setAccessibleName(tr("Поменять местами текст и фон"));
    // Taken from the accessible name, so that the pointer and the screen reader give the same
    // words for a button that shows just a sign.
    swap_->setToolTip(swap_->accessibleName());
    swap_->setFocusPolicy(Qt::StrongFocus);
    swap_->setFixedWidth(swap_->sizeHint().height() * 2);
    connect(swap_, &QPushButton::clicked, this, &ContrastWindow::SwapRoles);
    layout->addSpacing(kGap);
    layout->addWidget(swap_);
    layout->addSpacing(kGap);
    chip(tr("Фон:"), backgroundSwatch_, backgroundHex_);
    layout->addStretch();
    return row;
}

QWidget* ContrastWindow::BuildVerdicts() {
    auto* box = new QGroupBox(tr("Требования WCAG 2.2"), this);
    auto* grid = new QGridLayout(box);
    for (std::size_t i = 0; i < kContrastRules.size(); ++i) {
        const ContrastRule& rule = kContrastRules[i];
        // "4.5", "3", "7": the thresholds as the guidelines write them.
        const QString least = QString::number(rule.leastHundredths / 100.0);
        grid->addWidget(new QLabel(tr("%1, от %2:1").arg(CriterionName(rule.criterion), least), box),
                        static_cast<int>(i), 0);
        // The rows follow kContrastRules, so verdicts_ needs a place for each rule. The criterion
        // is kept with its label for Refresh to test.
        verdicts_[i] = {rule.criterion, new QLabel(box)};
        // Room is kept for the wider answer. The window's size is fixed while black on white
        // passes each rule, so a wider "no" would otherwise have no space when it first appears.
        const QFontMetrics metrics(verdicts_[i].answer->font());
        verdicts_[i].answer->setMinimumWidth(
            std::max(metrics.horizontalAdvance(YesText()), metrics.horizontalAdvance(NoText())));
        grid->addWidget(verdicts_[i].answer, static_cast<int>(i), 1);
    }
    grid->setColumnStretch(0, 1);
    return box;
}

QWidget* ContrastWindow::BuildSuggestions() {
    auto* box = new QGroupBox(tr("Ближайший проходящий цвет текста"), this);
    auto* grid = new QGridLayout(box);
    const std::array<ContrastCriterion, 2> criteria = {ContrastCriterion::AaNormal,
                                                       ContrastCriterion::AaaNormal};
    for (std::size_t i = 0; i < criteria.size(); ++i) {
        SuggestionRow& row = suggestions_[i];
        row.criterion = criteria[i];
        const int line = static_cast<int>(i);
        grid->addWidget(new QLabel(CriterionName(row.criterion) + QStringLiteral(":"), box), line, 0);
        row.button = new QPushButton(box);
        row.button->setFocusPolicy(Qt::StrongFocus);
        // The colour and the text end are looked up at the click, not when the button is made, so
        // the click takes what the row shows now. An empty take_ makes the button do nothing.
        connect(row.button, &QPushButton::clicked, this, [this, i] {
            if (suggestions_[i].colour && take_) {
                take_(textEnd_, *suggestions_[i].colour);
            }
        });
        row.none = new QLabel(tr("ни одна светлота не проходит"), box);
        // The row keeps its size whichever of the two it shows.
        for (QWidget* shown : {static_cast<QWidget*>(row.button), static_cast<QWidget*>(row.none)}) {
            QSizePolicy policy = shown->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            shown->setSizePolicy(policy);
        }
        // Both widgets share one cell, and ShowSuggestions shows one and hides the other.
        grid->addWidget(row.button, line, 1);
        grid->addWidget(row.none, line, 1);
    }
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget* ContrastWindow::BuildVisions() {
    auto* box = new QGroupBox(tr("При нарушениях цветового зрения"), this);
    auto* grid = new QGridLayout(box);
    for (std::size_t i = 0; i < visions_.size(); ++i) {
        VisionRow& row = visions_[i];
        row.sample = new PairSample(PairSample::Size::Small, box);
        row.ratio = new QLabel(box);
        const int line = static_cast<int>(i / 2);
        const int column = static_cast<int>(i % 2) * 2;
        grid->addWidget(row.sample, line, column);
        grid->addWidget(row.ratio, line, column + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return box;
}

// An end other than 0 or 1 counts as 0. The active end becomes the text only when it changes, so
// swapped roles last while the colours are edited: with end 0 active and end 1 as text, a new
// colour leaves end 1 as text, until the other end is made active.
void ContrastWindow::ShowPair(const std::array<ColorRef, 2>& ends, std::uint8_t activeEnd) {
    const std::uint8_t active = activeEnd > 1 ? 0 : activeEnd;
    if (activeEnd_ != active) {
        activeEnd_ = active;
        textEnd_ = active;
    }
    // Only the three channel bytes are kept, so values that differ in the top byte alone count as
    // the same pair in Refresh.
    ends_ = {ends[0] & 0x00FFFFFFu, ends[1] & 0x00FFFFFFu};
    Refresh();
}

// Exchanges the roles within this window; the gradient ends and the active one stay as they are.
void ContrastWindow::SwapRoles() {
    textEnd_ = textEnd_ == 0 ? 1 : 0;
    Refresh();
}

void ContrastWindow::Refresh() {
    const ColorRef text = TextColour();
    const ColorRef background = BackgroundColour();
    const std::array<ColorRef, 2> pair = {text, background};
    // ShowPair can be called on repaints that change nothing, and this spares the simulations and
    // suggestions then. Swapping two equal colours stops here too, as nothing on view would
    // differ.
    if (shown_ == pair) {
        return;
    }
    shown_ = pair;

    textSwatch_->setPixmap(Chip(text));
    Show(*textHex_, Hex(text), tr("Текст: %1").arg(Hex(text)));
    backgroundSwatch_->setPixmap(Chip(background));
    Show(*backgroundHex_, Hex(background), tr("Фон: %1").arg(Hex(background)));
    sample_->SetPair(text, background);
    sample_->setAccessibleName(tr("Образец: текст %1 на фоне %2").arg(Hex(text), Hex(background)));

    // The shown ratio, the spoken one and the verdicts all come from this one number.
    const int hundredths = ContrastHundredths(text, background);
    Show(*ratio_, tr("Контраст %1").arg(ShownRatio(hundredths)),
         tr("Контраст %1").arg(SpokenRatio(hundredths)));
    for (const VerdictRow& row : verdicts_) {
        const bool pass = Passes(hundredths, row.criterion);
        Show(*row.answer, pass ? YesText() : NoText(),
             tr("%1: %2").arg(CriterionName(row.criterion), pass ? tr("да") : tr("нет")));
        const QColor ink = pass ? QColor(0x1B, 0x7A, 0x2E) : QColor(0xB0, 0x1C, 0x1C);
        // A palette is set only for a new ink, as setting it makes the label update.
        if (row.answer->palette().color(QPalette::WindowText) != ink) {
            QPalette palette = row.answer->palette();
            palette.setColor(QPalette::WindowText, ink);
            row.answer->setPalette(palette);
        }
    }
    ShowSuggestions(text, background);
    ShowVisions(text, background);
}

void ContrastWindow::ShowSuggestions(ColorRef text, ColorRef background) {
    for (SuggestionRow& row : suggestions_) {
        const std::optional<ContrastSuggestion> suggestion =
            SuggestPassingText(text, background, RuleOf(row.criterion).leastHundredths);
        // Cleared when no colour passes, so that a click cannot hand over one left from an earlier
        // pair.
        row.colour = suggestion ? std::optional(suggestion->colour) : std::nullopt;
        row.button->setVisible(suggestion.has_value());
        row.none->setVisible(!suggestion);
        if (!suggestion) {
            row.none->setAccessibleName(
                tr("%1: ни одна светлота не проходит").arg(CriterionName(row.criterion)));
            continue;
        }
        // The text colour itself can be the suggestion; the row then says that nothing changes,
        // yet the button still works.
        const bool same = suggestion->colour == text;
        const QString hex = Hex(suggestion->colour);
        QString shown = hex + QStringLiteral("   ") + ShownRatio(suggestion->hundredths);
        QString spoken = tr("Подсказка, %1: %2, контраст %3")
                             .arg(CriterionName(row.criterion), hex, SpokenRatio(suggestion->hundredths));
        if (same) {
            shown += tr(" (без изменений)");
            spoken += tr(", без изменений");
        }
        // The text begins with the colour's hex form, so a new colour always changes it and the
        // icon can be renewed under the same test.
        if (row.button->text() != shown) {
            row.button->setText(shown);
            row.button->setIcon(Chip(suggestion->colour));
        }
        if (row.button->accessibleName() != spoken) {
            row.button->setAccessibleName(spoken);
        }
    }
}

// Both colours are simulated first and the ratio is taken between the results, so it can differ
// from the main one. The names are matched to kVisionDeficiencies by position, and their orders
// must agree.
void ContrastWindow::ShowVisions(ColorRef text, ColorRef background) {
    const std::array<QString, 4> names = {tr("Протанопия"), tr("Дейтеранопия"), tr("Тританопия"),
                                          tr("Ахроматопсия")};
    for (std::size_t i = 0; i < visions_.size(); ++i) {
        const VisionDeficiency deficiency = kVisionDeficiencies[i];
        const ColorRef seenText = SimulateVision(text, deficiency);
        const ColorRef seenBackground = SimulateVision(background, deficiency);
        const int hundredths = ContrastHundredths(seenText, seenBackground);
        visions_[i].sample->SetPair(seenText, seenBackground);
        visions_[i].sample->setAccessibleName(
            tr("%1: текст %2 на фоне %3").arg(names[i], Hex(seenText), Hex(seenBackground)));
        Show(*visions_[i].ratio, names[i] + QStringLiteral("\n") + ShownRatio(hundredths),
             tr("%1: контраст %2").arg(names[i], SpokenRatio(hundredths)));
    }
}

QString ContrastWindow::YesText() const {
    return QStringLiteral("✓ ") + tr("да");
}

QString ContrastWindow::NoText() const {
    return QStringLiteral("✗ ") + tr("нет");
}

// Gives the wording that Refresh last set for the ratio, with the decimal sign of the spoken
// language.
QString ContrastWindow::RatioAccessibleText() const {
    return ratio_->accessibleName();
}

QLocale ContrastWindow::NumberLocale() const {
    //: The locale whose decimal sign the numbers that a screen reader reads take: that of this language.
    return QLocale(tr("ru_RU"));
}

// Always two decimals: under ru_RU, 454 is read as "4,54 к 1" and 300 as "3,00 к 1".
QString ContrastWindow::SpokenRatio(int hundredths) const {
    return tr("%1 к 1").arg(NumberLocale().toString(hundredths / 100.0, 'f', 2));
}

// With no default case, a compiler can warn when a new criterion lacks a name; until it has one,
// it gets the last text.
QString ContrastWindow::CriterionName(ContrastCriterion criterion) const {
    switch (criterion) {
    case ContrastCriterion::AaNormal:
        return tr("AA для обычного текста");
    case ContrastCriterion::AaLarge:
        return tr("AA для крупного текста");
    case ContrastCriterion::AaaNormal:
        return tr("AAA для обычного текста");
    case ContrastCriterion::AaaLarge:
        return tr("AAA для крупного текста");
    case ContrastCriterion::NonText:
        break;
    }
    return tr("Не текст: элементы интерфейса");
}

void ContrastWindow::keyPressEvent(QKeyEvent* event) {
    // Escape with a modifier held is left to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ContrastWindow::showEvent(QShowEvent* event) {
    if (keptPlace_) {
        move(*keptPlace_);
    } else {
        // Beside the main window, on its right, or on its left where the screen ends first.
        adjustSize();
        const QRect owner = owner_.frameGeometry();
        QPoint place = owner.topRight() + QPoint(kGap, 0);
        if (const QScreen* screen = owner_.screen()) {
            const QRect available = screen->availableGeometry();
            // With the owner's right edge at 1600, a width of 400 and a screen ending at 1919, the
            // place 1608 would reach 2008. The window then goes to the left: an owner starting at
            // 900 gives 900 - 8 - 400 = 492. The screen's left edge is the limit when there is no
            // room there either.
            if (place.x() + frameGeometry().width() > available.right()) {
                place.setX(std::max(available.left(), owner.left() - kGap - frameGeometry().width()));
            }
        }
        move(place);
    }
    QWidget::showEvent(event);
}

void ContrastWindow::hideEvent(QHideEvent* event) {
    // Closing hides the window, so this sees that case too. pos() and move() both count from the
    // window's frame, so the place does not creep from one opening to the next.
    keptPlace_ = pos();
    QWidget::hideEvent(event);
}

} // namespace ambrel
