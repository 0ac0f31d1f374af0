#include "platform/ui_qt/text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <algorithm>
#include <limits>

namespace ui_qt {

namespace {

int Advance(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n')) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// The indicator of a check box or radio button and the gap to its text.
int IndicatorRoom(const QAbstractButton& b) {
    const bool radio = qobject_cast<const QRadioButton*>(&b) != nullptr;
    const QStyle* s = b.style();
    return s->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr,
                          &b) +
           s->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                          nullptr, &b) +
           4;
}

QString WrapWords(const QFontMetrics& fm, const QString& text, int width) {
    QString out, line;
    // A word broken at its hyphen by the layer's line break joins again.
    const QString joined =
        QString(text).replace(QStringLiteral("-\n"), QStringLiteral("-")).replace(u'\n', u' ');
    for (const QString& word : joined.split(u' ', Qt::SkipEmptyParts)) {
        const QString tried = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && fm.horizontalAdvance(tried) > width) {
            out += (out.isEmpty() ? QString() : QStringLiteral("\n")) + line;
            line = word;
        } else {
            line = tried;
        }
    }
    if (!line.isEmpty()) out += (out.isEmpty() ? QString() : QStringLiteral("\n")) + line;
    return out;
}

}  // namespace

bool IsControl(const QWidget& w) {
    return w.objectName().startsWith(QStringLiteral("ctl")) || qobject_cast<const QTabBar*>(&w) != nullptr;
}

bool EnclosesSiblings(const QWidget& w) {
    if (qobject_cast<const QGroupBox*>(&w) != nullptr) return true;
    if (const auto* l = qobject_cast<const QLabel*>(&w)) return l->text().isEmpty() && l->pixmap().isNull();
    return false;
}

int TextReserve(const QFontMetrics& fm, int advance) {
    return std::max(fm.averageCharWidth() / 2, advance / 30);
}

namespace {

// What the style puts around a push button's label (frame, margins), without its least width.
int ButtonMargin(const QPushButton& b) {
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    constexpr int kWide = 1000;  // beyond any least width the style gives a button
    const QSize inner(kWide, b.fontMetrics().height());
    return b.style()->sizeFromContents(QStyle::CT_PushButton, &opt, inner, &b).width() - kWide;
}

}  // namespace

int TextNeed(const QWidget& w) {
    const QFontMetrics fm = w.fontMetrics();
    const auto withReserve = [&fm](int advance) { return advance + TextReserve(fm, advance); };
    if (const auto* l = qobject_cast<const QLabel*>(&w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull() || l->wordWrap()) return 0;
        const int advance = Advance(fm, l->text());
        return std::max(withReserve(advance), l->sizeHint().width());
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) {
        if (b->text().isEmpty()) return 0;
        const int advance = Advance(fm, b->text());
        if (const auto* p = qobject_cast<const QPushButton*>(&w))
            return withReserve(advance) + std::max(8, ButtonMargin(*p));
        return withReserve(advance) + IndicatorRoom(*b);
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(&w))
        return g->title().isEmpty() ? 0 : withReserve(Advance(fm, g->title())) + 12;
    if (const auto* c = qobject_cast<const QComboBox*>(&w))
        return c->currentText().isEmpty() ? 0 : withReserve(Advance(fm, c->currentText()));
    return 0;
}

int TextRoom(const QWidget& w) {
    if (const auto* l = qobject_cast<const QLabel*>(&w)) return l->contentsRect().width();
    if (const auto* c = qobject_cast<const QComboBox*>(&w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        return c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width();
    }
    return w.width();
}

namespace {

// The width the user sees of the holder: a scrolled page's, its viewport's (texts are not fitted by
// scrolling sideways).
int VisibleWidth(const QWidget& holder) {
    if (holder.objectName() == QStringLiteral("seite") && holder.parentWidget() != nullptr)
        return std::min(holder.width(), holder.parentWidget()->width());
    return holder.width();
}

// The room a control may grow into: from `left` to `right` (holder pixels), bounded by the controls beside
// it and by the frame around it. Controls inside `w` (when it is a frame) do not bound it.
std::pair<int, int> FreeRoom(const QWidget& holder, const QWidget& w, const std::vector<QWidget*>& shown) {
    const QRect g = w.geometry();
    int left = 2, right = VisibleWidth(holder) - 2;
    for (const QWidget* s : shown) {
        if (s == &w) continue;
        const QRect o = s->geometry();
        if (o.top() > g.bottom() || o.bottom() < g.top()) continue;
        if (EnclosesSiblings(w) && g.contains(o)) continue;
        if (EnclosesSiblings(*s) && o.contains(g)) {
            left = std::max(left, o.left() + 4);
            right = std::min(right, o.right() - 4);
        } else if (o.left() >= g.right()) {
            right = std::min(right, o.left() - 2);
        } else if (o.right() <= g.left()) {
            left = std::max(left, o.right() + 2);
        }
    }
    return {left, right};
}

// Widens `w` by `lack` pixels: to the right first, then to the left, as far as the free room goes.
void Widen(QWidget& w, int lack, const std::pair<int, int>& room) {
    const QRect g = w.geometry();
    const int toRight = std::clamp(room.second - g.right(), 0, lack);
    const int toLeft = std::clamp(g.left() - room.first, 0, lack - toRight);
    if (toRight + toLeft > 0)
        w.setGeometry(g.left() - toLeft, g.top(), g.width() + toLeft + toRight, g.height());
}

// A control in a row of controls gets its room by moving the controls right of it further right, as far
// as the row's free end (the frame around the row, the window's edge) allows.
void ShiftRow(const QWidget& holder, QWidget& w, int lack, const std::vector<QWidget*>& shown) {
    const QRect g = w.geometry();
    std::vector<QWidget*> row;
    int end = g.right();
    int limit = VisibleWidth(holder) - 2;
    for (QWidget* s : shown) {
        if (s == &w) continue;
        const QRect o = s->geometry();
        if (EnclosesSiblings(*s) && o.intersects(g)) {
            // Inside a frame the row ends at the frame.
            if (!o.contains(g)) return;
            limit = std::min(limit, o.right() - 4);
            continue;
        }
        if (o.top() > g.bottom() || o.bottom() < g.top() || o.left() < g.right()) continue;
        row.push_back(s);
        end = std::max(end, o.right());
    }
    const int shift = std::min(lack, limit - end);
    if (shift <= 0) return;
    for (QWidget* s : row) s->move(s->x() + shift, s->y());
    w.resize(w.width() + shift, w.height());
}

}  // namespace

void FitTexts(QWidget& holder) {
    std::vector<QWidget*> shown;
    for (QObject* o : holder.children())
        if (auto* w = qobject_cast<QWidget*>(o);
            w != nullptr && !w->isWindow() && IsControl(*w) && !w->isHidden())
            shown.push_back(w);
    // Frames first, wide enough for their title and for what their controls will need, so that these
    // can then grow inside them.
    for (QWidget* frame : shown) {
        if (!EnclosesSiblings(*frame)) continue;
        const QRect g = frame->geometry();
        int right = g.left() + TextNeed(*frame);
        for (const QWidget* c : shown)
            if (c != frame && g.contains(c->geometry()) && !EnclosesSiblings(*c))
                right = std::max(
                    right, c->geometry().left() + c->width() + std::max(0, TextNeed(*c) - TextRoom(*c)) + 6);
        if (right > g.right()) Widen(*frame, right - g.right(), FreeRoom(holder, *frame, shown));
    }
    for (QWidget* w : shown) {
        const int need = TextNeed(*w);
        const int lack = need - TextRoom(*w);
        if (need == 0 || lack <= 0 || EnclosesSiblings(*w) || qobject_cast<QComboBox*>(w) != nullptr)
            continue;
        Widen(*w, lack, FreeRoom(holder, *w, shown));
        if (TextNeed(*w) <= TextRoom(*w)) continue;
        ShiftRow(holder, *w, TextNeed(*w) - TextRoom(*w), shown);
        if (TextNeed(*w) <= TextRoom(*w)) continue;
        // Still too narrow: more lines where the control is tall enough for them.
        const QFontMetrics fm = w->fontMetrics();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (fm.boundingRect(l->contentsRect(), Qt::TextWordWrap, l->text()).height() <=
                l->contentsRect().height())
                l->setWordWrap(true);
        } else if (auto* p = qobject_cast<QPushButton*>(w)) {
            // A push button tall enough for two lines takes its text on two.
            const QString wrapped = WrapWords(
                fm, p->text(), w->width() - std::max(8, ButtonMargin(*p)) - TextReserve(fm, w->width()));
            if (static_cast<int>(wrapped.count(u'\n') + 1) * fm.lineSpacing() + 6 <= w->height())
                p->setText(wrapped);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const int room = w->width() - IndicatorRoom(*b);
            const QString wrapped = WrapWords(fm, b->text(), room);
            if (static_cast<int>(wrapped.count(u'\n') + 1) * fm.lineSpacing() <= w->height())
                b->setText(wrapped);
        }
    }
    // What is still missing, for the window to give the page more room.
    int missing = 0;
    for (const QWidget* w : shown)
        if (qobject_cast<const QComboBox*>(w) == nullptr && TextNeed(*w) > 0)
            missing = std::max(missing, TextNeed(*w) - TextRoom(*w));
    holder.setProperty(kMissingWidth, missing);
}

}  // namespace ui_qt
