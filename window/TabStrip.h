#pragma once

#include <QWidget>

class QIcon;
class QTabBar;

namespace ambrel {

// A tab strip: a row of tabs over a framed client area. Its pages are not its children; they are siblings
// laid over the client area by the window, which brings the selected one to the top.
class TabStrip : public QWidget {
    Q_OBJECT

public:
    explicit TabStrip(QWidget* parent = nullptr);

    void AddTab(const QIcon& icon, const QString& caption);
    [[nodiscard]] QTabBar* Bar() const { return bar_; }
    // Position of the selected tab, counted from 1; 0 when there is none.
    [[nodiscard]] int SelectedPosition() const;
    // Selects the tab at the 1-based position; out-of-range positions are ignored.
    void SelectPosition(int position);

signals:
    // The selected tab changed, by the user or from code.
    void Click();
    // A mouse button went up on the strip: button and shift codes of MouseArgs.h, position in pixels.
    void MouseUp(int Button, int Shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceBar();

    QTabBar* bar_;
};

} // namespace ambrel
