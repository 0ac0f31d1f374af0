/*
 * Turns each taken-over value into five consecutive RTF cell texts, escaping the record's own text
 * but not the control words around it.
 */
#include "dialogs/editor/takeover_protocol.h"

#include "platform/rtfx/rtf_escape.h"

namespace wemo {

namespace {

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
        // Backslashes are replaced before escaping, so the path A\B reads "A - B"; the command
        // below keeps them, escaped.
        std::string source = rtfx::Escape(Replaced(r.varPath, '\\', " - "));
        if (options.commands) {
            const std::string command =
                "$C_LT(\"" + rtfx::Escape(r.varPath) + "\",\"" + rtfx::Escape(r.varName) + "\")";
            source += options.hidden ? command : "\\v " + command + "\\v0 ";
        }
        cells.push_back(std::move(source));
        // Colour 2 starts here and ends with \cf0 only in the unit cell, so a record's cells must
        // keep this order.
        cells.push_back("\\cf2 " + rtfx::Escape(r.varName));
        cells.push_back("==");
        cells.push_back("\\qr #.##");
        cells.push_back("\\qr [" + rtfx::Escape(r.unit) + "]\\cf0 ");
    }
    return cells;
}

}  // namespace wemo
