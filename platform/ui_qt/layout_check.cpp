#include "platform/ui_qt/layout_check.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QTreeWidget>

#include "platform/ui_qt/grid_table.h"
#include "platform/ui_qt/group_frame.h"
#include "platform/ui_qt/item_fit.h"
#include "platform/ui_qt/text_fit.h"

namespace ui_qt {

namespace {

QString Name(const QWidget& w) {
    QString text;
    if (const auto* l = qobject_cast<const QLabel*>(&w))
        text = l->text();
    else if (const auto* b = qobject_cast<const QAbstractButton*>(&w))
        text = b->text();
    else if (const auto* g = qobject_cast<const QGroupBox*>(&w))
        text = g->title();
    else if (const auto* c = qobject_cast<const QComboBox*>(&w))
        text = c->currentText();
    QString kind = QString::fromLatin1(w.metaObject()->className());
    QString s = kind + QStringLiteral(" ") + w.objectName();
    if (!text.isEmpty()) s += QStringLiteral(" \"") + text.left(40) + QStringLiteral("\"");
    return s;
}

QString Where(const QRect& r) {
    return QStringLiteral("(%1,%2 %3×%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

int Advance(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n')) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// The cells of a grid, its heading rows among them: the item delegate shortens a text that does not fit
// its column with an ellipsis, which reads as a different number. Columns scrolled out of the viewport
// count: their texts are whole once scrolled to.
void CheckCells(const QTableWidget& t, std::vector<LayoutFinding>& out) {
    const int reserve = TextReserve(t.fontMetrics(), 0);
    for (int r = 0; r < t.rowCount(); ++r) {
        if (t.isRowHidden(r)) continue;
        for (int c = 0; c < t.columnCount(); ++c) {
            if (t.isColumnHidden(c) || t.item(r, c) == nullptr) continue;
            // A row as high as two lines shows a text of words on both.
            const int need = HoldsTwoLines(t, r) ? CellNeedOnTwoLines(t, r, c) : CellNeed(t, r, c);
            if (need > 0 && need + reserve > t.columnWidth(c))
                out.push_back({Name(t) + QStringLiteral(": Zelle %1,%2 \"%3\" braucht %4 px, hat %5")
                                             .arg(r)
                                             .arg(c)
                                             .arg(t.item(r, c)->text().left(40))
                                             .arg(need + reserve)
                                             .arg(t.columnWidth(c))});
        }
        if (t.rowHeight(r) < t.fontMetrics().height())
            out.push_back({Name(t) + QStringLiteral(": Zeile %1 braucht %2 px Höhe, hat %3")
                                         .arg(r)
                                         .arg(t.fontMetrics().height())
                                         .arg(t.rowHeight(r))});
    }
}

// A field's value wider than the field: a path reads without its file name, a number without its last
// digits.
void CheckField(const QLineEdit& e, std::vector<LayoutFinding>& out) {
    if (e.text().isEmpty() || e.echoMode() != QLineEdit::Normal) return;
    QStyleOptionFrame opt;
    opt.initFrom(&e);
    opt.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &e) : 0;
    constexpr int kRandInnen = 2;  // the field's own margin beside its text
    const QMargins m = e.textMargins();
    const int room = e.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &e).width() -
                     2 * kRandInnen - m.left() - m.right();
    const int need = Advance(e.fontMetrics(), e.text()) + TextReserve(e.fontMetrics(), 0);
    if (need > room)
        out.push_back({Name(e) + QStringLiteral(": Text \"%1\" braucht %2 px, hat %3")
                                     .arg(e.text().left(60))
                                     .arg(need)
                                     .arg(room)});
}

// A line of a table in a text field ("mxx\t= 1.23\t[kNm/m]") broken onto two lines: the unit stands under
// the next name. Only the lines laid out (those on screen) are judged.
void CheckTableLines(const QPlainTextEdit& e, std::vector<LayoutFinding>& out) {
    for (QTextBlock b = e.document()->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* l = b.layout();
        if (l == nullptr || !b.text().contains(u'\t') || l->lineCount() <= 1) continue;
        out.push_back({Name(e) + QStringLiteral(": Zeile \"%1\" bricht auf %2 Zeilen um")
                                     .arg(QString(b.text()).replace(u'\t', u' ').left(60))
                                     .arg(l->lineCount())});
    }
}

void CheckText(const QWidget& w, std::vector<LayoutFinding>& out) {
    const QFontMetrics fm = w.fontMetrics();
    if (const auto* e = qobject_cast<const QLineEdit*>(&w)) {
        CheckField(*e, out);
        return;
    }
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(&w)) {
        CheckTableLines(*e, out);
        return;
    }
    if (const auto* l = qobject_cast<const QLabel*>(&w);
        l != nullptr && !l->text().isEmpty() && l->pixmap().isNull()) {
        const int lines = static_cast<int>(l->text().count(u'\n')) + 1;
        const int needed = l->wordWrap()
                               ? fm.boundingRect(l->contentsRect(), Qt::TextWordWrap, l->text()).height()
                               : lines * fm.height();
        if (needed > l->contentsRect().height() + 2)
            out.push_back({Name(w) + QStringLiteral(": Text braucht %1 px Höhe, hat %2")
                                         .arg(needed)
                                         .arg(l->contentsRect().height())});
        // A word longer than the line breaks nowhere: the label cuts it.
        const int widest =
            l->wordWrap() ? fm.boundingRect(l->contentsRect(), Qt::TextWordWrap, l->text()).width() : 0;
        if (widest > l->contentsRect().width())
            out.push_back(
                {Name(w) +
                 QStringLiteral(": Text braucht %1 px, hat %2").arg(widest).arg(l->contentsRect().width())});
    }
    for (QString& f : UnreadableItems(w)) out.push_back({std::move(f)});
    if (const auto* t = qobject_cast<const QTableWidget*>(&w)) {
        CheckCells(*t, out);
        // Columns beyond the viewport are out of sight while the engineer works in the first ones, and
        // so are their heads (a grid of group heads follows its grid's scrolling: its grid answers).
        int columns = 0;
        for (int c = 0; c < t->columnCount(); ++c)
            if (!t->isColumnHidden(c)) columns += t->columnWidth(c);
        if (t->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && columns > t->viewport()->width())
            out.push_back({Name(w) + QStringLiteral(": Spalten brauchen %1 px, die Tabelle zeigt %2 "
                                                    "(seitlich zu schieben)")
                                         .arg(columns)
                                         .arg(t->viewport()->width())});
        return;
    }
    if (const int need = TextNeed(w); need > TextRoom(w)) {
        out.push_back({Name(w) + QStringLiteral(": Text braucht %1 px, hat %2").arg(need).arg(TextRoom(w))});
        return;
    }
    if (const auto* t = qobject_cast<const QTabBar*>(&w)) {
        // A tab's text plus the style's room beside it, as the bar itself sizes a tab.
        const int room = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
        for (int i = 0; i < t->count(); ++i) {
            const int braucht = Advance(t->fontMetrics(), t->tabText(i)) + room;
            if (!t->tabText(i).isEmpty() && t->tabRect(i).width() < braucht)
                out.push_back({QStringLiteral("Reiter \"%1\": braucht %2 px, hat %3")
                                   .arg(t->tabText(i))
                                   .arg(braucht)
                                   .arg(t->tabRect(i).width())});
            if (!t->rect().contains(t->tabRect(i)))
                out.push_back({QStringLiteral("Reiter \"%1\" liegt nicht ganz in der Reiterleiste")
                                   .arg(t->tabText(i))});
        }
        return;
    }
    if (const auto* tree = qobject_cast<const QTreeWidget*>(&w)) {
        const QHeaderView* h = tree->header();
        if (h == nullptr || h->isHidden()) return;
        const QFontMetrics hm = h->fontMetrics();
        for (int c = 0; c < tree->columnCount(); ++c) {
            const QString text = tree->headerItem()->text(c);
            if (!text.isEmpty() && Advance(hm, text) + 8 > h->sectionSize(c))
                out.push_back({Name(w) + QStringLiteral(": Spaltenkopf \"%1\" braucht %2 px, hat %3")
                                             .arg(text)
                                             .arg(Advance(hm, text) + 8)
                                             .arg(h->sectionSize(c))});
        }
    }
}

// The rows of tabs of a tab control (none for any other control).
std::vector<const QTabBar*> TabRowsOf(const QWidget& w) {
    std::vector<const QTabBar*> rows;
    for (const QObject* o : w.children())
        if (const auto* bar = qobject_cast<const QTabBar*>(o); bar != nullptr && bar->isVisibleTo(&w))
            rows.push_back(bar);
    return rows;
}

// Where the page area of a tab control begins, below its last row of tabs.
int BelowTabs(const std::vector<const QTabBar*>& rows) {
    int bottom = 0;
    for (const QTabBar* bar : rows) bottom = std::max(bottom, bar->y() + bar->height());
    return bottom;
}

// What a control covers in its parent: a tab control only its tabs and its page area, so that a button
// beside its last tab lies free.
QRegion Covered(const QWidget& w) {
    const std::vector<const QTabBar*> rows = TabRowsOf(w);
    if (rows.empty()) return QRegion(w.geometry());
    const int oben = BelowTabs(rows);
    QRegion r(w.x(), w.y() + oben, w.width(), w.height() - oben);
    for (const QTabBar* bar : rows)
        for (int i = 0; i < bar->count(); ++i) r += bar->tabRect(i).translated(w.pos() + bar->pos());
    return r;
}

// The pages of a tab control are laid over its page area as siblings of the control: one lying wholly
// inside that area sits on a page, it does not cover the control.
bool OnPageOf(const QWidget& tabs, const QWidget& w) {
    const std::vector<const QTabBar*> rows = TabRowsOf(tabs);
    if (rows.empty()) return false;
    const int oben = BelowTabs(rows);
    return QRect(tabs.x(), tabs.y() + oben, tabs.width(), tabs.height() - oben).contains(w.geometry());
}

void Walk(const QWidget& parent, std::vector<LayoutFinding>& out) {
    std::vector<const QWidget*> shown;
    // A scroll area's page may be larger than its viewport: that is what scrolling is for.
    const QWidget* viewport = parent.parentWidget();
    const auto* area =
        viewport == nullptr ? nullptr : qobject_cast<const QAbstractScrollArea*>(viewport->parentWidget());
    const bool scrolled = area != nullptr && area->viewport() == viewport;
    for (const QObject* o : parent.children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w == nullptr || w->isWindow() || !w->isVisibleTo(&parent)) continue;
        if (IsControl(*w)) {
            shown.push_back(w);
            CheckText(*w, out);
            if (!scrolled && !parent.rect().contains(w->geometry()))
                out.push_back({Name(*w) + QStringLiteral(" ") + Where(w->geometry()) +
                               QStringLiteral(" liegt nicht ganz in ") + Name(parent) + QStringLiteral(" ") +
                               Where(parent.rect())});
        }
        Walk(*w, out);
    }
    // A control in a frame lies inside the frame's lines and below its title: one on a line or under the
    // title reads as crossed out.
    for (const QWidget* f : shown) {
        const auto* frame = dynamic_cast<const GroupFrame*>(f);
        if (frame == nullptr) continue;
        const QRect inner = frame->InnerRect().translated(frame->pos());
        for (const QWidget* c : shown)
            if (c != f && c->geometry().intersects(f->geometry()) && !inner.contains(c->geometry()))
                out.push_back({Name(*c) + QStringLiteral(" ") + Where(c->geometry()) +
                               QStringLiteral(" liegt auf dem Rahmen oder Titel von ") + Name(*f) +
                               QStringLiteral(", innen ") + Where(inner)});
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const QWidget& a = *shown[i];
            const QWidget& b = *shown[j];
            if (EnclosesSiblings(a) || EnclosesSiblings(b)) continue;
            if (OnPageOf(a, b) || OnPageOf(b, a)) continue;
            if (Covered(a).intersects(Covered(b)))
                out.push_back({Name(a) + QStringLiteral(" ") + Where(a.geometry()) +
                               QStringLiteral(" überdeckt ") + Name(b) + QStringLiteral(" ") +
                               Where(b.geometry())});
        }
}

}  // namespace

std::vector<LayoutFinding> CheckLayout(const QWidget& window) {
    std::vector<LayoutFinding> out;
    if (const QScreen* screen = window.screen()) {
        const QRect frame = window.frameGeometry();
        if (!screen->geometry().contains(frame))
            out.push_back({QStringLiteral("Fenster ") + Where(frame) +
                           QStringLiteral(" ragt über den Bildschirm ") + Where(screen->geometry())});
    }
    Walk(window, out);
    return out;
}

QImage Grab(QWidget& window) {
    return window.grab().toImage();
}

}  // namespace ui_qt
