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

class GridTable : public QTableWidget {
public:
    GridTable(ui::Window& grid, QWidget* parent, Mirror& mirror);
    void SyncFrom(ui::Window& grid);

private:
    ui::Window* grid_;
    Mirror& mirror_;
};

}  // namespace ui_qt
