#include "foundation/grid/grid_column_titles.h"

#include "foundation/grid/typed_grid_ctrl.h"

void SetColumnTitles(CTypedGridCtrl& grid, std::span<const GridColumnTitle> columns,
                     const GridTextTranslation& translate) {
    int c = 0;
    for (const GridColumnTitle& column : columns) {
        if (!column.title.empty()) grid.SetTitleCell(0, c, translate(column.title));
        grid.SetColumnWeight(c, column.weight);
        if (!column.group.empty()) grid.SetGroupTitle(c, translate(column.group));
        ++c;
    }
}
