#pragma once
// Entries of a list box that continue on further lines where the list is too
// narrow for them (style ui::LBS_WRAPENTRIES). A list whose entries are
// formulas ("LK[3],Ed = 1,35*(1)+1,50*(2)") must show every term: cut at the
// list's edge, or readable only by scrolling sideways or in a tooltip, one
// combination reads like another. Such an entry breaks after a "+" or a blank,
// never inside a number ("1,35"); its continuation lines are indented, so that
// they read as part of the entry above. A piece without a break place that is
// still too wide stays whole on its own line (the list then scrolls sideways).

#include <QFontMetrics>
#include <QListWidget>
#include <QString>

namespace ui_qt {

// `text` on as many lines as it needs to fit `room` pixels in `fm` (the text itself when it fits).
QString WrapEntry(const QFontMetrics& fm, const QString& text, int room);

// True for an entry of a wrapping list: it must show whole in the list itself.
bool IsWrappedEntry(const QListWidgetItem& item);

// A list box whose entries wrap to its width; they wrap again whenever its width changes.
class WrappingList : public QListWidget {
public:
    using QListWidget::QListWidget;
    // The entries as the model holds them, one each; shown wrapped to the viewport.
    void SetEntry(int row, const QString& text);
    // The entry as the model holds it, without the breaks of the screen.
    QString Entry(int row) const;
    // Wraps every entry again to the current width.
    void Rewrap();

protected:
    bool viewportEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    int Room() const;
};

}  // namespace ui_qt
