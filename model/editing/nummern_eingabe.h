#pragma once
// Records typed in with their own numbers: the operations behind the system
// chapter's tables. Unlike the graphic editing they take the number the user
// typed, never split crossed lines and never show a message themselves: a
// refusal comes back as a reason with the numbers it names, and the caller
// words it (the tables report it later, after the cell edit has ended). A
// refused operation has changed nothing.
//
// Units: coordinates in m. Point, line and region numbers are 1-based.
// Line measures (angle, length) are computed from the points, never typed.

#include <vector>

#include "foundation/expr/formula_value.h"

class CKelfData;
struct CKelfRegion;

namespace kelf {

enum class NummernFehler {
    Keiner,
    NummerKleinerEins,  // a record number below 1
    NummerVergeben,     // another record has the number
    PunkteGleich,       // start and end point are the same
    AnfangFehlt,        // no point has the start number
    EndeFehlt,          // no point has the end number
    LinieInBereich,     // a region lists the line (bereich names the first)
    ZuVieleLinien,      // more than 100 lines for a region
    ZuWenigLinien,      // fewer than 3
    LinieFehlt,         // no line has the listed number (nummer)
    LinieZweiBereiche,  // the listed line already bounds two regions (nummer)
    LinieDoppelt,       // the line is listed twice (nummer)
    LetzterPunkt,       // the only point of the model
    AnfangVonLinie,     // the point starts a line (nummer: the line)
    EndeVonLinie,       // the point ends a line (nummer: the line)
    NichtVorhanden,     // no record has the number
};

struct NummernErgebnis {
    NummernFehler fehler = NummernFehler::Keiner;
    int nummer = 0;   // the record the reason names
    int bereich = 0;  // the region the reason names
    bool geaendert = false;

    explicit operator bool() const { return fehler == NummernFehler::Keiner; }
};

// A new point with the number at (x, y).
NummernErgebnis PunktMitNummer(CKelfData& model, int nummer, const CFormulaValue& x, const CFormulaValue& y);
// Moves point `nummer` to (x, y); the lines on it get their new measures.
NummernErgebnis PunktVerschieben(CKelfData& model, int nummer, const CFormulaValue& x,
                                 const CFormulaValue& y);
// Deletes a point that no line uses; the only point of the model stays.
NummernErgebnis PunktLoeschen(CKelfData& model, int nummer);

// The checks of a line from point `anfang` to point `ende` (numbers): the
// points must differ and exist.
NummernErgebnis PruefeLinienPunkte(const CKelfData& model, int anfang, int ende);
// A new line with the number from point `anfang` to point `ende`, bounding no
// region yet.
NummernErgebnis LinieMitNummer(CKelfData& model, int nummer, int anfang, int ende);
// Line `nummer` runs from `anfang` to `ende` from now on. Refused while a
// region lists it; unchanged points change nothing (geaendert false).
NummernErgebnis LinieNeuePunkte(CKelfData& model, int nummer, int anfang, int ende);
// Deletes a line that bounds no region: neither its region references nor
// any region's line list name it.
NummernErgebnis LinieLoeschen(CKelfData& model, int nummer);
// The first region in list order whose line list holds the line; 0 when none.
int BereichMitLinie(const CKelfData& model, int linie);

// A new region with the number, bounded by the lines in the order given; its
// other values come from `vorlage` (thickness, covers, materials, angles).
// Its lines learn that they bound it. It is not yet closed (flag 0).
NummernErgebnis RegionMitNummer(CKelfData& model, int nummer, const std::vector<int>& linien,
                                const CKelfRegion& vorlage);
// Region `alt` takes the number `neu`, and so do the region references of its
// lines, the plate lists of its area, self-weight and temperature loads and of
// its bedding value sets, and the records kept by plate number (basic
// reinforcement, robustness, the result graphics' plate filter, the mesh).
// Numbers below 1 are refused as for a new region.
NummernErgebnis RegionUmnummerieren(CKelfData& model, int alt, int neu);
// True when every two neighbouring lines of the region's list, and the last
// and the first, share an end point (the same point record).
bool RegionGeschlossen(const CKelfData& model, const CKelfRegion& region);
// The number of the first line the region lists that no line has; 0 when
// every listed line exists.
int FehlendeRegionsLinie(const CKelfData& model, const CKelfRegion& region);
// Removes a region that was just made and has no holes: its lines forget it.
void RegionEntfernen(CKelfData& model, int nummer);

}  // namespace kelf
