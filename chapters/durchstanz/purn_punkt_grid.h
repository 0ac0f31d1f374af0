#pragma once
// CPurnPunktGrid: the base of the two grids that show the current punching
// point of the chapter (geometry, column head). Both have a label and a value
// column under a group title, hide themselves while no point is current and
// exchange the point through Fill (record into grid) and Save (grid into
// record).

#include <string>

#include "foundation/grid/typed_grid_ctrl.h"
#include "punching/purn_bereich.h"

class CKelfData;
class CPurnDaten;

namespace kelf::durchstanz {

// The range of a size typed for a punching point. A column of 0 or −24 cm has no perimeter, and one
// of 1000 m is a typing error that the check would pass as "keine Schubbewehrung nötig". The check
// refuses a stored point by the same ranges.
using PurnBereich = purn::PurnBereich;

// The message for `wert` of the field named `feld` outside `b` ("Stützenbreite: 0 cm liegt nicht im
// Bereich über 0 bis 1000 cm. Der bisherige Wert bleibt erhalten."); empty when it fits.
std::string PurnBereichsFehler(const std::string& feld, double wert, const PurnBereich& b);

class CKelfDlgPurn;

class CPurnPunktGrid : public CTypedGridCtrl {
public:
    explicit CPurnPunktGrid(CKelfDlgPurn& kapitel) : kapitel_(kapitel) { m_bGroupHeader = 1; }
    void SetModel(CKelfData* model) { model_ = model; }
    // true: the grid into the current record; false: lay the grid out from it.
    bool TransferPunkt(bool save);

protected:
    // No rows yet; the label and value columns with their weights.
    void InitZweiSpalten(const std::string& gruppe, int gewichtText, int gewichtWert);
    virtual void Fill(CPurnDaten& f) = 0;
    virtual void Save(CPurnDaten& f) = 0;
    // The group title while point `f` is shown.
    virtual void Kopfzeile(const CPurnDaten& /*f*/) {}
    // A typed value of the formula cell (row, col) that gives no number, or a number outside
    // `bereich`, is said and the grid laid out again from the record, so that the previous value
    // stays: true then. `feld` names the field in the message.
    bool WertAbgelehnt(int row, int col, const std::string& feld, const PurnBereich& bereich);

    CKelfDlgPurn& kapitel_;
    CKelfData* model_ = nullptr;
};

}  // namespace kelf::durchstanz
