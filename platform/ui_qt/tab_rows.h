#pragma once
// The tabs of a tab control in as many rows as their whole titles need. A row
// narrower than the titles would cut them or hide tabs behind scroll arrows;
// the titles break into further rows instead, each row filled to the full
// width. Rows keep their order: choosing a tab does not move its row next to
// the page (rows that jump under the mouse are hard to work with), only the
// chosen tab is drawn selected.

#include <QStringList>
#include <QTabBar>
#include <QWidget>
#include <functional>
#include <vector>

namespace ui_qt {

// The holder's property with the width the tabs would need in one row.
inline constexpr char kOneRowNeed[] = "kelfEinzeiligeBreite";
// A row's property with the control's index of its first tab.
inline constexpr char kFirstTab[] = "kelfErsterReiter";

class TabRows {
public:
    // The rows are made children of `holder`; `chosen` gets the control's index of a tab the user picks
    // (by mouse or by the arrow keys of a row).
    TabRows(QWidget& holder, std::function<void(int)> chosen);

    // Lays the tabs out over the holder's width, `current` drawn selected.
    void Set(const QStringList& titles, int current);
    int RowCount() const { return static_cast<int>(rows_.size()); }
    // The height of all rows, and how much of it lies below the first row (what the page area of a
    // control designed for one row has to give up).
    int Height() const;
    int ExtraHeight() const;
    // The row and the position in it of the control's tab `index` (null when there is no such tab).
    QTabBar* RowOf(int index, int* position = nullptr) const;

    // The fewest rows of consecutive tabs of the given widths (each with its margins) that fit `width`,
    // balanced so that the widest row is as narrow as can be: the number of tabs in each row.
    static std::vector<int> Split(const std::vector<int>& needs, int width);

private:
    class Row;
    Row& AddRow();
    // An arrow key, Home or End in a row: the neighbouring, first or last tab chosen (false: another key).
    bool Step(int key);

    QWidget& holder_;
    std::function<void(int)> chosen_;
    std::vector<Row*> rows_;
    int current_ = 0, total_ = 0;  // the control's chosen tab and its number of tabs, as last set
};

}  // namespace ui_qt
