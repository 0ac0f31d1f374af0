#pragma once
// The grid of the variable-definition page: one grid row per row of the
// position's variable definitions (kind in column 0, then the row's fields by
// kind), a header row whose titles follow the selected row's kind, and a last
// empty line where choosing a kind adds a row.
//
// Every edit that changes a stored field (texts, names, formulas by their
// number or their text, units, sizes, the kind) stores the whole grid into the
// list and refreshes the position's variables; an unchanged cell does
// nothing. Variable names are checked at entry: a name that is not valid or
// that another row defines is refused and the old name shown again. A formula
// that does not evaluate against the rows above it is refused with its reason
// and kept as typed, in the cell (on a red background) and in the row, never a
// number in its place: the dialog's OK and `kelf calc` name the row until the
// engineer mends it. Typing into the new-row line before a kind is chosen
// makes it a variable, as it is laid out.
//
// Context menu on the data rows: delete, copy, move up/down/to the top/to the
// end, the text format bits, the text height and the decimals shown.

#include <optional>
#include <string>
#include <vector>

#include "foundation/grid/typed_grid_ctrl.h"

class CBaseData;
class CVarDefEntry;

class VarDefGrid : public CTypedGridCtrl {
public:
    enum Befehl {
        kLoeschen = 1,
        kKopieren = 2,
        kHoch = 3,
        kRunter = 4,
        kAnfang = 5,
        kEnde = 6,
        kFormatErst = 7,  // 7..12: format bits 1, 2, 4, 8, 16, 32
        kSchriftStandard = 13,
        kStellenErst = 50,
    };

    void SetData(CBaseData* position) { position_ = position; }
    CBaseData* Position() const { return position_; }

    void InitGrid() override;
    void InitRow(int row) override;
    void OnCellSelecting(int row, int col) override;
    void OnCellEdited(int row, int col, int type) override;
    void OnCellComboClosed(int row, int col, int index) override;
    void OnCellButtonClicked(int row, int col) override;
    void OnContextMenuCommand(int row, int col, int id) override;
    // A formula of a variable or calculation row is refused when it does not evaluate against the rows
    // above it, with the text and the reason (a name defined only further down says so).
    bool ValidateEdit(int row, int col, const std::string& text) override;
    // After a refused formula: the text as typed into the cell and the row.
    void OnEndEditCell(int row, int col, const std::string& text) override;

    void ExchangeData(bool save);
    void RefreshValues();
    void SetTitlesForKind(int kind);

    // Number of list rows shown (grid rows between header and new-row line).
    int ListRows() const { return GetRowCount() - 2; }
    // The kind chosen in column 0 of a grid row (-1: none).
    int KindOf(int row);
    // The kind a row's input is judged by: the one chosen, or a variable on the new-row line, which is
    // laid out as one.
    int KindForInput(int row);

    static const std::vector<std::string>& KindNames();
    static const std::vector<std::string>& Units();

private:
    // Appends an empty new-row line.
    void NeueZeile();
    void SetupRow(int row, int kind);
    void ShowRow(int row, const CVarDefEntry& e);
    void StoreRow(int row, CVarDefEntry& e);
    void ShowValues();
    void SetContextMenu();
    bool Changed(int row, int col, const CVarDefEntry& e);
    bool NameAccepted(int row, int col, const CVarDefEntry& e);
    // The formula of a variable or calculation row in column 3: its number, or its text on a red
    // background when it does not evaluate.
    void ShowFormula(int row, const CFormulaValue& value);
    void PictureButton(int row);
    void SketchButton(int row);
    void TakeOverButton();

    CBaseData* position_ = nullptr;
    // The formula text ValidateEdit refused in the edit that is ending.
    std::optional<std::string> refused_;
};
