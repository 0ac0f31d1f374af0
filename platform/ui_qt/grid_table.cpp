#include "platform/ui_qt/grid_table.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/gridkit/grid_ctrl.h"
#include "platform/ui/ui_types.h"
#include "platform/ui_qt/graph_widget.h"
#include "platform/ui_qt/host_services.h"
#include "platform/ui_qt/mirror.h"
#include "platform/ui_qt/popup_menu.h"
#include "platform/ui_qt/text_fit.h"

namespace ui_qt {

namespace {

constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kOptionsRole = Qt::UserRole + 2;
constexpr int kRadioRole = Qt::UserRole + 3;

// What is typed into a list cell chooses the entry it names: an entry that starts with the text, else one
// whose last word is the text or starts with it, so that "11" chooses "Punkt 11" of a list of points. A
// text that names no entry chooses none (the entry shown first is no choice the user made).
class TypedChoice : public QObject {
public:
    explicit TypedChoice(QComboBox& box) : QObject(&box), box_(box) {}

    static int Entry(const QComboBox& box, const QString& typed) {
        for (int i = 0; i < box.count(); ++i)
            if (box.itemText(i).startsWith(typed, Qt::CaseInsensitive)) return i;
        for (const bool ganz : {true, false})
            for (int i = 0; i < box.count(); ++i) {
                const QString wort = box.itemText(i).section(' ', -1);
                if (ganz ? wort.compare(typed, Qt::CaseInsensitive) == 0
                         : wort.startsWith(typed, Qt::CaseInsensitive))
                    return i;
            }
        return -1;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        if (!seit_.isValid() || seit_.elapsed() > QApplication::keyboardInputInterval()) getippt_.clear();
        seit_.restart();
        getippt_ += text;
        const int i = Entry(box_, getippt_);
        if (box_.view()->isVisible())
            box_.view()->setCurrentIndex(i < 0 ? QModelIndex{} : box_.model()->index(i, box_.modelColumn()));
        else
            box_.setCurrentIndex(i);
        return true;
    }

private:
    QComboBox& box_;
    QString getippt_;
    QElapsedTimer seit_;
};

// A list cell is edited in a drop list of its entries.
class ListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (index.data(kKindRole).toInt() != static_cast<int>(CellInfo::Kind::List))
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* box = new QComboBox(parent);
        box->addItems(index.data(kOptionsRole).toStringList());
        // An empty cell opens with no entry chosen: Enter or a stray click must not take the first one.
        const QString wert = index.data().toString();
        box->setCurrentIndex(wert.isEmpty() ? -1 : box->findText(wert));
        if (box->currentIndex() < 0 && !wert.isEmpty()) box->setCurrentText(wert);
        auto* waehler = new TypedChoice(*box);
        box->installEventFilter(waehler);
        box->view()->installEventFilter(waehler);
        // An entry picked in the list is the cell's value at once, as a drop list of a dialog takes it:
        // no second click elsewhere to leave the cell.
        auto* self = const_cast<ListDelegate*>(this);
        QObject::connect(box, &QComboBox::activated, self, [self, box](int) {
            emit self->commitData(box);
            emit self->closeEditor(box, QAbstractItemDelegate::NoHint);
        });
        return box;
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            if (box->currentIndex() >= 0) model->setData(index, box->currentText());
        } else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
    // A radio cell is drawn as a radio button where a check cell has its box, so that a row's exclusive
    // choices read as such; the click and Space work it as a check.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!index.data(kRadioRole).toBool()) return QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* widget = opt.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        QStyleOptionViewItem ohneKasten = opt;
        ohneKasten.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        style->drawControl(QStyle::CE_ItemViewItem, &ohneKasten, painter, widget);
        QStyleOptionButton knopf;
        knopf.rect = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, widget);
        knopf.state = (opt.state & QStyle::State_Enabled) |
                      (opt.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorRadioButton, &knopf, painter, widget);
    }

    // A click anywhere in a check or radio cell works it, as Space does: the box alone is a small target
    // beside the empty rest of the cell, whose click would else only select it.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        const QEvent::Type type = event->type();
        const bool maus = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                          type == QEvent::MouseButtonDblClick;
        const Qt::ItemFlags flags = model->flags(index);
        if (!maus || !index.data(Qt::CheckStateRole).isValid() || !(flags & Qt::ItemIsUserCheckable) ||
            !(flags & Qt::ItemIsEnabled))
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        const auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() != Qt::LeftButton || !option.rect.contains(me->position().toPoint())) return false;
        // The release toggles; a press or a double click on the cell opens no editor.
        if (type != QEvent::MouseButtonRelease) return true;
        const bool an = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(index, an ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }

protected:
    // Enter in a cell's editor takes what was typed and closes the editor, as Tab does; left to the
    // editor it would reach the dialog, whose default button closed it before the edit was taken.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            auto* editor = qobject_cast<QWidget*>(object);
            const auto* box = qobject_cast<QComboBox*>(object);
            if (editor != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter) &&
                (box == nullptr || !box->view()->isVisible())) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
};

// The first column the grid shows beside its fixed ones.
int FirstShownColumn(CGridCtrl& grid) {
    for (int c = grid.GetFixedColumnCount(); c < grid.GetColumnCount(); ++c)
        if (grid.GetColumnWidth(c) > 0) return c;
    return -1;
}

}  // namespace

namespace {

// A head's text on two lines, broken after a hyphen, at a space or at a soft hyphen (which then shows as
// a hyphen: "Punkt-" over "nummer") where the wider line is narrowest; the text itself where it has no
// such place. Without hyphens, only spaces and soft hyphens break it ("mue-gr" stays whole).
QString TwoLines(const QFontMetrics& fm, const QString& text, bool hyphens = true) {
    QString best = text;
    int widest = fm.horizontalAdvance(text);
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        const bool hyphen = hyphens && text[i - 1] == u'-', space = text[i] == u' ',
                   soft = text[i] == QChar::SoftHyphen;
        if (!hyphen && !space && !soft) continue;
        const QString first = soft ? text.left(i) + u'-' : text.left(i);
        const QString second = text.mid(space || soft ? i + 1 : i);
        const int wider = std::max(fm.horizontalAdvance(first), fm.horizontalAdvance(second));
        if (wider < widest) {
            widest = wider;
            best = first + u'\n' + second;
        }
    }
    return best;
}

}  // namespace

int CellNeed(const QTableWidget& table, int row, int col) {
    const QTableWidgetItem* item = table.item(row, col);
    if (item == nullptr || (item->text().isEmpty() && !item->data(Qt::CheckStateRole).isValid())) return 0;
    const QModelIndex index = table.model()->index(row, col);
    QStyleOptionViewItem opt;
    opt.initFrom(&table);
    opt.font = table.font();
    opt.fontMetrics = table.fontMetrics();
    opt.widget = &table;
    opt.showDecorationSelected = true;
    const QAbstractItemDelegate* delegate = table.itemDelegateForIndex(index);
    return delegate == nullptr ? 0 : delegate->sizeHint(opt, index).width();
}

namespace {

// A value cell's text that may take two lines: a list entry or a label of words. A number with its unit
// ("3.00 [m]") stays on one line.
bool MayWrap(const QTableWidgetItem& item) {
    const auto kind = static_cast<CellInfo::Kind>(item.data(kKindRole).toInt());
    if (kind != CellInfo::Kind::List && kind != CellInfo::Kind::ReadOnly) return false;
    const QString text = item.text();
    return !text.isEmpty() && text[0].isLetter() && !text.contains(u'\n');
}

}  // namespace

int CellNeedOnTwoLines(const QTableWidget& table, int row, int col) {
    const int need = CellNeed(table, row, col);
    const QTableWidgetItem* item = table.item(row, col);
    if (need <= 0 || item == nullptr || row < 0 || !MayWrap(*item)) return need;
    const QFontMetrics& fm = table.fontMetrics();
    // Words part at their spaces; a compound alone ("Rechteck-Innenstütze") after its hyphen.
    const QString lines = TwoLines(fm, item->text(), !item->text().contains(u' '));
    if (lines == item->text()) return need;
    int wider = 0;
    for (const QString& line : lines.split(u'\n')) wider = std::max(wider, fm.horizontalAdvance(line));
    return need - fm.horizontalAdvance(item->text()) + wider;
}

namespace {

// The width a cell of plain text asks of its column, as the item delegate measures such a cell (its
// margins included), in the table's font and in its italic (the entry row's).
int TextCellNeed(const QTableWidget& table, const QString& text) {
    QStyleOptionViewItem opt;
    opt.initFrom(&table);
    opt.widget = &table;
    opt.features = QStyleOptionViewItem::HasDisplay;
    opt.text = text;
    opt.showDecorationSelected = true;
    int need = 0;
    for (const bool italic : {false, true}) {
        QFont font = table.font();
        font.setItalic(italic);
        opt.font = font;
        opt.fontMetrics = QFontMetrics(font);
        need = std::max(
            need, table.style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), &table).width());
    }
    return need;
}

// What the widest of a column's samples needs (on two lines where they may break), without the reserve.
int SamplesNeed(const QTableWidget& table, const CGridCtrl::ColumnSamples& samples) {
    const QFontMetrics& fm = table.fontMetrics();
    int need = 0;
    for (const std::string& sample : samples.texts) {
        const QString text = QString::fromStdString(sample);
        int one = TextCellNeed(table, text);
        if (samples.twoLines && !text.isEmpty() && text[0].isLetter()) {
            int wider = 0;
            for (const QString& line : TwoLines(fm, text, !text.contains(u' ')).split(u'\n'))
                wider = std::max(wider, fm.horizontalAdvance(line));
            one = one - fm.horizontalAdvance(text) + wider;
        }
        need = std::max(need, one);
    }
    return need;
}

// The plan of the window the table lies in: its largest 2D drawing shown (the legend beside it is a smaller
// one); null in a window without a drawing.
GraphWidget* PlanBeside(const QWidget& table) {
    GraphWidget* plan = nullptr;
    int flaeche = 0;
    // The graph view has no meta-object of its own: findChildren<GraphWidget*> would take any widget.
    for (QWidget* w : table.window()->findChildren<QWidget*>()) {
        auto* g = dynamic_cast<GraphWidget*>(w);
        if (g == nullptr || !g->isVisible() || g->Scene() == nullptr || g->Scene3D() != nullptr) continue;
        if (const int f = g->width() * g->height(); f > flaeche) plan = g, flaeche = f;
    }
    return plan;
}

}  // namespace

bool HoldsTwoLines(const QTableWidget& table, int row) {
    return table.rowHeight(row) >= 2 * table.fontMetrics().lineSpacing() + 4;
}

GridTable::GridTable(ui::Window& grid, QWidget* parent, Mirror& mirror)
    : QTableWidget(parent), grid_(&grid), mirror_(mirror) {
    horizontalHeader()->hide();
    // A narrow column ("LF") keeps the width its text needs, not the style's least section width.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->hide();
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new ListDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    QObject::connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        const auto kind = static_cast<CellInfo::Kind>(item->data(kKindRole).toInt());
        const std::string text = kind == CellInfo::Kind::Check
                                     ? (item->checkState() == Qt::Checked ? "1" : "0")
                                     : item->text().toStdString();
        const int row = item->row(), col = item->column();
        mirror_.Input(grid_, [this, row, col, &text](ui::Window& g) {
            if (mirror_.Services().cellInput) mirror_.Services().cellInput(g, row, col, text);
        });
    });
    QObject::connect(this, &QTableWidget::itemClicked, this, [this](QTableWidgetItem* item) {
        // One click on a list cell opens its list; the entry picked there is taken (ListDelegate).
        if (static_cast<CellInfo::Kind>(item->data(kKindRole).toInt()) == CellInfo::Kind::List &&
            (item->flags() & Qt::ItemIsEditable) && state() != QAbstractItemView::EditingState) {
            editItem(item);
            if (auto* box = qobject_cast<QComboBox*>(indexWidget(indexFromItem(item)))) box->showPopup();
            return;
        }
        PressButton(item->row(), item->column());
    });
}

void GridTable::PressButton(int row, int col) {
    const QTableWidgetItem* cell = item(row, col);
    if (cell == nullptr ||
        static_cast<CellInfo::Kind>(cell->data(kKindRole).toInt()) != CellInfo::Kind::Button)
        return;
    mirror_.Input(grid_, [this, row, col](ui::Window& g) {
        if (mirror_.Services().cellInput) mirror_.Services().cellInput(g, row, col, "");
    });
}

void GridTable::keyPressEvent(QKeyEvent* e) {
    const bool press = e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const QTableWidgetItem* cell = currentItem();
    if (e->key() == Qt::Key_Delete && e->modifiers() == Qt::NoModifier && cell != nullptr &&
        state() != QAbstractItemView::EditingState) {
        e->accept();
        PressDelete(cell->row(), cell->column());
        return;
    }
    if (press && e->modifiers() == Qt::NoModifier && cell != nullptr &&
        static_cast<CellInfo::Kind>(cell->data(kKindRole).toInt()) == CellInfo::Kind::Button) {
        e->accept();
        PressButton(cell->row(), cell->column());
        return;
    }
    // Pos1 shows the whole plan from the tables beside it as from the plan itself: the engineer typing
    // in a table should not have to click into the plan first (which would pick or set a point there).
    // A cell's editor keeps the key for its caret; Ctrl+Pos1 still goes to the table's first cell.
    if (e->key() == Qt::Key_Home && e->modifiers() == Qt::NoModifier &&
        state() != QAbstractItemView::EditingState) {
        if (GraphWidget* plan = PlanBeside(*this)) {
            e->accept();
            plan->Pos1();
            return;
        }
    }
    QTableWidget::keyPressEvent(e);
}

void GridTable::mousePressEvent(QMouseEvent* e) {
    QTableWidget::mousePressEvent(e);
    // A grid entered by the focus alone goes to its first cell (as by Tab), and the screen follows the
    // grid's focus: a click from another control into a grid's second row would leave the first row's
    // cell current, and what the user types next would land there. The grid takes the focus here, before
    // the screen hands it on, and the cell clicked becomes its focus cell.
    const QModelIndex index = indexAt(e->pos());
    if (e->button() != Qt::LeftButton || !index.isValid() || !ui::IsWindow(grid_)) return;
    const int row = index.row(), col = index.column();
    mirror_.Input(grid_, [row, col](ui::Window& w) {
        auto& grid = static_cast<CGridCtrl&>(w);
        if (!grid.IsValid(row, col) || grid.IsCellFixed(row, col)) return;
        if (ui::Window::GetFocus() != &w) w.SetFocus();
        grid.SetFocusCell(row, col);
    });
}

void GridTable::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The grid takes a typed text as its own editor ends one, by Enter: its focus moves on to the next
    // cell then. Moved by Tab, the screen moves on by itself from the cell typed in; following the grid's
    // focus as well would move twice, and the second value of a new record would land a cell further
    // on (its first one skipped), or in another row. Enter leaves the move to the grid.
    const bool qtMoves =
        hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    if (qtMoves && ui::IsWindow(grid_)) {
        const CCellID f = static_cast<CGridCtrl*>(grid_)->GetFocusCell();
        layerRow_ = f.row;
        layerCol_ = f.col;
    }
    QTableWidget::closeEditor(editor, hint);
}

void GridTable::PressDelete(int row, int col) {
    if (!ui::IsWindow(grid_)) return;
    mirror_.Input(grid_, [row, col](ui::Window& w) {
        auto& grid = static_cast<CGridCtrl&>(w);
        if (!grid.IsValid(row, col) || grid.IsCellFixed(row, col)) return;
        // The key acts on the cell the user sees as current, which the layer may not have as its focus.
        grid.SetFocus();
        grid.SetFocusCell(row, col);
        if (!grid.IsCellSelected(row, col)) grid.SetSelectedRange({row, col, row, col});
        w.SendKeyDown(ui::VK_DELETE);
    });
}

void GridTable::contextMenuEvent(QContextMenuEvent* e) {
    e->accept();
    const bool byMouse = e->reason() == QContextMenuEvent::Mouse;
    const QModelIndex index = byMouse ? indexAt(e->pos()) : currentIndex();
    if (!index.isValid() || !ui::IsWindow(grid_)) return;
    setCurrentIndex(index);
    // The menu opens at the click, or for the context-menu key at the current cell.
    NextMenuAt(byMouse ? e->globalPos() : viewport()->mapToGlobal(visualRect(index).center()));
    const int row = index.row(), col = index.column();
    mirror_.Input(grid_, [row, col](ui::Window& w) {
        auto& grid = static_cast<CGridCtrl&>(w);
        if (!grid.IsValid(row, col)) return;
        // The layer's cells lie where its own column widths put them, not where the screen has them: the
        // click goes to the middle of the layer's cell.
        grid.EnsureVisible(row, col);
        ui::Rect rect;
        if (!grid.GetCellRect(row, col, rect) || rect.right <= rect.left || rect.bottom <= rect.top) return;
        // A right click makes its cell the current one first, so that a menu entry acts on the row the
        // user pointed at.
        if (!grid.IsCellFixed(row, col)) {
            grid.SetFocusCell(row, col);
            if (!grid.IsCellSelected(row, col)) grid.SetSelectedRange({row, col, row, col});
        }
        const ui::Point p{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        w.SendRButtonDown(p);
        w.SendRButtonUp(p);
    });
}

void GridTable::SyncFrom(ui::Window& w) {
    // An editor open in a cell keeps what the user is typing.
    if (state() == QAbstractItemView::EditingState) return;
    auto& grid = static_cast<CGridCtrl&>(w);
    const QSignalBlocker block(this);
    if (rowCount() != grid.GetRowCount()) setRowCount(grid.GetRowCount());
    if (columnCount() != grid.GetColumnCount()) setColumnCount(grid.GetColumnCount());
    for (int c = 0; c < grid.GetColumnCount(); ++c) setColumnHidden(c, grid.GetColumnWidth(c) <= 0);
    const auto& cellOf = mirror_.Services().cell;
    const bool input = static_cast<bool>(mirror_.Services().cellInput);
    for (int r = 0; r < grid.GetRowCount(); ++r) {
        setRowHidden(r, grid.GetRowHeight(r) <= 0);
        const int height =
            std::max(mirror_.Scale().ScreenY(grid.GetRowHeight(r)), fontMetrics().height() + 4);
        if (grid.GetRowHeight(r) > 0 && rowHeight(r) != height) setRowHeight(r, height);
        for (int c = 0; c < grid.GetColumnCount(); ++c) {
            QTableWidgetItem* item = this->item(r, c);
            if (item == nullptr) setItem(r, c, item = new QTableWidgetItem());
            CellInfo info;
            if (!grid.IsCellFixed(r, c) && cellOf) info = cellOf(w, r, c);
            if (!input && info.kind == CellInfo::Kind::Check) info.locked = true;
            if (!input && info.kind != CellInfo::Kind::Check) info.kind = CellInfo::Kind::ReadOnly;
            QString text = QString::fromStdString(grid.GetItemText(r, c));
            // The row a new record is typed into reads as such: its number is not yet a record's, and the
            // values it offers are set apart from the records' values.
            const bool marker =
                info.entry && info.kind == CellInfo::Kind::ReadOnly && c == FirstShownColumn(grid);
            if (marker) text = QStringLiteral("neu");
            if (item->text() != text) item->setText(text);
            QFont font = this->font();
            font.setItalic(info.entry && info.kind != CellInfo::Kind::Button);
            if (item->font() != font) item->setFont(font);
            item->setForeground(info.entry && info.kind != CellInfo::Kind::Button
                                    ? palette().placeholderText()
                                    : palette().text());
            item->setToolTip(info.entry ? QStringLiteral("Eingabezeile: hier beginnt ein neuer Eintrag")
                                        : QString());
            item->setData(kKindRole, static_cast<int>(info.kind));
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (info.kind == CellInfo::Kind::Text || info.kind == CellInfo::Kind::List)
                flags |= Qt::ItemIsEditable;
            if (info.kind == CellInfo::Kind::Check) {
                if (!info.locked) flags |= Qt::ItemIsUserCheckable;
                item->setCheckState(info.checked ? Qt::Checked : Qt::Unchecked);
            } else if (item->data(Qt::CheckStateRole).isValid()) {
                item->setData(Qt::CheckStateRole, QVariant());
            }
            if (item->data(kRadioRole).toBool() != info.radio) item->setData(kRadioRole, info.radio);
            if (info.kind == CellInfo::Kind::List) {
                QStringList options;
                for (const std::string& o : info.options) options << QString::fromStdString(o);
                item->setData(kOptionsRole, options);
            }
            item->setFlags(flags);
            // A button cell looks like a button: its caption centred on the buttons' colour.
            const bool button = info.kind == CellInfo::Kind::Button;
            if (grid.IsCellFixed(r, c) || button)
                item->setBackground(palette().button());
            else if (info.background >= 0)
                item->setBackground(QColor(static_cast<int>(info.background & 0xFF),
                                           static_cast<int>((info.background >> 8) & 0xFF),
                                           static_cast<int>((info.background >> 16) & 0xFF)));
            else if (item->data(Qt::BackgroundRole).isValid())
                item->setData(Qt::BackgroundRole, QVariant());
            if (button) item->setTextAlignment(Qt::AlignCenter);
        }
    }
    if (const CCellID f = grid.GetFocusCell(); f.row != layerRow_ || f.col != layerCol_) {
        layerRow_ = f.row;
        layerCol_ = f.col;
        if (grid.IsValid(f) && !grid.IsCellFixed(f.row, f.col) &&
            (currentRow() != f.row || currentColumn() != f.col))
            setCurrentCell(f.row, f.col);
    }
    SizeColumns(w);
    auto& self = static_cast<CGridCtrl&>(w);
    if (CGridCtrl* header = self.GetGroupHeader(); header != nullptr && ui::IsWindow(header))
        if (auto* table = dynamic_cast<GridTable*>(mirror_.WidgetOf(header))) LeadHeader(w, *table, *header);
    if (CGridCtrl* grouped = self.GetGroupedGrid(); grouped != nullptr && ui::IsWindow(grouped))
        if (auto* table = dynamic_cast<GridTable*>(mirror_.WidgetOf(grouped)))
            table->LeadHeader(*grouped, *this, w);
}

namespace {

// The group head over each column: the one whose layer span holds the column's middle.
std::vector<int> GroupsOf(CGridCtrl& grid, CGridCtrl& headerGrid) {
    std::vector<int> groupOf(static_cast<std::size_t>(grid.GetColumnCount()), -1);
    int end = 0, g = 0, start = 0;
    for (int c = 0; c < grid.GetColumnCount(); ++c) {
        const int width = std::max(0, grid.GetColumnWidth(c));
        const int middle = start + width / 2;
        while (g < headerGrid.GetColumnCount() - 1 &&
               middle >= end + std::max(0, headerGrid.GetColumnWidth(g)))
            end += std::max(0, headerGrid.GetColumnWidth(g++));
        groupOf[static_cast<std::size_t>(c)] = g;
        start += width;
    }
    return groupOf;
}

}  // namespace

void GridTable::SizeColumns(ui::Window& w) {
    auto& grid = static_cast<CGridCtrl&>(w);
    // What a text needs beyond its advance, so that a desktop's font a little wider than the one measured
    // still shows it whole.
    const int reserve = TextReserve(fontMetrics(), 0);
    const auto columns = static_cast<std::size_t>(grid.GetColumnCount());
    std::vector<int> widths(columns, 0), needs(columns, 0);
    int last = -1, sum = 0;
    bool wrapValues = false;
    // What the group heads above the grid need beyond their columns (the head widens its last column).
    int titles = 0;
    const auto titleExtra = [&] {
        auto& self = static_cast<CGridCtrl&>(w);
        CGridCtrl* headerGrid = self.GetGroupHeader();
        const auto* header = headerGrid != nullptr && ui::IsWindow(headerGrid)
                                 ? dynamic_cast<GridTable*>(mirror_.WidgetOf(headerGrid))
                                 : nullptr;
        if (header == nullptr || header->columnCount() != headerGrid->GetColumnCount() ||
            header->rowCount() == 0)
            return 0;
        const std::vector<int> groupOf = GroupsOf(grid, *headerGrid);
        std::vector<int> spans(static_cast<std::size_t>(headerGrid->GetColumnCount()), 0);
        for (std::size_t c = 0; c < columns; ++c)
            if (widths[c] > 0 && groupOf[c] >= 0) spans[static_cast<std::size_t>(groupOf[c])] += widths[c];
        const int headReserve = TextReserve(header->fontMetrics(), 0);
        int extra = 0;
        for (std::size_t g = 0; g < spans.size(); ++g)
            if (const int need = CellNeed(*header, 0, static_cast<int>(g)); need > 0 && spans[g] > 0)
                extra += std::max(0, need + headReserve - spans[g]);
        return extra;
    };
    // A column with samples is as wide as its widest sample needs, whatever its cells show now; one whose
    // samples may break takes them on two lines (its cells break then too) and never widens the dialog
    // to keep them on one. Where the samples together are wider than the grid, they are the widths the
    // columns start from and give up down to what their cells need, as the layer's widths are.
    std::vector<int> sampled(columns, 0);
    std::vector<bool> sampleLines(columns, false);
    for (int c = 0; c < grid.GetColumnCount(); ++c)
        if (const CGridCtrl::ColumnSamples& samples = grid.GetColumnSamples(c); !samples.texts.empty()) {
            sampled[static_cast<std::size_t>(c)] = SamplesNeed(*this, samples) + reserve;
            sampleLines[static_cast<std::size_t>(c)] = samples.twoLines;
        }
    bool samplesNeeded = true;
    const auto size = [&] {
        std::fill(widths.begin(), widths.end(), 0);
        std::fill(needs.begin(), needs.end(), 0);
        last = -1;
        sum = 0;
        int slack = 0;
        for (int c = 0; c < grid.GetColumnCount(); ++c) {
            if (grid.GetColumnWidth(c) <= 0) continue;
            const auto i = static_cast<std::size_t>(c);
            for (int r = 0; r < grid.GetRowCount(); ++r)
                if (grid.GetRowHeight(r) > 0)
                    if (const int need = (wrapValues || sampleLines[i]) && r >= grid.GetFixedRowCount()
                                             ? CellNeedOnTwoLines(*this, r, c)
                                             : CellNeed(*this, r, c);
                        need > 0)
                        needs[i] = std::max(needs[i], need + reserve);
            if (samplesNeeded) needs[i] = std::max(needs[i], sampled[i]);
            widths[i] = std::max({mirror_.Scale().ScreenX(grid.GetColumnWidth(c)), needs[i], sampled[i]});
            sum += widths[i];
            slack += widths[i] - needs[i];
            last = c;
        }
        const int room = Room(sum) - titles;
        if (sum > room && slack > 0) {
            // Too wide for the viewport: the columns give up what their texts do not need, in proportion,
            // before the grid scrolls sideways.
            const int give = std::min(sum - room, slack);
            int given = 0;
            for (std::size_t i = 0; i < columns; ++i) {
                const int part =
                    static_cast<int>(static_cast<long long>(widths[i] - needs[i]) * give / slack);
                widths[i] -= part;
                given += part;
            }
            // What the rounding kept, a pixel from each column that still has some to give.
            for (std::size_t i = 0; i < columns && given < give; ++i)
                if (widths[i] > needs[i]) {
                    --widths[i];
                    ++given;
                }
            sum -= given;
        }
    };
    size();
    if (sum > Room(sum) && std::any_of(sampled.begin(), sampled.end(), [](int n) { return n > 0; })) {
        samplesNeeded = false;
        size();
    }
    // Still too wide: the heads take two lines ("Lastweiter-" over "leitung"), so that their columns need
    // only as much as their values; else the head row keeps one line.
    bool twoLines = false;
    if (sum > Room(sum))
        for (int r = 0; r < grid.GetFixedRowCount() && r < rowCount(); ++r)
            for (int c = 0; c < columnCount(); ++c)
                if (QTableWidgetItem* item = this->item(r, c); item != nullptr && !isColumnHidden(c)) {
                    const QString wrapped = TwoLines(fontMetrics(), item->text());
                    if (wrapped == item->text()) continue;
                    item->setText(wrapped);
                    twoLines = true;
                }
    if (twoLines) {
        for (int r = 0; r < grid.GetFixedRowCount() && r < rowCount(); ++r)
            if (!isRowHidden(r)) setRowHeight(r, std::max(rowHeight(r), 2 * fontMetrics().lineSpacing() + 4));
        size();
    }
    // Still too wide: a list entry or a label of words takes two lines in its row ("Längsbew. bis mue-gr
    // und" over "Schubbew."), where its column is narrower than its one line.
    // (what the columns need at least: the heads take the rest of their room from the others' spare)
    int least = 0;
    for (std::size_t i = 0; i < columns; ++i)
        if (widths[i] > 0) least += needs[i];
    oneLineLack_ = 0;
    if (const int extra = titleExtra(); least + extra > Room(least + extra)) {
        oneLineLack_ = least + extra - Room(least + extra);
        wrapValues = true;
        titles = extra;
        size();
        titles = 0;
        // The room left beside the heads goes to the columns broken onto two lines first, so that no text
        // takes two lines where one would do.
        int spare = Room(sum) - sum - titleExtra();
        for (std::size_t i = 0; i < columns && spare > 0; ++i) {
            if (widths[i] <= 0) continue;
            int oneLine = 0;
            for (int r = grid.GetFixedRowCount(); r < grid.GetRowCount() && r < rowCount(); ++r)
                if (!isRowHidden(r))
                    oneLine = std::max(oneLine, CellNeed(*this, r, static_cast<int>(i)) + reserve);
            const int more = std::min(spare, oneLine - widths[i]);
            if (more <= 0) continue;
            widths[i] += more;
            sum += more;
            spare -= more;
        }
        const int lines = 2 * fontMetrics().lineSpacing() + 4;
        for (int r = grid.GetFixedRowCount(); r < grid.GetRowCount() && r < rowCount(); ++r) {
            if (isRowHidden(r)) continue;
            for (int c = 0; c < grid.GetColumnCount() && c < columnCount(); ++c)
                if (const int need = CellNeed(*this, r, c);
                    widths[static_cast<std::size_t>(c)] > 0 &&
                    need + reserve > widths[static_cast<std::size_t>(c)]) {
                    setRowHeight(r, std::max(rowHeight(r), lines));
                    break;
                }
        }
    }
    // A cell of a column sized from samples on two lines that is wider than one line of it takes two.
    const int lines = 2 * fontMetrics().lineSpacing() + 4;
    for (int r = grid.GetFixedRowCount(); r < grid.GetRowCount() && r < rowCount(); ++r)
        for (std::size_t i = 0; i < columns && !isRowHidden(r); ++i)
            if (sampleLines[i] && widths[i] > 0 &&
                CellNeed(*this, r, static_cast<int>(i)) + reserve > widths[i]) {
                setRowHeight(r, std::max(rowHeight(r), lines));
                break;
            }
    // The last column takes what the others leave, as in the layer.
    if (const int rest = Room(sum) - sum; last >= 0 && rest > 0)
        widths[static_cast<std::size_t>(last)] += rest;
    for (int c = 0; c < grid.GetColumnCount(); ++c)
        if (widths[static_cast<std::size_t>(c)] > 0 && columnWidth(c) != widths[static_cast<std::size_t>(c)])
            setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
}

int GridTable::MissingWidth() const {
    // A grid of group heads follows its grid's scrolling: its grid answers.
    if (headerFollows_) return 0;
    int columns = 0;
    for (int c = 0; c < columnCount(); ++c)
        if (!isColumnHidden(c)) columns += columnWidth(c);
    return std::max({0, columns - Room(columns), oneLineLack_});
}

int GridTable::Room(int columnsWidth) const {
    int rows = 0;
    for (int r = 0; r < rowCount(); ++r)
        if (!isRowHidden(r)) rows += rowHeight(r);
    const QRect inside = contentsRect();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const bool across = columnsWidth > inside.width();
    return rows > inside.height() - (across ? bar : 0) ? inside.width() - bar : inside.width();
}

void GridTable::LeadHeader(ui::Window& w, GridTable& header, ui::Window& hw) {
    auto& grid = static_cast<CGridCtrl&>(w);
    auto& headerGrid = static_cast<CGridCtrl&>(hw);
    if (header.columnCount() != headerGrid.GetColumnCount() || header.rowCount() == 0) return;
    const std::vector<int> groupOf = GroupsOf(grid, headerGrid);
    const int reserve = TextReserve(header.fontMetrics(), 0);
    std::vector<int> spans(static_cast<std::size_t>(headerGrid.GetColumnCount()), 0);
    std::vector<int> lastOf(spans.size(), -1);
    for (int c = 0; c < grid.GetColumnCount(); ++c)
        if (!isColumnHidden(c) && grid.GetColumnWidth(c) > 0) {
            spans[static_cast<std::size_t>(groupOf[static_cast<std::size_t>(c)])] += columnWidth(c);
            lastOf[static_cast<std::size_t>(groupOf[static_cast<std::size_t>(c)])] = c;
        }
    std::vector<bool> widened(static_cast<std::size_t>(columnCount()), false);
    std::vector<int> titles(spans.size(), 0);
    int added = 0;
    for (std::size_t g = 0; g < spans.size(); ++g) {
        const int need = CellNeed(header, 0, static_cast<int>(g));
        if (need > 0) titles[g] = need + reserve;
        if (lastOf[g] >= 0 && need > 0 && spans[g] < need + reserve) {
            setColumnWidth(lastOf[g], columnWidth(lastOf[g]) + need + reserve - spans[g]);
            added += need + reserve - spans[g];
            widened[static_cast<std::size_t>(lastOf[g])] = true;
            spans[g] = need + reserve;
        }
    }
    // What a title added the other columns give back from what their texts do not need, as far as the
    // grid would else scroll sideways.
    if (added > 0) {
        int columns = 0;
        for (int c = 0; c < columnCount(); ++c)
            if (!isColumnHidden(c)) columns += columnWidth(c);
        int excess = std::min(added, columns - Room(columns));
        for (int c = columnCount(); c-- > 0 && excess > 0;) {
            if (isColumnHidden(c) || widened[static_cast<std::size_t>(c)]) continue;
            int need = 0;
            for (int r = 0; r < rowCount(); ++r)
                if (!isRowHidden(r)) need = std::max(need, CellNeed(*this, r, c) + reserve);
            // Never below its group's title either.
            const auto g = static_cast<std::size_t>(groupOf[static_cast<std::size_t>(c)]);
            const int give = std::min({excess, columnWidth(c) - need, spans[g] - titles[g]});
            if (give <= 0) continue;
            setColumnWidth(c, columnWidth(c) - give);
            excess -= give;
            spans[g] -= give;
        }
    }
    // A vertical scroll bar narrows this grid's viewport: the header's last group reaches over it, so
    // that both scroll equally far.
    const int sum = std::accumulate(spans.begin(), spans.end(), 0);
    const int headerRoom = header.contentsRect().width();
    const int beyond = headerRoom - Room(sum);
    for (std::size_t g = spans.size(); g-- > 0;)
        if (spans[g] > 0) {
            spans[g] += std::max({0, beyond, headerRoom - sum});
            break;
        }
    for (std::size_t g = 0; g < spans.size(); ++g) {
        header.setColumnHidden(static_cast<int>(g), spans[g] <= 0);
        if (spans[g] > 0 && header.columnWidth(static_cast<int>(g)) != spans[g])
            header.setColumnWidth(static_cast<int>(g), spans[g]);
    }
    if (!header.headerFollows_) {
        header.headerFollows_ = true;
        header.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QObject::connect(horizontalScrollBar(), &QScrollBar::valueChanged, header.horizontalScrollBar(),
                         &QScrollBar::setValue);
    }
    header.horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

}  // namespace ui_qt
