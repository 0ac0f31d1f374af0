/*
 * Fits the dash lines of a text to the width of its field. SetSourceText keeps the text as given,
 * and ShowFitted derives the shown text from that source, not from what is on screen, so refitting
 * after a resize or a font change loses nothing.
 */
#include "platform/ui_qt/rule_lines.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace ui_qt {

namespace {

constexpr qsizetype kKuerzesteLinie = 3;  // "--" may be a value's sign and its placeholder, "---" is drawn

}  // namespace

bool IsRuleLine(QStringView line) {
    // Splitting at "\n" leaves the "\r" of a "\r\n" on the line: "---\r" is still a rule.
    if (line.endsWith(u'\r')) line.chop(1);
    return line.size() >= kKuerzesteLinie &&
           std::all_of(line.begin(), line.end(), [](QChar c) { return c == u'-'; });
}

QString FitRuleLines(const QString& text, const QFontMetrics& fm, int width) {
    const int strich = std::max(1, fm.horizontalAdvance(u'-'));
    // With 100 pixels and a dash of 7 this starts at 14 dashes.
    int anzahl = std::max(1, width / strich);
    // The advance of a run may differ from the sum of its dashes' (fractional advances): measured whole.
    while (anzahl > 1 && fm.horizontalAdvance(QString(anzahl, u'-')) > width) --anzahl;
    QStringList zeilen = text.split(u'\n');
    for (QString& z : zeilen)
        if (IsRuleLine(z)) z = QString(anzahl, u'-') + (z.endsWith(u'\r') ? QStringLiteral("\r") : QString());
    return zeilen.join(u'\n');
}

RuledTextEdit::RuledTextEdit(QWidget* parent) : QPlainTextEdit(parent) {}

void RuledTextEdit::SetSourceText(const QString& text, bool fitRules) {
    source_ = text;
    fitRules_ = fitRules;
    if (fitRules)
        ShowFitted();
    else if (toPlainText() != text)
        setPlainText(text);
}

int RuledTextEdit::TextWidth() const {
    const int rand = static_cast<int>(std::ceil(2.0 * document()->documentMargin()));
    // At least 1, also for a viewport narrower than its margins.
    return std::max(1, viewport()->width() - rand - cursorWidth() - 1);
}

void RuledTextEdit::resizeEvent(QResizeEvent* e) {
    QPlainTextEdit::resizeEvent(e);
    ShowFitted();
}

void RuledTextEdit::changeEvent(QEvent* e) {
    QPlainTextEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange) ShowFitted();
}

void RuledTextEdit::ShowFitted() {
    if (!fitRules_) return;
    const QString shown = FitRuleLines(source_, fontMetrics(), TextWidth());
    // Setting the same text again would needlessly reset the cursor and the scroll position.
    if (shown == toPlainText()) return;
    const QSignalBlocker still(this);
    setPlainText(shown);
}

}  // namespace ui_qt
