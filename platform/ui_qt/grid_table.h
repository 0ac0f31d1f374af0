#pragma once
// GridTable: a grid of the grid kit shown as a table. Fixed rows and columns are
// grey cells; the other cells are edited in Qt's own editors (a text, a list
// entry, a check box, a button) and the result is handed to the grid through
// the host's cell input (host_services.h), so that the grid's own handling and
// every hook of its dialog runs. Without that service the table is read-only.

#include <QTableWidget>

namespace ui {
class Window;
}

namespace ui_qt {

class Mirror;

// The width the cell's item asks of its column to be shown whole, as the table's own item delegate
// measures it (text, check box, margins); 0 for an empty cell.
int CellNeed(const QTableWidget& table, int row, int col);
// The same for a list entry or a label of words broken onto two lines where its wider line is narrowest;
// CellNeed for any other cell.
int CellNeedOnTwoLines(const QTableWidget& table, int row, int col);
// The row is high enough for a cell's text on two lines.
bool HoldsTwoLines(const QTableWidget& table, int row);

class GridTable : public QTableWidget {
public:
    GridTable(ui::Window& grid, QWidget* parent, Mirror& mirror);
    void SyncFrom(ui::Window& grid);
    // The pixels the columns need beyond what the grid shows (0: none; it scrolls sideways otherwise),
    // known while the grid is hidden too.
    int MissingWidth() const;

protected:
    // A right click (or the context-menu key) selects the cell and hands the click to the grid, whose
    // own handling opens its menu.
    void contextMenuEvent(QContextMenuEvent* e) override;
    // Space or Enter on a button cell clicks it, as on a button; Delete goes to the grid; Pos1 shows the
    // whole plan of the window, as in the plan.
    void keyPressEvent(QKeyEvent* e) override;
    // A click makes its cell the current one in the grid as well as on screen.
    void mousePressEvent(QMouseEvent* e) override;
    // Tab and Shift+Tab out of a cell's editor move on from the cell the user typed in, to the next
    // (previous) cell on screen, whatever the grid did with its own focus while it took the text.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // A click on the button of cell (row, col), handed to the grid.
    void PressButton(int row, int col);
    // Delete on cell (row, col), handed to the grid as its key (the grid decides what it deletes).
    void PressDelete(int row, int col);
    // The columns as wide as the layer has them, stretched to the screen, and at least as wide as their
    // texts; a grid wider than its viewport scrolls sideways.
    void SizeColumns(ui::Window& grid);
    // A group header's columns span the groups of this grid's columns, which widen where a group's
    // title needs it; the header scrolls with this grid.
    void LeadHeader(ui::Window& grid, GridTable& header, ui::Window& headerGrid);
    // The width the viewport has once the table is laid out (the widget's may still be the old one):
    // inside the frame, less a vertical scroll bar where the rows need one.
    int Room(int columnsWidth) const;

    ui::Window* grid_;
    Mirror& mirror_;
    bool headerFollows_ = false;
    // What the columns would need beyond the grid with every text on one line, where some took two: the
    // dialog widens for it as far as it may, and the texts keep one line where it did.
    int oneLineLack_ = 0;
    // The layer's focus cell at the last sync: a cell the program moves to (a dimension picked in a
    // picture reaches its value's row) becomes the current cell on screen.
    int layerRow_ = -1, layerCol_ = -1;
};

}  // namespace ui_qt
