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
//
// The coordinates are the drawing's times a factor (its unit in metres) plus
// an offset in metres, worked in double before they are stored as float32, so
// that a plan in millimetres far from its origin keeps its millimetres. Only
// the entities of the chosen layers are read; the others are not counted.
//
// Layer names are compared without regard to letter case, as CAD programs
// name layers: "Wand" and "WAND" are one layer, listed once under the name
// it is first met by (the layer table's, where it has one).

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "chapters/system/hintergrund_datei.h"

namespace dxf2bg {

// What is read of a drawing and where it goes.
struct Auswahl {
    // The layers whose entities are read; all when empty.
    std::optional<std::set<std::string>> ebenen;
    double faktor = 1.0;    // metres per drawing unit
    double versatzX = 0.0;  // m
    double versatzY = 0.0;
};

// What one layer holds: the entities taken and skipped, and the box of the
// taken ones' vertices (after scale and offset).
struct Ebene {
    int objekte = 0;
    int uebersprungen = 0;
    bool hatBereich = false;
    double xmin = 0.0, ymin = 0.0, xmax = 0.0, ymax = 0.0;
};

// A layer name with its letters in one case (UTF-8; the Latin, Greek and Cyrillic letters of the drawings'
// code pages folded): two names are one layer when their keys are equal.
std::string EbenenSchluessel(const std::string& name);

// Orders layer names by their keys.
struct EbenenOrdnung {
    bool operator()(const std::string& a, const std::string& b) const {
        return EbenenSchluessel(a) < EbenenSchluessel(b);
    }
};

struct Umsetzung {
    std::vector<kelf::system::HintergrundSatz> saetze;
    int uebersprungen = 0;
    // Every layer of the layer table or of an entity, by its name (UTF-8; a name that is no UTF-8 is read
    // as Windows-1252, as drawings before AutoCAD 2007 store it; an entity without one is on "0").
    std::map<std::string, Ebene, EbenenOrdnung> ebenen;
    // The drawing's $INSUNITS (0 none, 4 mm, 5 cm, 6 m, ...); -1 when the header has none.
    int einheit = -1;
};

// Bounds of one drawing: more is not a background but a whole plan, and the
// converter would only run out of memory on it.
inline constexpr std::size_t kMeisteObjekte = 2'000'000;
inline constexpr std::size_t kMeisteEcken = 1'000'000;

// Reads a DXF text that passed BereiteDxfVor; false with the reason in
// `fehler` when the library cannot read it or it holds a point the exchange
// file cannot take (`aus` is then empty).
bool SetzeUm(const std::string& geprueft, Umsetzung& aus, std::string& fehler);
bool SetzeUm(const std::string& geprueft, const Auswahl& auswahl, Umsetzung& aus, std::string& fehler);

// A layer name as UTF-8 (see Umsetzung::ebenen).
std::string EbenenName(const std::string& roh);

}  // namespace dxf2bg
