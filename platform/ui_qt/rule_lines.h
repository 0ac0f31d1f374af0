#pragma once
// A read-only text that heads a small table ("X = 2.00 [m]\t Y = 1.00 [m]", a line of dashes, then the
// rows "mxx\t= 1.23\t[kNm/m]") draws its line of dashes as a rule under the heading: as wide as the field
// gives its text and never wider. A fixed count of dashes, right for one font and one field, wraps onto a
// second line in a wider font or a narrower field, where its rest reads as a row of its own.

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QString>
#include <QStringView>

namespace ui_qt {

// A line of dashes alone, long enough to be a rule (a single "-" stands for a missing value).
bool IsRuleLine(QStringView line);
// The text with each rule line (IsRuleLine) made as many dashes as fit in `width` pixels of the font,
// at least one; line ends ("\n", "\r\n") and every other line stay as they are.
QString FitRuleLines(const QString& text, const QFontMetrics& fm, int width);

// A multi-line field whose read-only text keeps its rules as wide as the field: the text it was given is
// kept, and what it shows is fitted again whenever its width or its font changes.
class RuledTextEdit : public QPlainTextEdit {
public:
    explicit RuledTextEdit(QWidget* parent);
    // Shows the text. With `fitRules` its rules fitted, which raises no textChanged (the program's text,
    // not the user's); without, as it is and as setPlainText does (a field the user types in).
    void SetSourceText(const QString& text, bool fitRules);
    const QString& SourceText() const { return source_; }
    // The pixels a line may take without wrapping: the viewport less the document's margins and the
    // cursor's width.
    int TextWidth() const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void ShowFitted();

    QString source_;
    bool fitRules_ = false;
};

}  // namespace ui_qt
