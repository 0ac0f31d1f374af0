#pragma once
// The protocol of the values a position takes over from others, as the cell
// texts of a table of five columns (RTF pieces, UTF-8): source, variable,
// "==", result, unit. From the variable to the unit each row is in colour 2
// of the table (the formula colour), so every row is a formula line that
// shows the value the position holds ("Q_A == 12.50 [kN]").
//
// With the take-over command ("$C_LT(\"source\",\"name\")", which a document
// the protocol is copied into takes the value over with) the first column
// carries it after the source: as plain text when the whole protocol is
// hidden in the output, otherwise as hidden text.
//
// Widths in twips.

#include <string>
#include <vector>

#include "common/vardef/import_data.h"

namespace wemo {

inline constexpr int kProtocolWidths[] = {4422, 2268, 397, 1134, 850};

struct ProtocolOptions {
    bool commands = false;  // "ltCmd"
    bool hidden = false;    // "ltHide": the caller wraps the table in "/*" … "*/"
};

// Row by row, five texts per record.
std::vector<std::string> TakeOverProtocolCells(const std::vector<ImportData>& records,
                                               const ProtocolOptions& options);

}  // namespace wemo
