/*
 * Builds the table cells that record taken-over values: five RTF cells per record, in the order
 * source, name, "==", number format and unit. The result is one flat list, so a reader finds
 * record n from cell 5 * n on.
 */
#include "common/calcdoc/editor/takeover_protocol.h"

namespace wemo {

namespace {

// Text as RTF: backslashes and braces escaped.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\' || c == '{' || c == '}') out += '\\';
        out += c;
    }
    return out;
}

std::string Replaced(const std::string& text, char from, const std::string& to) {
    std::string out;
    for (const char c : text) {
        if (c == from)
            out += to;
        else
            out += c;
    }
    return out;
}

}  // namespace

std::vector<std::string> TakeOverProtocolCells(const std::vector<ImportData>& records,
                                               const ProtocolOptions& options) {
    std::vector<std::string> cells;
    cells.reserve(records.size() * 5);
    for (const ImportData& r : records) {
        // The path separators are replaced before escaping, otherwise each would already be
        // doubled: a\b becomes "a - b".
        std::string source = Escaped(Replaced(r.varPath, '\\', " - "));
        if (options.commands) {
            const std::string command =
                "$C_LT(\"" + Escaped(r.varPath) + "\",\"" + Escaped(r.varName) + "\")";
            source += options.hidden ? command : "\\v " + command + "\\v0 ";
        }
        cells.push_back(std::move(source));
        // Colour 2 is switched on here and back to 0 only in the unit cell, so these four cells
        // must stay together in this order.
        cells.push_back("\\cf2 " + Escaped(r.varName));
        cells.push_back("==");
        cells.push_back("\\qr #.##");
        cells.push_back("\\qr [" + Escaped(r.unit) + "]\\cf0 ");
    }
    return cells;
}

}  // namespace wemo
