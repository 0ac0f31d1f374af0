#pragma once
// The database import ("Datenbank Import"): the material database and the
// steel-profile catalogue as one tree; for the chosen entry the grid lists
// its values and the user ticks those to insert. On OK the rows of the last
// chosen entry go back to the editor, which inserts the ticked ones as a
// table of formula lines (DatabaseTableCells).
//
// The dialog remembers in the calculation document which entry was chosen
// last (lastPath, lastObj: the display path of its group and its name) and,
// per group (the code of a material, the series of a profile), which values
// were ticked: a mask of the first 32 rows in pathChecks. The ticks of a group
// are stored whenever another entry is chosen and on OK, so Cancel keeps the
// masks of earlier changes.
//
// Profile values are those of the catalogue for steel S235 (its plastic
// resistances depend on the grade); lengths in mm show one decimal, the other
// values two.

#include <string>
#include <vector>

#include "dialogs/editor/mat_grid.h"
#include "dialogs/editor/mat_import_row.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tree_ctrl.h"

class SubData;

class MatDlg : public ui::Dialog {
public:
    static constexpr int IDD = 11512;
    static constexpr int IDC_TREE = 11561;
    static constexpr int IDC_GRID = 11562;
    static constexpr const char* kProfileGrade = "S235";

    explicit MatDlg(SubData* document, ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "MatDlg"; }

    bool OnInitDialog() override;
    void OnOK() override;

    ui::TreeCtrl& Tree() const;
    MatGrid& Grid() { return grid_; }
    // The rows and table title of the chosen entry (after OK: with the ticks).
    const std::vector<MatImportRow>& Rows() const { return rows_; }
    const std::string& Title() const { return title_; }
    // The untranslated key of a tree item; empty for an inner item.
    std::string KeyOf(ui::HTREEITEM item) const;

    static void RegisterTemplate();

private:
    void FillTree();
    void OnSelChanged();
    void LoadRows(ui::HTREEITEM item);
    void LoadMaterial(const std::string& key);
    void LoadProfile(const std::string& key);
    void StoreData();
    unsigned StoredMask() const;

    SubData* document_;
    MatGrid grid_;
    std::string title_;
    std::vector<MatImportRow> rows_;
    std::vector<std::string> keys_;  // item data k > 0 names keys_[k - 1]
    ui::HTREEITEM selected_ = 0;
};

// The cells (row by row, five per row) of the table that inserts the ticked
// rows: none for no tick; one row "title - name" for one; else a bold title
// row and one row per tick. Each value row reads
// name | variable in the formula colour (colour 2 of the table) | "=" | value |
// [unit], so that it assigns the value to the variable. `tableRows` gets the
// number of rows.
std::vector<std::string> DatabaseTableCells(const std::string& title, const std::vector<MatImportRow>& rows,
                                            int& tableRows);
// Column widths of that table in twips.
const std::vector<int>& DatabaseTableWidths();
