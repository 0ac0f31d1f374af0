#pragma once
// CLKKollektivGrid: the combinations of the last generation of a settings
// object, one row each and an empty row at the end: 1 number, 2 type text
// ("Nachweis"), 3 the rule with the load cases named ("Bildungsvorschrift").
//
// Only when the settings' rules are edited by hand (userRules) can rows be
// edited, deleted and copied; otherwise the grid is read-only and storing
// changes nothing. A row is a combination only with a type text; a row with
// a rule alone stays in the grid until its type is given. A rule that was not
// edited keeps the generator's formula it came with, so that only a changed
// rule replaces the formula.

#include <string>
#include <vector>

#include "common/loadcomb/lk_records.h"
#include "foundation/grid/typed_grid_ctrl.h"

class CLKData;

class CLKKollektivGrid : public CTypedGridCtrl {
public:
    enum Spalte { kNummer = 1, kArt = 2, kRegel = 3, kSpalten = 4 };
    enum Befehl { kLoeschen = 1, kKopieren = 2 };

    const char* GetRuntimeClassName() const override { return "CLKKollektivGrid"; }

    void SetLKData(CLKData* lk) { lkData = lk; }

    void InitGrid() override;
    void InitRow(int row) override;
    void OnCellEdited(int row, int col, int type) override;
    void OnContextMenuCommand(int row, int col, int id) override;

    // store: grid to settings; otherwise settings to grid.
    void ExchangeData(bool store);

private:
    bool Bearbeitbar() const;

    CLKData* lkData = nullptr;
    // Per data row: the combination it was filled from, and where the last
    // store put it in the settings (-1: not written).
    std::vector<LKKombination> zeilen;
    std::vector<int> zeilenIndex;
};
