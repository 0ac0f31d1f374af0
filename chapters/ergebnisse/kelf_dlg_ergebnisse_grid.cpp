/*
 * Lists the model's section lines one per row, with an input row at the end, and carries edits
 * straight into the model. Column 0 holds the line number, and 0 there marks the input row; the
 * handlers use it to tell changing a line from creating one. After a change the rows are refilled
 * from the model and the preview is redrawn through the page's environment. SchnittlinieAnsicht in
 * the model names the line on display, 0 for none, and the marks in the last column follow it.
 */
#include "chapters/ergebnisse/kelf_dlg_ergebnisse_grid.h"

#include <cmath>

#include "chapters/ergebnisse/kelf_dlg_ergebnisse.h"
#include "chapters/ergebnisse/rechteck_grid_spalten.h"
#include "chapters/ergebnisse/schnittlinien.h"
#include "evaluation/ausgabe_text.h"
#include "model/kelf_data.h"
#include "platform/ui/message_service.h"

namespace kelf::ergebnisse {

namespace {

std::string T(std::string_view text) {
    return ausgabe::Tr(text, "CKelfDlgErgebnisse");
}

// Position of the "zeigen" column in InitGrid; the two must change together.
constexpr int kZeigen = 6;

}  // namespace

CKelfDlgErgebnisseGrid::CKelfDlgErgebnisseGrid() {
    m_bGroupHeader = 1;
    m_bHighlightRow = 1;
}

void CKelfDlgErgebnisseGrid::InitGrid() {
    static constexpr GridSpalte kSpalten[] = {
        {"Nr", "Schnitt", 3}, {"grafisch", "Schnitt", 9}, {"X", "Start", 8}, {"Y", "Start", 8},
        {"X", "Ende", 8},     {"Y", "Ende", 8},           {" ", "zeigen", 7}};
    SetzeSpalten(*this, kSpalten, T);
    // Its last row is where a new section line is typed or drawn.
    SetEntryRow(true);
    anzahl_ = 0;
}

// Also clears the mark, so after a refill the caller has to set it again for the line on display.
void CKelfDlgErgebnisseGrid::InitRow(int row) {
    SetzeKoordinatenZeile(*this, row, T("eingeben"));
    SetCellType(row, kZeigen, GRIDCELL_CHECK);
    SetCellCheck(row, kZeigen, 0);
}

void CKelfDlgErgebnisseGrid::ExchangeModel(bool save) {
    // Saving only redraws, because the cell handlers have already written to the model.
    if (!save && model_ != nullptr) {
        anzahl_ = static_cast<int>(model_->Schnittlinien.GetCount());
        ChangeRowCount(1);
        // One header row, the lines and the input row: 3 lines make 5 rows, with the input row at
        // 4.
        ChangeRowCount(anzahl_ + 2);
        int row = 1;
        for (const CKelfSchnittlinie& s : model_->Schnittlinien) {
            InitRow(row);
            SetCellInt(row, 0, s.Nummer);
            SetCellDouble(row, 2, s.StartX);
            SetCellDouble(row, 3, s.StartY);
            SetCellDouble(row, 4, s.EndeX);
            SetCellDouble(row, 5, s.EndeY);
            ++row;
        }
        InitRow(row);
        SetCellInt(row, 0, 0);
        for (int c = 2; c <= 5; ++c) SetCellDouble(row, c, 0.0);
        Bearbeitbar(true);
        SetKontextmenue();
    }
    Redraw();
}

// Refilling clears marks and locks, so both are restored here from the model. A displayed number
// that is in no row leaves the grid unmarked and editable.
void CKelfDlgErgebnisseGrid::ZeigeModell() {
    if (model_ == nullptr || !IsWindow()) return;
    ExchangeModel(false);
    const int gezeigt = model_->SchnittlinieAnsicht;
    if (gezeigt <= 0) return;
    for (int row = 1; row <= anzahl_; ++row)
        if (GetCellInt(row, 0) == gezeigt) {
            SetCellCheck(row, kZeigen, 1);
            Bearbeitbar(false);
            Redraw();
        }
}

// Rebuilt at every refill, because the rows the command covers end at anzahl_, before the input
// row.
void CKelfDlgErgebnisseGrid::SetKontextmenue() {
    RemoveContextMenuItems();
    if (anzahl_ > 0) AddContextMenuItem(1, 0, anzahl_, 6, T("Schnitt löschen"), 1);
}

void CKelfDlgErgebnisseGrid::Bearbeitbar(bool ja) {
    // Stops before the last row, so the input row stays writable while a line is on display.
    for (int row = 1; row < GetRowCount() - 1; ++row)
        for (int c = 2; c <= 5; ++c) SetCellReadOnly(row, c, !ja);
}

void CKelfDlgErgebnisseGrid::Koordinaten(int row, double& x1, double& y1, double& x2, double& y2) {
    x1 = GetCellDouble(row, 2);
    y1 = GetCellDouble(row, 3);
    x2 = GetCellDouble(row, 4);
    y2 = GetCellDouble(row, 5);
}

void CKelfDlgErgebnisseGrid::OnCellSelecting(int row, int col) {
    CTypedGridCtrl::OnCellSelecting(row, col);
    // Mode 8 makes clicks in the preview read out results again, ending another input mode.
    if (kapitel_ != nullptr) kapitel_->Umgebung().SetEingabeModus(8);
}

void CKelfDlgErgebnisseGrid::OnCellButtonClicked(int /*row*/, int col) {
    if (col != 1 || model_ == nullptr || kapitel_ == nullptr) return;
    if (model_->SchnittlinieAnsicht == 0)
        kapitel_->Umgebung().BeginSchnittlinieEingabe();
    else
        ui::MessageBox(T("Bitte zuerst Schnittdarstellung ausschalten."));
}

void CKelfDlgErgebnisseGrid::OnCellEdited(int row, int col, int /*type*/) {
    if (model_ == nullptr || row < 1 || col < 2 || col > 5) return;
    const int nummer = GetCellInt(row, 0);
    // Typing in the input row stores nothing yet; its line is created when "zeigen" is ticked.
    if (nummer > 0) {
        double x1, y1, x2, y2;
        Koordinaten(row, x1, y1, x2, y2);
        // A refused line keeps its old coordinates: the refill restores the row.
        AddSchnittlinie(*model_, x1, y1, x2, y2, nummer);
        ExchangeModel(false);
        if (kapitel_ != nullptr) kapitel_->Umgebung().Neuzeichnen(*model_);
        // The refill rebuilt the rows, so the cursor is put back on the edited cell.
        GotoCell(row, col);
    }
}

void CKelfDlgErgebnisseGrid::OnCellCheckChanged(int row, int col) {
    if (model_ == nullptr || col != kZeigen || row < 1) return;
    const int an = GetCellCheck(row, kZeigen);
    int nummer = GetCellInt(row, 0);
    double x1, y1, x2, y2;
    Koordinaten(row, x1, y1, x2, y2);
    // From (0, 0) to (3, 4) the length is 5 and a line is added; an untouched row has length 0, so
    // its tick is taken back.
    if (nummer == 0) {
        // The input row: a line of some length becomes a new section line first.
        const SchnittErgebnis neu = std::hypot(x2 - x1, y2 - y1) > 0.001
                                        ? AddSchnittlinie(*model_, x1, y1, x2, y2, -1)
                                        : SchnittErgebnis{};
        if (!neu.ok) {
            SetCellCheck(row, kZeigen, 0);
            return;
        }
        ExchangeModel(false);
        nummer = neu.nummer;
        // The refill cleared the tick. Setting it in the same row relies on the new line being
        // last in the list: with 3 lines before, it takes row 4 and the input row moves to 5.
        SetCellCheck(row, kZeigen, an);
    }
    IErgebnisUmgebung& u = kapitel_ != nullptr ? kapitel_->Umgebung() : StandardErgebnisUmgebung();
    const int gezeigt = model_->SchnittlinieAnsicht;
    if (!an) {
        if (gezeigt > 0) {
            Bearbeitbar(true);
            u.ToolTips(true, 500);
            model_->SchnittlinieAnsicht = 0;
            u.Neuzeichnen(*model_);
        }
        return;
    }
    if (gezeigt == 0) {
        Bearbeitbar(false);
    } else {
        // One line is displayed at a time, so the previous line loses its tick.
        for (int r = 1; r < GetRowCount(); ++r)
            if (GetCellInt(r, 0) == gezeigt) SetCellCheck(r, kZeigen, 0);
    }
    u.ToolTips(false, 500);
    // Set before the redraw, which gets its data from the model alone.
    model_->SchnittlinieAnsicht = nummer;
    u.Neuzeichnen(*model_);
}

void CKelfDlgErgebnisseGrid::OnContextMenuCommand(int row, int /*col*/, int id) {
    // The header and the input row have no section line to delete.
    if (model_ == nullptr || id != 1 || row < 1 || row > anzahl_) return;
    LoescheSchnittlinie(*model_, GetCellInt(row, 0));
    ExchangeModel(false);
    if (kapitel_ != nullptr) kapitel_->Umgebung().Neuzeichnen(*model_);
}

}  // namespace kelf::ergebnisse
