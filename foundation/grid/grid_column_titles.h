#pragma once
// The columns of a grid definition set in one call: each column's title in the title row (row 0), its
// width weight and the title of its group, every text passed through the caller's translation.

#include <functional>
#include <span>
#include <string>
#include <string_view>

class CTypedGridCtrl;

struct GridColumnTitle {
    std::string_view group;  // "" leaves the column's group title as it is
    std::string_view title;  // "" leaves the column's title cell as it is
    int weight = 0;
};

using GridTextTranslation = std::function<std::string(std::string_view)>;

// Column c of `grid` from columns[c]: SetColumnWeight(c, weight), for a title that is not ""
// SetTitleCell(0, c, translate(title)), and for a group that is not "" SetGroupTitle(c, translate(group)).
void SetColumnTitles(CTypedGridCtrl& grid, std::span<const GridColumnTitle> columns,
                     const GridTextTranslation& translate);
