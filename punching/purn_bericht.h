#pragma once
// The punching report piece of one point: an RTF document of its own with the
// heading, the input block (situation table with the situation plan,
// openings, loads) and the result block of the point's design code, as the
// calculation left the working record. The slab report inserts it.
//
// PurnDrucken writes into the folder the caller gives (the report run's
// private temporary folder) and nowhere else: the piece "Purn_<n>.rtf" (n the
// point number `ipktnr`) and the situation plan "HHHH.png" beside it (240 ×
// 240 units at 3 px per unit, placed 6 × 6 cm). A folder that cannot be
// written gives the writer's status, and no half-written piece stays. A case
// whose plan cannot be drawn (hm ≤ 0 or another input the geometry refuses)
// gets no plan: its cell reads "keine Darstellung: ungültige Eingabe" and the
// outcome becomes invalid input.
//
// Units of the printed values as the record keeps them: lengths cm, forces
// kN, DIN 1045-1 and SIA 262 resistances kN, EC2 family stresses kN/m²,
// DIN 1045 (1988) stresses MN/m². Numbers in the C locale.

#include <string>

#include "platform/qxdom/qxdom.h"
#include "platform/rtfx/rtfx.h"
#include "punching/purn_daten.h"

namespace design {
class MaterialQuelle;
}

// What the piece's page head shows, from the position document.
struct PurnDruckKopf {
    std::string progname;  // root attribute "progname"; the head shows "QX-" + it
    double version = 0.0;  // root attribute "version"
    int startSeite = 1;    // "nPage" of a unique "input" child, else 1
    bool mitFreitext = false;
    std::string freiText;  // "freeText" of that child
};
PurnDruckKopf PurnDruckKopfAus(QXDOM_HANDLE doc);

// The names of the point's concrete and steel grades as the design code lists them.
struct PurnDruckMaterial {
    std::string beton;
    std::string stahl;
};
PurnDruckMaterial PurnDruckMaterialAus(const design::MaterialQuelle& quelle, const CPurnDaten& fall);

struct PurnDruck {
    RtfxStatus status;
    std::string pfad;    // the piece written (empty on failure)
    std::string fehler;  // the writer's explanation of a failure
};

// Writes the piece of the calculated working record `fall` into `ordner`.
// Sets `werte.Zugseite`. The piece is a document of its own, written by its
// own writer.
PurnDruck PurnDrucken(const PurnDruckKopf& kopf, CPurnDaten& fall, const PurnDruckMaterial& material,
                      const std::string& ordner);
