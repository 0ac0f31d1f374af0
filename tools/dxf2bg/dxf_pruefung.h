#pragma once
// Checks of a DXF text file before the DXF library reads it: the file must
// be a complete sequence of group code / value pairs ending with "0 EOF",
// and no LWPOLYLINE may announce more vertices (group 90) than it holds
// (group 10), so that a damaged count never makes the reader reserve memory
// the file cannot fill.

#include <string>

namespace dxf2bg {

// True when the text passes; otherwise false with the reason in `fehler`.
bool PruefeDxfText(const std::string& text, std::string& fehler);

}  // namespace dxf2bg
