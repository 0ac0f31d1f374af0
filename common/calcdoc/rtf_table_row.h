#pragma once
// One row of an RTF table: the row's format (between "\trowd" and its first
// "\cellx"), the right edge of each cell in twips, and each cell's RTF text
// (without "\cell" and "\pard\intbl"); start and end are positions in the
// parsed text ("\trowd" and just after "\row").

#include <string>
#include <vector>

struct RtfTableRow {
    int columnCount = 0;
    std::string rowFormat;
    std::vector<int> cellEdges;
    std::vector<std::string> cellTexts;
    int start = -1;
    int end = -1;

    // The row as RTF: "\trowd", format, edges, "\pard\intbl", cells, "\row".
    bool GetRtf(std::string& out) const;
};

// Reads the rows of `text` into `rows` (emptied first): the number of rows,
// or -1 for a nested table. An incomplete or malformed row ends the scan; the
// rows before it are kept.
int ParseRtfTableRows(const std::string& text, std::vector<RtfTableRow>& rows);
