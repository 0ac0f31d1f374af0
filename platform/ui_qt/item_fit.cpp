#include "platform/ui_qt/item_fit.h"

#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>
#include <map>
#include <utility>

#include "platform/ui_qt/list_wrap.h"
#include "platform/ui_qt/text_fit.h"

namespace ui_qt {

namespace {

// The room the item delegate leaves beside a text on either side.
int TextMargin(const QWidget& w) {
    return w.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &w) + 1;
}

int Need(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n')) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest + TextReserve(fm, widest);
}

bool ScrollsSideways(const QAbstractScrollArea& a) {
    return a.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && a.horizontalScrollBar()->maximum() > 0;
}

// The width a cell of a list control or tree gives its text: its column (less the indentation of a tree
// item), less the check box and the picture in front of the text.
int CellRoom(const QTreeWidget& t, const QTreeWidgetItem& item, int column) {
    const QModelIndex index = t.indexFromItem(&item, column);
    int room = t.visualRect(index).width();
    if (room <= 0) {
        // An item inside a closed branch has no place on screen: measure it as if it were open.
        int tiefe = 0;
        for (const QTreeWidgetItem* p = item.parent(); p != nullptr; p = p->parent()) ++tiefe;
        room = t.columnWidth(column) -
               (column == 0 ? t.indentation() * (tiefe + (t.rootIsDecorated() ? 1 : 0)) : 0);
    }
    room -= 2 * TextMargin(t);
    if (item.data(column, Qt::CheckStateRole).isValid())
        room -= t.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &t) + 2 * TextMargin(t);
    if (!item.icon(column).isNull()) room -= t.iconSize().width() + 2 * TextMargin(t);
    return room;
}

// The width the viewport of a tree of one column shows of an item's text, unscrolled: the viewport less the
// item's indentation, the check box and the picture in front of the text.
int ViewportRoom(const QTreeWidget& t, const QTreeWidgetItem& item) {
    int tiefe = t.rootIsDecorated() ? 1 : 0;
    for (const QTreeWidgetItem* p = item.parent(); p != nullptr; p = p->parent()) ++tiefe;
    int room = t.viewport()->width() - t.indentation() * tiefe - 2 * TextMargin(t);
    if (item.data(0, Qt::CheckStateRole).isValid())
        room -= t.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &t) + 2 * TextMargin(t);
    if (!item.icon(0).isNull()) room -= t.iconSize().width() + 2 * TextMargin(t);
    return room;
}

template <typename F>
void ForEachItem(const QTreeWidget& t, F&& f) {
    std::vector<QTreeWidgetItem*> offen;
    for (int i = t.topLevelItemCount() - 1; i >= 0; --i) offen.push_back(t.topLevelItem(i));
    while (!offen.empty()) {
        QTreeWidgetItem* item = offen.back();
        offen.pop_back();
        if (!item->isHidden()) f(*item);
        for (int i = item->childCount() - 1; i >= 0; --i) offen.push_back(item->child(i));
    }
}

QString Named(const QWidget& w) {
    return QString::fromLatin1(w.metaObject()->className()) + QStringLiteral(" ") + w.objectName();
}

QString Finding(const QWidget& w, const QString& text, int need, int room) {
    return Named(w) + QStringLiteral(": Eintrag \"%1\" braucht %2 px, hat %3, ohne Schiebeleiste und Tooltip")
                          .arg(text.left(60))
                          .arg(need)
                          .arg(room);
}

}  // namespace

int ListTextRoom(const QListWidget& l) {
    return l.viewport()->width() - 2 * TextMargin(l);
}

void TipCutItems(QListWidget& list) {
    const QFontMetrics fm = list.fontMetrics();
    const int room = ListTextRoom(list);
    for (int i = 0; i < list.count(); ++i) {
        QListWidgetItem* item = list.item(i);
        const QString tip = Need(fm, item->text()) > room ? item->text() : QString();
        if (item->toolTip() != tip) item->setToolTip(tip);
    }
}

void TipCutItems(QTreeWidget& tree) {
    const QFontMetrics fm = tree.fontMetrics();
    ForEachItem(tree, [&](QTreeWidgetItem& item) {
        for (int c = 0; c < tree.columnCount(); ++c) {
            const QString tip = Need(fm, item.text(c)) > CellRoom(tree, item, c) ? item.text(c) : QString();
            if (item.toolTip(c) != tip) item.setToolTip(c, tip);
        }
    });
}

void TipCutItems(QComboBox& box) {
    const QFontMetrics fm = box.fontMetrics();
    const int room = TextRoom(box);
    for (int i = 0; i < box.count(); ++i) {
        const QString tip = Need(fm, box.itemText(i)) > room ? box.itemText(i) : QString();
        if (box.itemData(i, Qt::ToolTipRole).toString() != tip) box.setItemData(i, tip, Qt::ToolTipRole);
    }
    // The box shows the chosen entry: its tooltip is the whole of it where the box cuts it.
    const QString tip =
        Need(fm, box.currentText()) > room && !box.isEditable() ? box.currentText() : QString();
    if (box.toolTip() != tip) box.setToolTip(tip);
}

std::vector<QString> UnreadableItems(const QWidget& w) {
    std::vector<QString> out;
    const QFontMetrics fm = w.fontMetrics();
    if (const auto* l = qobject_cast<const QListWidget*>(&w)) {
        const int room = ListTextRoom(*l);
        for (int i = 0; i < l->count(); ++i) {
            const QListWidgetItem* item = l->item(i);
            if (item->isHidden()) continue;
            // An entry of a list that wraps its entries (formulas) is read in the list, nowhere else.
            const bool whole = IsWrappedEntry(*item);
            if (!whole && (ScrollsSideways(*l) || item->toolTip() == item->text())) continue;
            if (const int need = Need(fm, item->text()); need > room)
                out.push_back(Finding(w, item->text(), need, room));
        }
    } else if (const auto* t = qobject_cast<const QTreeWidget*>(&w)) {
        // A tree of one column (the chapters' trees of cases, quantities and output items) can always show
        // its entries whole by scrolling sideways: a cut one reads like its neighbours, tooltip or not.
        const bool baum = t->isHeaderHidden() && t->columnCount() == 1;
        // Its column as wide as its widest entry: every entry is whole once the tree is scrolled sideways,
        // but scrolled so, the tree hides the branches and the starts of the entries beside it; an entry
        // wider than the tree shows cut while the engineer reads its neighbours.
        if (baum && t->header()->sectionResizeMode(0) == QHeaderView::ResizeToContents) {
            // An entry inside a closed branch is judged as it shows once the branch is opened: the engineer
            // opens the branches of a tree of items to tick one by one and reads each entry before he ticks
            // it. An entry that repeats under every chapter is told once, where it has the least room.
            std::map<QString, std::pair<int, int>> cut;
            ForEachItem(*t, [&](const QTreeWidgetItem& item) {
                if (item.text(0).isEmpty()) return;
                const int need = Need(fm, item.text(0)), room = ViewportRoom(*t, item);
                if (need <= room) return;
                const auto [it, neu] = cut.try_emplace(item.text(0), need, room);
                if (!neu) it->second.second = std::min(it->second.second, room);
            });
            for (const auto& [text, nr] : cut)
                out.push_back(Named(w) + QStringLiteral(": Eintrag \"%1\" braucht %2 px, der Baum zeigt %3 "
                                                        "(seitlich zu schieben)")
                                             .arg(text.left(60))
                                             .arg(nr.first)
                                             .arg(nr.second));
            return out;
        }
        ForEachItem(*t, [&](const QTreeWidgetItem& item) {
            for (int c = 0; c < t->columnCount(); ++c) {
                if (t->isColumnHidden(c) || item.text(c).isEmpty()) continue;
                const int need = Need(fm, item.text(c)), room = CellRoom(*t, item, c);
                if (need > room && (baum || item.toolTip(c) != item.text(c)))
                    out.push_back(Finding(w, item.text(c), need, room));
            }
        });
    } else if (const auto* b = qobject_cast<const QComboBox*>(&w)) {
        // The chosen entry is judged with the box's own text; the others as they would show once chosen.
        const int room = TextRoom(*b);
        for (int i = 0; i < b->count(); ++i) {
            if (i == b->currentIndex()) continue;
            const QString text = b->itemText(i);
            if (const int need = Need(fm, text);
                need > room && b->itemData(i, Qt::ToolTipRole).toString() != text)
                out.push_back(Finding(w, text, need, room));
        }
    }
    return out;
}

}  // namespace ui_qt
