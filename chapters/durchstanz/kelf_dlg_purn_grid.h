#pragma once
// CKelfDlgPurnGrid: the points grid of the punching chapter. One row per
// punching record (row i + 1 for record i) and an input row at the end. In a
// row the engineer chooses the model point, the column type and the measure,
// picks the point in the preview, opens the result text, or deletes the point
// through the context menu; the selected row decides the current record.
//
// Columns: 0 "Nr." (running number `ipos`, read-only), 1 "Punkt" (list of the
// model's points, "Punkt %d"), 2 "Auswahl" (button "grafisch"), 3 "X", 4 "Y"
// (m, read-only), 5 column type `Fall`, 6 measure `IbTyp`, 7 result text
// (button "anzeigen"). Numbers are handed out as the highest shown plus one
// and are not renumbered after a deletion.

#include <string>
#include <vector>

#include "foundation/grid/typed_grid_ctrl.h"

class CKelfData;

namespace kelf::durchstanz {

class CKelfDlgPurn;

class CKelfDlgPurnGrid : public CTypedGridCtrl {
public:
    enum : int {
        kSpalteNr = 0,
        kSpaltePunkt,
        kSpalteAuswahl,
        kSpalteX,
        kSpalteY,
        kSpalteFall,
        kSpalteTyp,
        kSpalteText
    };
    static constexpr int kBefehlLoeschen = 1;

    explicit CKelfDlgPurnGrid(CKelfDlgPurn& kapitel) : kapitel_(kapitel) { m_bGroupHeader = 1; }
    const char* GetRuntimeClassName() const override { return "CKelfDlgPurnGrid"; }
    void SetModel(CKelfData* model) { model_ = model; }

    void InitGrid() override;
    void InitRow(int row) override;
    // 0: refill from the model; 1: redraw only.
    void ExchangeModel(int flag);
    void OnCellEdited(int row, int col, int type) override;
    void OnCellButtonClicked(int row, int col) override;
    void OnCellSelecting(int row, int col) override;
    void OnContextMenuCommand(int row, int col, int id) override;
    void SetKontextmenue();
    // The point picked in the preview, for the current row.
    void SetPunkt(int punktNummer);

    // No row selected any more (the record stays current).
    void AuswahlAufheben() {
        letzteZeile_ = aktuelleZeile_ = -1;
        if (IsWindow()) HighlightRow(-1);
    }

    int HoechsteNr() const { return hoechsteNr_; }
    int AktuelleZeile() const { return aktuelleZeile_; }

    // The measures offered: the stud rails only where the code has them.
    std::vector<std::string> Massnahmen() const;

private:
    std::vector<std::string> PunktListe() const;
    // The widest entry each column may show, so that a point added or changed leaves the grid's columns,
    // and the chapter beside the plan, as wide as they were.
    void SetzeSpaltenMuster();
    void SetzeEingabezeile(int row);
    // Steps of a point entered in `row`: keep the state of the record being
    // left, find or add the record, take the point over, refresh. `gewaehlt`:
    // the point itself was chosen (in its cell or in the preview), so that a
    // record's own point chosen again has its openings searched anew.
    void PunktEingeben(int row, int punktNummer, bool fallNeu, bool gewaehlt);

    CKelfDlgPurn& kapitel_;
    CKelfData* model_ = nullptr;
    int hoechsteNr_ = 0;
    int letzteZeile_ = -1;
    int aktuelleZeile_ = -1;
};

}  // namespace kelf::durchstanz
