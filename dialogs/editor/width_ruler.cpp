#include "dialogs/editor/width_ruler.h"

#include <algorithm>
#include <limits>

namespace wemo {

std::vector<int> WidthRulerRows(std::span<const double> edges, std::span<const double> valueWidths,
                                double gap, int maxRows) {
    const std::size_t n = std::min(edges.empty() ? 0 : edges.size() - 1, valueWidths.size());
    std::vector<int> rows(n, 0);
    // Where the values placed so far end, per row.
    std::vector<double> ends;
    for (std::size_t k = 0; k < n; ++k) {
        const double left = edges[k], right = edges[k + 1], w = valueWidths[k];
        const double start = w + 2.0 * gap <= right - left ? 0.5 * (left + right - w) : right + gap;
        std::size_t row = 0;
        // The column's boundary lines run through its row as well: none through a value placed before.
        while (row < ends.size() && (start < ends[row] + gap || left < ends[row])) ++row;
        if (row == ends.size()) {
            if (static_cast<int>(ends.size()) < std::max(maxRows, 1))
                ends.push_back(-std::numeric_limits<double>::infinity());
            else
                row = static_cast<std::size_t>(std::ranges::min_element(ends) - ends.begin());
        }
        ends[row] = std::max(ends[row], start + w);
        rows[k] = static_cast<int>(row);
    }
    return rows;
}

}  // namespace wemo
