#pragma once
// CKelfDlgLastenGrid: the table of the loads chapter. One row per load of the
// slab model in list order (number, load case, text, kind, one or two values,
// the list of the points, lines or plates that carry it, and the button that
// opens the selection list), then one entry row for a new load.
//
// Every edit is written through to the model at once by the loads' editing
// rules (lasten_bearbeitung.h): a row without a list stays in the grid only;
// a refused value or list leaves the model as it was and the row is shown
// from the model again. Values carry the unit of their kind (kN, kN/m, kN/m²,
// kN/m³, °C) and may be expressions over the position's variables.
//
// The grid keeps the chapter's load-case filter, collective list and
// load-case/action grid in step through its chapter page; without a page it
// works on the model alone.

#include <string>

#include "foundation/grid/typed_grid_ctrl.h"

class CKelfData;
class CKelfDlgLasten;

class CKelfDlgLastenGrid : public CTypedGridCtrl {
public:
    enum Spalte : int { kNr = 0, kLF, kText, kArt, kPza, kPze, kListe, kAuswahl, kSpalten };
    // Context-menu commands.
    static constexpr int kMenuLoeschen = 1;
    static constexpr int kMenuUebernahme = 3;

    explicit CKelfDlgLastenGrid(CKelfDlgLasten* kapitel = nullptr);
    const char* GetRuntimeClassName() const override { return "CKelfDlgLastenGrid"; }

    void SetKapitel(CKelfDlgLasten* kapitel) { m_kapitel = kapitel; }
    void SetModel(CKelfData* model) { m_model = model; }
    CKelfData* Model() const { return m_model; }

    void InitGrid() override;
    void InitRow(int row) override;
    // false: refill from the model; true: the model holds every edit already, only redraw.
    void ExchangeModel(bool save);

    void OnCellEdited(int row, int col, int type) override;
    void OnCellButtonClicked(int row, int col) override;
    void OnCellSelecting(int row, int col) override;
    void OnCellKeyMove(int row, int col, int key) override;
    void OnContextMenuCommand(int row, int col, int id) override;
    // An emptied load case or load value is refused with the row and the column named: the cell would
    // read as 0 and the load be stored with a value nobody typed.
    bool ValidateEdit(int row, int col, const std::string& text) override;
    // Over the load-case column: the title of the action the load case belongs to.
    std::string GetCellTipText(int row, int col) override;

    // Stores the row with the list; false when nothing was stored.
    bool SaveRow(int row, const std::string& liste);
    void DeleteRow(int row);
    void UpdateContextMenu();

    // Rows of loads (the entry row follows them).
    int AnzahlLasten() const { return m_anzahl; }
    // The title of the action that load case `lastfall` is assigned to; empty when none.
    std::string LastfallTitel(int lastfall) const;

private:
    // Formats, read-only states and headers of a row of kind `typ` (CKelfLast kinds).
    void ZeigeArt(int row, int typ, bool frischeTemperatur);
    void Spaltenkoepfe(bool temperatur);
    // The value of a formula cell as the editing rules take it: an expression
    // as typed, a number in its shortest exact form.
    std::string WertText(int row, int col);
    // The model changed: the chapter's load-case lists follow, then the grid.
    void NachAenderung();
    // The load-case count changed: the chapter's load-case/action grid and the settings follow.
    void LastfaelleAbgleichen(bool zuordnungGeaendert);

    CKelfDlgLasten* m_kapitel = nullptr;
    CKelfData* m_model = nullptr;
    int m_hoechsteNummer = 0;
    int m_anzahl = 0;
};
