#include "platform/ui_qt/grid_table.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <vector>

#include "platform/gridkit/grid_ctrl.h"
#include "platform/ui_qt/host_services.h"
#include "platform/ui_qt/mirror.h"

namespace ui_qt {

namespace {

constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kOptionsRole = Qt::UserRole + 2;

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
        box->setCurrentText(index.data().toString());
        return box;
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            model->setData(index, box->currentText());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
};

}  // namespace

GridTable::GridTable(ui::Window& grid, QWidget* parent, Mirror& mirror)
    : QTableWidget(parent), grid_(&grid), mirror_(mirror) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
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
        if (static_cast<CellInfo::Kind>(item->data(kKindRole).toInt()) != CellInfo::Kind::Button) return;
        const int row = item->row(), col = item->column();
        mirror_.Input(grid_, [this, row, col](ui::Window& g) {
            if (mirror_.Services().cellInput) mirror_.Services().cellInput(g, row, col, "");
        });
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
            if (!input) info.kind = CellInfo::Kind::ReadOnly;
            const QString text = QString::fromStdString(grid.GetItemText(r, c));
            if (item->text() != text) item->setText(text);
            item->setData(kKindRole, static_cast<int>(info.kind));
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (info.kind == CellInfo::Kind::Text || info.kind == CellInfo::Kind::List)
                flags |= Qt::ItemIsEditable;
            if (info.kind == CellInfo::Kind::Check) {
                flags |= Qt::ItemIsUserCheckable;
                item->setCheckState(info.checked ? Qt::Checked : Qt::Unchecked);
            }
            if (info.kind == CellInfo::Kind::List) {
                QStringList options;
                for (const std::string& o : info.options) options << QString::fromStdString(o);
                item->setData(kOptionsRole, options);
            }
            item->setFlags(flags);
            if (grid.IsCellFixed(r, c)) item->setBackground(palette().button());
        }
    }
    // The columns as wide as the layer has them, stretched to the screen; where the layer's columns fit
    // its grid, the screen's fit the grid too (a grid of one row would hide under a scroll bar).
    int layerSum = 0, scaledSum = 0;
    for (int c = 0; c < grid.GetColumnCount(); ++c)
        if (grid.GetColumnWidth(c) > 0) {
            layerSum += grid.GetColumnWidth(c);
            scaledSum += mirror_.Scale().ScreenX(grid.GetColumnWidth(c));
        }
    const int room = viewport()->width();
    const bool shrink = layerSum <= w.GetRect().Width() && scaledSum > room && scaledSum > 0;
    for (int c = 0; c < grid.GetColumnCount(); ++c) {
        if (grid.GetColumnWidth(c) <= 0) continue;
        int width = mirror_.Scale().ScreenX(grid.GetColumnWidth(c));
        if (shrink) width = width * room / scaledSum;
        if (columnWidth(c) != width) setColumnWidth(c, width);
    }
}

}  // namespace ui_qt
