#pragma once

#include "colour/ColorValue.h"
#include "colour/Contrast.h"

#include <QPoint>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QLabel;
class QLocale;
class QPushButton;

namespace ambrel {

class PairSample;

// The tool window "Контраст": the gradient's two ends as a text colour on a background, their contrast ratio
// with the verdicts of the accessibility guidelines, the nearest passing text colours, and the pair as seen
// with a colour-vision deficiency. Every value is text that a screen reader reads.
class ContrastWindow : public QWidget {
    Q_OBJECT

public:
    // What a click on a suggestion does: the end that shows the text, and the colour suggested for it.
    using TakeColour = std::function<void(std::uint8_t textEnd, ColorRef colour)>;

    // A tool window of the owner's, placed beside it when first shown.
    ContrastWindow(QWidget& owner, TakeColour take);

    // The gradient's ends and the active one. The text is the active end unless the roles are swapped; a new
    // active end takes the text again. Nothing is redrawn when the pair stays as it was.
    void ShowPair(const std::array<ColorRef, 2>& ends, std::uint8_t activeEnd);
    // The other end becomes the text, this one the background; the colours stay.
    void SwapRoles();

    [[nodiscard]] std::uint8_t TextEnd() const { return textEnd_; }
    [[nodiscard]] ColorRef TextColour() const { return ends_[textEnd_]; }
    [[nodiscard]] ColorRef BackgroundColour() const { return ends_[1 - textEnd_]; }
    // The suggestions' buttons, AA normal first; a suggestion's colour, nullopt where no lightness passes.
    [[nodiscard]] QPushButton& SuggestionButton(std::size_t index) const {
        return *suggestions_[index].button;
    }
    [[nodiscard]] std::optional<ColorRef> Suggestion(std::size_t index) const {
        return suggestions_[index].colour;
    }
    [[nodiscard]] QPushButton& SwapButton() const { return *swap_; }
    // What a screen reader hears of the ratio: "Контраст 4,54 к 1".
    [[nodiscard]] QString RatioAccessibleText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct VerdictRow {
        ContrastCriterion criterion;
        QLabel* answer = nullptr;
    };
    struct SuggestionRow {
        ContrastCriterion criterion;
        QPushButton* button = nullptr;
        QLabel* none = nullptr;
        std::optional<ColorRef> colour;
    };
    struct VisionRow {
        PairSample* sample = nullptr;
        QLabel* ratio = nullptr;
    };

    void Build();
    QWidget* BuildPairRow();
    QWidget* BuildVerdicts();
    QWidget* BuildSuggestions();
    QWidget* BuildVisions();
    // Shows the pair's every value; run once for each new pair.
    void Refresh();
    void ShowSuggestions(ColorRef text, ColorRef background);
    void ShowVisions(ColorRef text, ColorRef background);

    // Words and numbers in the language of the captions.
    [[nodiscard]] QString SpokenRatio(int hundredths) const;
    [[nodiscard]] QString CriterionName(ContrastCriterion criterion) const;
    // A verdict as the window shows it: a mark and the word.
    [[nodiscard]] QString YesText() const;
    [[nodiscard]] QString NoText() const;
    [[nodiscard]] QLocale NumberLocale() const;

    QWidget& owner_;
    TakeColour take_;
    std::array<ColorRef, 2> ends_{0, 0x00FFFFFFu};
    std::uint8_t textEnd_ = 0;
    std::optional<std::uint8_t> activeEnd_;
    // The pair last shown, so that a pair that stays is not shown again.
    std::optional<std::array<ColorRef, 2>> shown_;
    std::optional<QPoint> keptPlace_;

    QLabel* textSwatch_ = nullptr;
    QLabel* textHex_ = nullptr;
    QLabel* backgroundSwatch_ = nullptr;
    QLabel* backgroundHex_ = nullptr;
    QPushButton* swap_ = nullptr;
    PairSample* sample_ = nullptr;
    QLabel* ratio_ = nullptr;
    std::array<VerdictRow, kContrastRules.size()> verdicts_{};
    std::array<SuggestionRow, 2> suggestions_{};
    std::array<VisionRow, 4> visions_{};
};

} // namespace ambrel
