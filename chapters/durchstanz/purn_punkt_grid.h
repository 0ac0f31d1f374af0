#pragma once
// CPurnPunktGrid: the base of the two grids that show the current punching
// point of the chapter (geometry, column head). Both have a label and a value
// column under a group title, hide themselves while no point is current and
// exchange the point through Fill (record into grid) and Save (grid into
// record).

#include <string>

#include "foundation/grid/typed_grid_ctrl.h"

class CKelfData;
class CPurnDaten;

namespace kelf::durchstanz {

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

    CKelfDlgPurn& kapitel_;
    CKelfData* model_ = nullptr;
};

}  // namespace kelf::durchstanz
