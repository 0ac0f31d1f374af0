/*
 * Splits RTF table rows into format, cell edges and cell texts, and puts a row back together.
 * ParseRtfTableRows moves one position forward through the text: row start, edges, cells, row end.
 * Each step starts where the one before stopped, so their order matters. A row is stored only once
 * its end is found, which is why a break anywhere leaves just the complete rows. GetRtf writes the
 * parts in the same order.
 */
#include "common/calcdoc/rtf_table_row.h"

#include <algorithm>

#include "common/calcdoc/rtf_text.h"

bool RtfTableRow::GetRtf(std::string& out) const {
    out = "\\trowd" + rowFormat;
    // Both bounds count: columnCount can be set apart from the edge list.
    for (int i = 0; i < columnCount && i < static_cast<int>(cellEdges.size()); ++i)
        out += "\\cellx" + std::to_string(cellEdges[static_cast<std::size_t>(i)]);
    out += "\\pard\\intbl";
    for (const std::string& c : cellTexts) out += c + "\\cell";
    out += "\\row";
    return true;
}

namespace {

// The next "\cell" that ends a cell (not "\cellx") from `p`.
std::size_t FindCellEnd(const std::string& t, std::size_t p) {
    while ((p = t.find("\\cell", p)) != std::string::npos) {
        // The five characters of "\cell" also begin "\cellx", which is an edge and not a cell's
        // end.
        if (p + 5 < t.size() && t[p + 5] == 'x') {
            p += 5;
            continue;
        }
        return p;
    }
    return std::string::npos;
}

}  // namespace

int ParseRtfTableRows(const std::string& t, std::vector<RtfTableRow>& rows) {
    rows.clear();
    if (t.find("\\nestcell") != std::string::npos) return -1;
    std::size_t p = 0;
    for (;;) {
        const std::size_t rs = t.find("\\trowd", p);
        if (rs == std::string::npos) break;
        RtfTableRow row;
        row.start = static_cast<int>(rs);
        p = rs + 6;
        const std::size_t firstEdge = t.find("\\cellx", p);
        if (firstEdge == std::string::npos) break;
        row.rowFormat = t.substr(rs + 6, firstEdge - rs - 6);
        // Everything of a row lies before its "\\row" and before the next row's
        // "\\trowd": a row missing a part ends the scan instead of taking
        // the parts of the rows after it.
        const std::size_t rowEnd = t.find("\\row", p);
        const std::size_t nextRow = t.find("\\trowd", p);
        // npos is the largest value, so a missing mark drops out of the minimum.
        const std::size_t limit = std::min(rowEnd, nextRow);
        const std::size_t intbl = t.find("\\intbl", p);
        if (intbl == std::string::npos || intbl > limit || firstEdge > limit) break;
        p = firstEdge;
        // Only edges before "\intbl" belong to this row; later ones sit inside cells.
        // "\cellx1000\cellx2000\pard\intbl" gives 1000 and 2000, and p ends just after the last
        // digit.
        for (std::size_t e = t.find("\\cellx", p); e != std::string::npos && e < intbl;
             e = t.find("\\cellx", p)) {
            std::size_t d = e + 6;
            long v = 0;
            bool neg = d < t.size() && t[d] == '-';
            if (neg) ++d;
            while (d < t.size() && t[d] >= '0' && t[d] <= '9') {
                // Further digits are read but dropped once v reaches 100000000, so v stays at most
                // 999999999 and fits an int.
                if (v < 100000000) v = v * 10 + (t[d] - '0');
                ++d;
            }
            row.cellEdges.push_back(static_cast<int>(neg ? -v : v));
            ++row.columnCount;
            p = d;
        }
        // Cells: a "\cellx" met before the closing "\cell" opens one more level
        // (a row inside the cell); a cell that never closes ends the scan.
        bool malformed = row.columnCount == 0;
        // Takes exactly as many cells as there are edges.
        while (!malformed && static_cast<int>(row.cellTexts.size()) < row.columnCount) {
            int depth = 1;
            std::size_t q = p, end = std::string::npos;
            while (depth > 0) {
                const std::size_t edge = t.find("\\cellx", q);
                const std::size_t close = FindCellEnd(t, q);
                if (close == std::string::npos) break;
                if (edge != std::string::npos && edge < close) {
                    // An edge inside the cell calls for one more "\cell": with one inner "\cellx",
                    // the first "\cell" lowers depth from 2 to 1 and the second ends the outer
                    // cell.
                    ++depth;
                    q = edge + 6;
                    continue;
                }
                if (--depth == 0) end = close;
                q = close + 5;
            }
            if (end == std::string::npos) {
                malformed = true;
                break;
            }
            std::string cell = t.substr(p, end - p);
            // The first cell's text starts right after the last edge and so still holds this
            // prefix; GetRtf writes it again.
            RtfReplaceAll(cell, "\\pard\\intbl", "");
            row.cellTexts.push_back(std::move(cell));
            p = end + 5;
        }
        if (malformed) break;
        const std::size_t re = t.find("\\row", p);
        // The row's end must come before the next row starts; for the last row the second search
        // gives npos and the test passes.
        if (re == std::string::npos || re > t.find("\\trowd", p)) break;
        row.end = static_cast<int>(re + 4);
        rows.push_back(std::move(row));
        p = re;
    }
    return static_cast<int>(rows.size());
}
