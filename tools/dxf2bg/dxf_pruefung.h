#pragma once
// Checks of a DXF text file before the DXF library reads it.
//
// The library trusts the counts a drawing announces (vertices of a
// LWPOLYLINE, knots and points of a SPLINE, vertices of a LEADER, loops and
// edges of a HATCH) and reserves memory for them before it has seen a single
// vertex; it also reads on past "0 EOF", cuts lines at 1024 characters and
// turns unreadable numbers into undefined values. So the converter never
// hands it the file itself: the text is taken apart here into group code /
// value pairs, every count is held against the pairs that remain in its
// entity (from the pair of code 0 or 9 that names it to the next such pair,
// as the library reads it, in any section), every real number must be
// finite, and the library reads only the
// text written back from the pairs that passed, up to and including "0 EOF".

#include <cstddef>
#include <string>

namespace dxf2bg {

// Largest drawing file the converter reads (bytes).
inline constexpr std::size_t kGroesteDatei = std::size_t{256} << 20;
// Longest value handed to the library; longer texts are cut (the library
// cannot read longer lines; geometry never needs them).
inline constexpr std::size_t kLaengsterWert = 1000;

// True when the text passes; then `geprueft` holds the text the library may
// read. Otherwise false with the reason in `fehler`.
bool BereiteDxfVor(const std::string& text, std::string& geprueft, std::string& fehler);

// The check alone.
bool PruefeDxfText(const std::string& text, std::string& fehler);

}  // namespace dxf2bg
