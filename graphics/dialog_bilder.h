#pragma once
// The pictures the module's dialogs show: sketches of our own, drawn as small vector drawings by the
// graph layer and registered as the bitmap resources the dialogs name (a picture control whose text
// is the id, a radio with a picture).

#include <vector>

namespace kelf::grafik {

// The bitmap ids of the dialogs' pictures.
enum DialogBild {
    kBildSia262 = 543,           // control values: the design code's picture, SIA 262
    kBildDin1045_1 = 544,        // DIN 1045-1
    kBildNaDeutschland = 545,    // EN 1992-1-1 with the German annex
    kBildNaFrankreichGb = 546,   // with the French or British annex
    kBildEc2 = 547,              // EN 1992-1-1
    kBildRechteck = 2037,        // rectangle input: the plate with its width, height and corners
    kBildMittelKonstant = 2053,  // averaging forms of the results page
    kBildMittelTrapez = 2052,
    kBildMittelDreieck = 2054,
    kBildLinieTeilen = 2057,       // split-line dialog: distance, ratio, coordinates
    kBildBettungGrundriss = 2076,  // soil stiffness: the equivalent rectangle in plan
    kBildBettungSchichten = 2075,  // and the soil layers below it
    kBildWandOhne = 2026,          // line spring: the wall below the slab
    kBildWandMit = 2028,           // and the walls below and above it (with the rotational spring)
    // Point spring: the column below the slab (and above it, with the rotational springs), of
    // concrete with a rectangular or round section or a steel profile in either direction.
    kBildStuetzeRechteck = 2030,
    kBildStuetzeRechteckDreh = 2031,
    kBildStuetzeKreis = 2032,
    kBildStuetzeKreisDreh = 2033,
    kBildStuetzeStahl0 = 2034,
    kBildStuetzeStahl0Dreh = 2035,
    kBildStuetzeStahl1 = 2036,
    kBildStuetzeStahl1Dreh = 2038,
};

// Every id above.
const std::vector<int>& DialogBildIds();

// Registers the pictures with the layer's bitmap resources (once; later calls do nothing).
void RegistriereDialogBilder();

}  // namespace kelf::grafik
