#include "chapters/auflager/kelf_dlg_balken_grid.h"

#include <algorithm>

#include "chapters/auflager/balken_querdef.h"
#include "chapters/auflager/balken_werte.h"
#include "chapters/auswahlliste/kelf_auflager_liste.h"
#include "chapters/auswahlliste/objekt_liste.h"
#include "dialogs/rueckfrage_zeigen.h"
#include "foundation/grid/grid_column_titles.h"
#include "model/editing/auflager_bearbeitung.h"
#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/message_service.h"

namespace kelf::auflager {
namespace {

std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgBalkenGrid", text);
}

CKelfBalken* Finde(CKelfData& model, int nummer) {
    return model.Balken.Find([&](const CKelfBalken& b) { return b.Nummer == nummer; });
}

}  // namespace

void CKelfDlgBalkenGrid::InitGrid() {
    Init(2, kSpalten, 1, 0);
    SetEntryRow(true);
    constexpr std::string_view kGruppe = "Balkendefinition";
    static constexpr GridColumnTitle kTitel[kSpalten] = {
        {kGruppe, "Nr.", 5}, {kGruppe, "Querschnitt", 10}, {kGruppe, "Liste", 10}, {kGruppe, "Auswahl", 10}};
    SetColumnTitles(*this, kTitel, Tr);
    FitColumns();
}

void CKelfDlgBalkenGrid::InitRow(int row) {
    SetCellType(row, kNr, GRIDCELL_INT);
    SetCellInt(row, kNr, hoechste_ + 1);
    SetCellReadOnly(row, kNr, true);
    SetCellType(row, kQuerschnitt, GRIDCELL_BUTTON);
    SetCellButtonText(row, kQuerschnitt, Tr("definieren"));
    SetCellType(row, kListe, GRIDCELL_TEXT);
    SetCellText(row, kListe, "");
    SetCellType(row, kAuswahl, GRIDCELL_BUTTON);
    SetCellButtonText(row, kAuswahl, Tr("Auswahl"));
}

void CKelfDlgBalkenGrid::ExchangeModel(bool speichern) {
    if (speichern || model_ == nullptr) {
        Redraw();
        return;
    }
    ChangeRowCount(1);
    ChangeRowCount(2);
    const int n = static_cast<int>(model_->Balken.GetCount());
    if (n == 0) hoechste_ = 0;
    for (const CKelfBalken& b : model_->Balken) hoechste_ = std::max(hoechste_, b.Nummer);
    ChangeRowCount(n + 2);
    int row = 1;
    for (const CKelfBalken& b : model_->Balken) {
        InitRow(row);
        SetCellInt(row, kNr, b.Nummer);
        SetCellButtonText(row, kQuerschnitt, b.bGeom != 0 ? Tr("ändern") : Tr("definieren"));
        SetCellText(row, kListe, b.Liste);
        ++row;
    }
    InitRow(n + 1);
    SetCellInt(n + 1, kNr, hoechste_ + 1);
    UpdateContextMenu();
    Redraw();
}

void CKelfDlgBalkenGrid::UpdateContextMenu() {
    RemoveContextMenuItems();
    const int n = model_ == nullptr ? 0 : static_cast<int>(model_->Balken.GetCount());
    if (n > 0) AddContextMenuItem(1, 0, n, kSpalten - 1, Tr("Balken löschen"), kBefehlLoeschen);
}

void CKelfDlgBalkenGrid::Neuzeichnen() {
    ExchangeModel(false);
    model_->Redraw2D(0);
    model_->Redraw3D(0);
}

void CKelfDlgBalkenGrid::OnCellEdited(int row, int col, int /*type*/) {
    if (model_ == nullptr || row < 1 || row >= GetRowCount() || col != kListe) return;
    const std::string text = GetCellText(row, kListe);
    if (text.find_first_not_of(' ') == std::string::npos) {
        GotoCell(row, col);
        return;
    }
    const int nummer = GetCellInt(row, kNr);
    std::string liste;
    if (Finde(*model_, nummer) == nullptr) {
        SetCellText(row, kListe, "");
        ui::MessageBox(Tr("Bitte zuerst die Balkengeometrie definieren!"));
    } else if (kelf::auswahl::UebernehmeGetippteListe(text, liste) &&
               kelf::Gezeigt(SetzeBalkenLinien(*model_, nummer, liste)).ok) {
        UpdateBalkenWerte(*model_, nummer);
    }
    Neuzeichnen();
    GotoCell(row, col);
}

void CKelfDlgBalkenGrid::OnCellButtonClicked(int row, int col) {
    if (model_ == nullptr || row < 1 || (col != kQuerschnitt && col != kAuswahl)) return;
    const int nummer = GetCellInt(row, kNr);
    const std::string liste = GetCellText(row, kListe);
    const bool gefunden = Finde(*model_, nummer) != nullptr;
    if (col == kQuerschnitt) {
        if (gefunden)
            EditBalken(nummer);
        else
            NewBalken(nummer, liste);
    } else if (!gefunden) {
        ui::MessageBox(Tr("Bitte zuerst die Balkengeometrie definieren!"));
    } else {
        kelf::auswahl::CKelfAuflagerListe dlg(this);
        dlg.SetData(model_);
        dlg.Art = kelf::auswahl::CKelfAuflagerListe::kLinien;
        dlg.Liste = liste;
        if (dlg.DoModal() == ui::IDOK && !dlg.Liste.empty() &&
            kelf::Gezeigt(SetzeBalkenLinien(*model_, nummer, dlg.Liste)).ok)
            UpdateBalkenWerte(*model_, nummer);
    }
    Neuzeichnen();
}

void CKelfDlgBalkenGrid::NewBalken(int nummer, const std::string& liste) {
    model_->Balken.AddTail(NeuerBalken(nummer, liste));
    hoechste_ = std::max(hoechste_, nummer);
    EditBalken(nummer);
}

void CKelfDlgBalkenGrid::EditBalken(int nummer) {
    CKelfBalken* b = Finde(*model_, nummer);
    if (b == nullptr) return;
    CBalkenQuerdef dlg(this);
    dlg.Balken() = *b;
    if (dlg.DoModal() != ui::IDOK) return;
    // The dialog may have shown messages; the record is looked up again.
    b = Finde(*model_, nummer);
    if (b == nullptr) return;
    *b = dlg.Balken();
    b->bGeom = 1;
    if (b->bFertig != 0) UpdateBalkenWerte(*model_, nummer);
}

void CKelfDlgBalkenGrid::OnCellKeyMove(int row, int /*col*/, int key) {
    // The kit has emptied an editable focus cell by now: the beam's own list counts.
    if (key != kTasteEntf || model_ == nullptr || row < 1 || row >= GetRowCount()) return;
    const CKelfBalken* b = Finde(*model_, GetCellInt(row, kNr));
    if (b != nullptr && !b->Liste.empty()) DeleteRow(row);
}

void CKelfDlgBalkenGrid::OnContextMenuCommand(int row, int /*col*/, int id) {
    if (id == kBefehlLoeschen && model_ != nullptr && row >= 1 &&
        row <= static_cast<int>(model_->Balken.GetCount()))
        DeleteRow(row);
}

void CKelfDlgBalkenGrid::DeleteRow(int row) {
    if (model_ == nullptr || row < 1 || !kelf::Gezeigt(LoescheBalken(*model_, GetCellInt(row, kNr))).ok)
        return;
    Neuzeichnen();
}

}  // namespace kelf::auflager
