#pragma once
// The ruler under the table sketch: one dimension per column giving its width. A column narrower than
// its value has the value beside it, past its right boundary, as every dimension does; there it would
// cover the next column's value ("0.50" over "0.75"). So the ruler has rows: each column's dimension
// goes to the first row, counted from the table down, where its value keeps clear of the values already
// placed in that row and its boundary lines cross none of them.
//
// Lengths in drawing units (cm) along the table's width, left edge at 0.

#include <span>
#include <vector>

namespace wemo {

// `edges`: the boundaries, edges[0] the table's left edge and edges[k] the right boundary of column k
// (ascending); `valueWidths`: the width of each column's value (one per column); `gap`: the room kept
// between a value and a boundary beside it or another value. A value stands in the middle of its column
// where it fits there with the gap on both sides, otherwise starting the gap past the column's right
// boundary. Returns each column's row, 0 the first under the table, below `maxRows`: where no row has
// room, the row whose values end first.
std::vector<int> WidthRulerRows(std::span<const double> edges, std::span<const double> valueWidths,
                                double gap, int maxRows);

}  // namespace wemo
