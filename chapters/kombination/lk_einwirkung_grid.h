#pragma once
// CLKEinwirkungGrid: the actions of a load-combination settings object, one row
// per action and an empty row at the end for a new one.
//
// Columns: 1 action number, 2 its load cases (read-only), 3 action group (the
// visible groups of the settings), 4 category of that group, 5 load-duration
// class, 6 "not split by fields", 7 alternative group, 8 factors (always
// hidden). Columns 2, 4, 5 and 7 show only when the settings ask for them; column 6 also whenever
// an action holds more than one load case (its load cases are then split field by field unless
// the flag is set).
//
// Every edit writes the whole grid into the settings at once. Each row keeps
// the record it was filled from, so fields the grid does not show (title,
// description, take-over fields) stay with their row; a row whose number is 0
// is not written. An action number must be a whole number of at least 0 (0
// turns into 1); anything else is refused as it is typed, with a message.

#include <string>
#include <vector>

#include "common/loadcomb/lk_records.h"
#include "foundation/grid/typed_grid_ctrl.h"

class CLKData;

class CLKEinwirkungGrid : public CTypedGridCtrl {
public:
    enum Spalte {
        kEinw = 1,
        kLastfaelle = 2,
        kGruppe = 3,
        kKategorie = 4,
        kKled = 5,
        kNichtAufteilen = 6,
        kAlternativ = 7,
        kBeiwerte = 8,
        kSpalten = 9,
    };
    enum Befehl { kEinwirkungLoeschen = 1 };

    const char* GetRuntimeClassName() const override { return "CLKEinwirkungGrid"; }

    // The settings edited; set before InitGrid.
    void SetLKData(CLKData* lk) { lkData = lk; }
    CLKData* GetLKData() const { return lkData; }

    void InitGrid() override;
    void InitRow(int row) override;
    void OnCellComboClosed(int row, int col, int index) override;
    void OnCellEdited(int row, int col, int type) override;
    void OnCellCheckChanged(int row, int col) override;
    void OnContextMenuCommand(int row, int col, int id) override;
    bool ValidateEdit(int row, int col, const std::string& text) override;

    // store: grid to settings; otherwise settings to grid.
    void ExchangeData(bool store);

private:
    void GroupChosen(int row, int index);
    void CategoryChosen(int row, int index);
    void SetzeSchreibschutz(int row, bool readonly, bool ohneKategorie);
    bool ZeileHatWert(int row, int col);
    bool SpalteNichtAufteilenSichtbar() const;
    // The list index of the settings' actions that row `row` was written to; -1 when none.
    int EinwirkungsIndex(int row) const;

    CLKData* lkData = nullptr;
    std::vector<std::string> groupNames;
    std::vector<std::string> categoryNames;
    std::vector<std::string> kledNames;
    std::vector<std::string> alternativeNames;
    bool filling = false;
    // Per data row (row - 1): the record the row stands for, and where the last
    // store put it in the settings (-1: not written).
    std::vector<LKEinwirkung> zeilen;
    std::vector<int> zeilenIndex;
};
