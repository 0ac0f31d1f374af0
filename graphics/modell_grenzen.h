#pragma once
// Drawing extents of the model in m: the box of all points, with a margin of
// 0.1 × its diagonal on every side when asked. A model without points has no
// extents (leer): drawings then skip everything that depends on them.

class CKelfData;

namespace kelf::grafik {

struct ModellGrenzen {
    bool leer = true;
    double XMin = 0.0, YMin = 0.0, XMax = 0.0, YMax = 0.0;
    double ModellDiagonale = 0.0;
};

ModellGrenzen CalcExtents(const CKelfData& model, bool mitRand);

}  // namespace kelf::grafik
