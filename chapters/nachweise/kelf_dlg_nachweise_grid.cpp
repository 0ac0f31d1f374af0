#include "chapters/nachweise/kelf_dlg_nachweise_grid.h"

#include <cmath>
#include <string>

#include "chapters/ergebnisse/rechteck_grid_spalten.h"
#include "chapters/nachweise/kelf_dlg_nachweise.h"
#include "chapters/nachweise/verlegebereich.h"
#include "evaluation/ausgabe_text.h"
#include "model/kelf_data.h"

namespace kelf::nachweise {

namespace {

std::string T(std::string_view text) {
    return ausgabe::Tr(text, "CKelfDlgNachweise");
}

constexpr int kZeigen = 6;
constexpr int kOk = 7;

}  // namespace

CKelfDlgNachweiseGrid::CKelfDlgNachweiseGrid() {
    m_bGroupHeader = 1;
    m_bHighlightRow = 1;
}

void CKelfDlgNachweiseGrid::InitGrid() {
    static constexpr ergebnisse::GridSpalte kSpalten[] = {
        {"Nr", "Bereich", 3},     {"grafisch", "Bereich", 9}, {"X", "Einfügepunkt", 8},
        {"Y", "Einfügepunkt", 8}, {"Breite", "Dimension", 8}, {"Höhe", "Dimension", 8},
        {" ", "zeigen", 7},       {"OK", "Nachweis", 7}};
    ergebnisse::SetzeSpalten(*this, kSpalten, T);
    SetEntryRow(true);
    anzahl_ = 0;
}

void CKelfDlgNachweiseGrid::InitRow(int row) {
    ergebnisse::SetzeKoordinatenZeile(*this, row, T("eingeben"));
    SetCellType(row, kZeigen, GRIDCELL_CHECK);
    SetCellType(row, kOk, GRIDCELL_CHECK);
    SetCellReadOnly(row, kOk, true);
}

void CKelfDlgNachweiseGrid::ExchangeModel(bool save) {
    if (!save && model_ != nullptr) {
        anzahl_ = static_cast<int>(model_->Verlegebereiche.GetCount());
        ChangeRowCount(1);
        ChangeRowCount(anzahl_ + 2);
        int row = 1;
        for (const CKelfVerlegebereich& b : model_->Verlegebereiche) {
            InitRow(row);
            SetCellInt(row, 0, b.Nummer);
            SetCellButtonText(row, 1, HatVorgabe(b) ? T("ändern") : T("eingeben"));
            SetCellDouble(row, 2, b.StartX);
            SetCellDouble(row, 3, b.StartY);
            SetCellDouble(row, 4, b.DeltaX);
            SetCellDouble(row, 5, b.DeltaY);
            SetCellCheck(row, kZeigen, b.Draw != 0);
            SetCellCheck(row, kOk, b.Fertig != 0 && b.Gerechnet != 0);
            ++row;
        }
        InitRow(row);
        for (int c = 2; c <= 5; ++c) SetCellText(row, c, "");
        RemoveContextMenuItems();
        if (anzahl_ > 0) AddContextMenuItem(1, 0, anzahl_, 6, T("Bereich löschen"), 1);
    }
    Redraw();
}

CKelfVerlegebereich* CKelfDlgNachweiseGrid::Bereich(int row) {
    if (model_ == nullptr || row < 1 || row > anzahl_) return nullptr;
    const int nummer = GetCellInt(row, 0);
    return model_->Verlegebereiche.Find([&](const CKelfVerlegebereich& b) { return b.Nummer == nummer; });
}

void CKelfDlgNachweiseGrid::AnsichtZurueck() {
    if (kapitel_ != nullptr) kapitel_->AnsichtZurueck();
}

void CKelfDlgNachweiseGrid::OnCellSelecting(int row, int col) {
    CTypedGridCtrl::OnCellSelecting(row, col);
    if (kapitel_ != nullptr) kapitel_->Umgebung().SetEingabeModus(8);
}

void CKelfDlgNachweiseGrid::OnCellButtonClicked(int row, int col) {
    if (model_ == nullptr || kapitel_ == nullptr || col != 1) return;
    AnsichtZurueck();
    if (CKelfVerlegebereich* b = Bereich(row)) {
        CKelfVerlegebereich kopie = *b;
        if (kapitel_->Umgebung().AsSetzen(*model_, kopie)) {
            *b = kopie;
            // New bars are not checked: "OK" comes from the crack check alone.
            b->Fertig = 0;
            b->Gerechnet = 0;
            ExchangeModel(false);
            kapitel_->RissStand();
        }
    } else {
        kapitel_->Umgebung().BeginVerlegebereichEingabe();
    }
}

void CKelfDlgNachweiseGrid::OnCellCheckChanged(int row, int col) {
    if (model_ == nullptr || col != kZeigen) return;
    AnsichtZurueck();
    CKelfVerlegebereich* b = Bereich(row);
    if (b == nullptr) {
        SetCellCheck(row, kZeigen, 0);
        return;
    }
    b->Draw = GetCellCheck(row, kZeigen);
    if (kapitel_ != nullptr) kapitel_->Umgebung().Neuzeichnen(*model_);
}

void CKelfDlgNachweiseGrid::OnCellEdited(int row, int col, int /*type*/) {
    if (model_ == nullptr || row < 1 || col < 2 || col > 5) return;
    AnsichtZurueck();
    const double x = GetCellDouble(row, 2), y = GetCellDouble(row, 3);
    const double breite = GetCellDouble(row, 4), hoehe = GetCellDouble(row, 5);
    // A corner at 0 is a corner like any other (an area at the origin); only the extents must not be 0.
    // The input row, empty when filled, waits until each of its four cells holds a number.
    bool vollstaendig = std::fabs(breite) > 1e-6 && std::fabs(hoehe) > 1e-6;
    if (Bereich(row) == nullptr)
        for (int c = 2; c <= 5; ++c)
            vollstaendig = vollstaendig && GetItemText(row, c).find_first_not_of(" \t") != std::string::npos;
    if (vollstaendig) {
        const int wkid = kapitel_ != nullptr ? kapitel_->Rissklasse : 0;
        INachweisUmgebung& u = kapitel_ != nullptr ? kapitel_->Umgebung() : StandardNachweisUmgebung();
        const auto dialog = [&](CKelfVerlegebereich& neu) { return u.AsSetzen(*model_, neu); };
        if (CKelfVerlegebereich* b = Bereich(row)) {
            // The area is made again with its number in its place; a refused rectangle keeps the old one.
            AddVerlegebereich(*model_, x, y, x + breite, y + hoehe, b->Nummer, b->wkid, dialog);
        } else {
            AddVerlegebereich(*model_, x, y, x + breite, y + hoehe, -1, wkid, dialog);
        }
        if (kapitel_ != nullptr) {
            kapitel_->Umgebung().Neuzeichnen(*model_);
            kapitel_->RissStand();
        }
    } else if (Bereich(row) == nullptr) {
        return;  // the input row is being filled in
    }
    ExchangeModel(false);
}

void CKelfDlgNachweiseGrid::OnContextMenuCommand(int row, int /*col*/, int id) {
    if (model_ == nullptr || id != 1) return;
    if (const CKelfVerlegebereich* b = Bereich(row)) LoescheVerlegebereich(*model_, b->Nummer);
    ExchangeModel(false);
    if (kapitel_ != nullptr) kapitel_->Umgebung().Neuzeichnen(*model_);
}

}  // namespace kelf::nachweise
