#pragma once
// The crack widths behind the crack check's verdict, for the report: per laying
// area and layer/direction j (0 bottom u, 1 bottom v, 2 top u, 3 top v) the
// largest width over the area's node entries. Each entry's width of j is
// computed anew from the governing case the check stored for j (its moments
// mxx, myy, mxy and combination) with the area's bars, its crack-width class
// and the node's plate, by the check's own computation; the largest moment of
// a face and direction gives its largest width, so these are the widths the
// check compared. Widths in mm (infinite: tension without bars), moments kNm/m.
// SIA 262 gives no width; codes without a crack computation give nothing.

#include <vector>

class CKelfData;

namespace kelf::nachweise {
class IRissRechner;
}

namespace kelf::bericht {

struct Rissbreite {
    int bereich = 0;  // area number
    int j = 0;
    int knoten = -1;  // node of the largest width; -1 when no entry carries a moment of j
    int lk = 0;       // its governing combination
    double moment = 0.0;
    double wk = 0.0;
    double wkZul = 0.0;
    bool berechnet = true;  // false: an entry of j could not be computed
};

// True for the codes whose crack check computes widths.
bool HatRissbreiten(int modellNorm);

// One row per area with node entries and per j, in area order.
std::vector<Rissbreite> Rissbreiten(const CKelfData& model, nachweise::IRissRechner& rechner);

}  // namespace kelf::bericht
