#pragma once
// CKelfVerformung: the deflection check of one plate: slenderness li (m),
// thickness (dicke, cm) and moment area (moflaeche) as stored, plus two working
// values and the plate outline (m) for the deflection picture, which are not
// stored. The check chapter owns the meaning of the values.

#include <cstdint>
#include <vector>

#include "model/kelf_list.h"
#include "model/kelf_region.h"

struct CKelfVerformung {
    CKelfListPos<CKelfRegion> Platte;
    std::int32_t Typ = 0;
    std::int32_t Nummer = 0;
    double Arbeitswert1 = 0.0;
    double Arbeitswert2 = 0.0;
    double li = 0.0;
    double dicke = 0.0;
    double moflaeche = 0.0;
    std::vector<double> XArray;
    std::vector<double> YArray;

    void Clear() { *this = CKelfVerformung{}; }
};
