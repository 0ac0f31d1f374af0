#include "chapters/durchstanz/kelf_dlg_purn_sys_grid_kopf.h"

#include "chapters/durchstanz/kelf_dlg_purn.h"
#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"
#include "punching/purn_daten.h"

namespace kelf::durchstanz {
namespace {

std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgPurnSysGridKopf", text);
}

constexpr const char* kBeschriftung[] = {"Verstärkung", "gevoutet", "Höhe", "zusatz Breite", "zusatz Dicke"};

void Loeschen(CPurnDaten& f) {
    f.StuV = 0;
    f.Svout = 0;
    f.Hs = 0.0;
    f.Lsx = 0.0;
    f.Lsy = 0.0;
}

}  // namespace

void CKelfDlgPurnSysGridKopf::InitGrid() {
    InitZweiSpalten(Tr("Stützenkopfverstärkung"), 50, 50);
}

void CKelfDlgPurnSysGridKopf::Fill(CPurnDaten& f) {
    const bool rechteck = f.Fall == 0, kreis = f.Fall == 4;
    const int zeilen = kreis ? 4 : 5;
    ChangeRowCount(0);
    ChangeRowCount(zeilen);
    // Only interior columns can have a strengthened head.
    if (!rechteck && !kreis) Loeschen(f);
    CFormulaValue* laengen[] = {&f.Hs, &f.Lsx, &f.Lsy};
    for (int row = 0; row < zeilen; ++row) {
        SetCellText(row, 0, Tr(kBeschriftung[row]));
        SetCellReadOnly(row, 0, true);
        if (row < 2) {
            SetCellType(row, 1, GRIDCELL_CHECK);
            SetCellCheck(row, 1, row == 0 ? f.StuV : f.Svout);
        } else {
            SetCellType(row, 1, GRIDCELL_FORMULA);
            SetCellFormat(row, 1, "%lf", "%.2lf [cm]", 1.0);
            if (rechteck || kreis)
                SetCellFormula(row, 1, *laengen[row - 2]);
            else
                SetCellText(row, 1, "");
        }
        SetCellReadOnly(row, 1, !rechteck && !kreis);
    }
}

void CKelfDlgPurnSysGridKopf::Save(CPurnDaten& f) {
    if (f.Fall != 0 && f.Fall != 4) {
        Loeschen(f);
        return;
    }
    if (GetRowCount() < (f.Fall == 4 ? 4 : 5)) return;
    f.StuV = GetCellCheck(0, 1) != 0 ? 1 : 0;
    f.Svout = GetCellCheck(1, 1) != 0 ? 1 : 0;
    f.Hs = GetCellFormula(2, 1);
    f.Lsx = GetCellFormula(3, 1);
    if (f.Fall == 0) f.Lsy = GetCellFormula(4, 1);
}

PurnBereich CKelfDlgPurnSysGridKopf::Bereich(int row) {
    // A head of no height is none (untick "Verstärkung" for that); an added extent of 0 widens the
    // head on that side by nothing, which a head thickened only on one side has.
    return row == 2 ? purn::kKopfHoehe : PurnBereich{0.0, 1000.0, false, "cm"};
}

void CKelfDlgPurnSysGridKopf::OnCellEdited(int row, int col, int /*type*/) {
    if (col == 1 && row >= 2 && row < 5 && GetCellType(row, col) == GRIDCELL_FORMULA &&
        WertAbgelehnt(row, col, Tr(kBeschriftung[row]), Bereich(row)))
        return;
    TransferPunkt(true);
    if (CPurnDaten* f = kapitel_.AktuellerFall()) f->ResultText.clear();
}

void CKelfDlgPurnSysGridKopf::OnCellCheckChanged(int row, int col) {
    // The tick is taken as it comes, with or without a height: the engineer ticks the head and then types
    // its height, and a refusal in between would swallow that input. A head still without a height when
    // the point is checked is named by the check (chapter, `kelf punch`, report), never passed without it.
    OnCellEdited(row, col, GRIDCELL_CHECK);
    CPurnDaten* f = kapitel_.AktuellerFall();
    if (f == nullptr) return;
    if (row == 0 && col == 1 && GetCellCheck(0, 1) == 0) {
        Loeschen(*f);
        TransferPunkt(false);
    }
}

}  // namespace kelf::durchstanz
