#pragma once
// The drawing entities of a DXF file as records of the background exchange
// file:
//  - a closed LWPOLYLINE or POLYLINE with 3 vertices: kind 1; with 4: kind 2;
//    any other polyline: kind 3 with its closed flag;
//  - a LINE: kind 3 with 2 vertices, open;
//  - a 3DFACE or SOLID: kind 1 or 2 by its distinct corners (a SOLID's third
//    and fourth corners are stored crosswise and are put back in outline order).
// The colour is the pen colour (0x00BBGGRR) of the entity's colour index, the
// layer's when the entity takes its colour from the layer. Entities inside block definitions belong to the
// blocks, not to the drawing; other entities (arcs, circles, texts, inserts,
// hatches, dimensions, meshes, ...) are skipped and counted. Polyline bulges
// are drawn as straight sides.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "chapters/system/hintergrund_datei.h"

namespace dxf2bg {

struct Umsetzung {
    std::vector<kelf::system::HintergrundSatz> saetze;
    int uebersprungen = 0;
};

// Bounds of one drawing: more is not a background but a whole plan, and the
// converter would only run out of memory on it.
inline constexpr std::size_t kMeisteObjekte = 2'000'000;
inline constexpr std::size_t kMeisteEcken = 1'000'000;

// Reads a DXF text that passed BereiteDxfVor; false with the reason in
// `fehler` when the library cannot read it or it holds a point the exchange
// file cannot take (`aus` is then empty).
bool SetzeUm(const std::string& geprueft, Umsetzung& aus, std::string& fehler);

}  // namespace dxf2bg
