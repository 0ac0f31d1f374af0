#include "chapters/belastung/kelf_as_setzen_grid.h"

#include <cstdio>

#include "chapters/belastung/kelf_as_setzen.h"
#include "dialogs/diagnosen_zeigen.h"
#include "foundation/grid/grid_column_titles.h"
#include "platform/tramo/tramo.h"

namespace bel = kelf::belastung;

namespace {

std::string T(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfAsSetzenGrid", text);
}

std::string Flaeche(double wert) {
    char puffer[48];
    std::snprintf(puffer, sizeof puffer, "%.2f [cm²/m]", wert);
    return puffer;
}

}  // namespace

void CKelfAsSetzenGrid::InitGrid() {
    Init(3, kSpalten, 1, 0);
    const bool matten = flaeche.matten;
    const GridColumnTitle koepfe[kSpalten] = {{"", "Rtg.", matten ? 10 : 7},
                                              {"", matten ? "Typ" : "DSt [mm]", matten ? 10 : 15},
                                              {"", matten ? "Einbaurtg." : "Abstand [mm]", matten ? 10 : 15},
                                              {"", "as,vorh.", 15},
                                              {"", " ", 5},
                                              {"", flaeche.riss ? "as,riss" : "as,max.req.", 15}};
    SetColumnTitles(*this, koepfe, T);
    SetGroupTitle(0, m_seite);
    for (int row = 1; row <= 2; ++row) {
        const bel::BewehrungRichtung& r = flaeche.rtg[static_cast<std::size_t>(row - 1)];
        SetCellText(row, kRtg, row == 1 ? "u" : "v");
        SetCellReadOnly(row, kRtg, true);
        SetCellType(row, kWahl, GRIDCELL_DROPLIST);
        if (m_katalog != nullptr)
            SetCellComboOptions(row, kWahl, matten ? m_katalog->mattenNamen : m_katalog->stabNamen);
        SetCellComboIndex(row, kWahl, r.auswahl);
        if (matten) {
            SetCellType(row, kAbstand, GRIDCELL_DROPLIST);
            SetCellComboOptions(row, kAbstand, {T("längs"), T("quer")});
            SetCellComboIndex(row, kAbstand, r.abstand);
        } else {
            SetCellType(row, kAbstand, GRIDCELL_INT);
            SetCellInt(row, kAbstand, r.abstand);
        }
        for (const int c : {kVorh, kVergleich, kErf}) SetCellReadOnly(row, c, true);
        SetCellReadOnly(row, kWahl, matten && row == 2);
        SetCellReadOnly(row, kAbstand, matten && row == 2);
    }
    FitColumns();
    Pruefe();
}

bool CKelfAsSetzenGrid::Pruefe() {
    static const bel::BewehrungsKatalog leer;
    const bel::BewehrungsKatalog& k = m_katalog != nullptr ? *m_katalog : leer;
    const bool ok =
        bel::PruefeFlaeche(flaeche, k.stabAs, k.matten, norm, rissFlag, kelf::ZeigePositionsMeldung);
    if (!IsInitialised()) return ok;
    for (int row = 1; row <= 2; ++row) {
        const bel::BewehrungRichtung& r = flaeche.rtg[static_cast<std::size_t>(row - 1)];
        SetCellComboIndex(row, kWahl, r.auswahl);
        if (flaeche.matten)
            SetCellComboIndex(row, kAbstand, r.abstand);
        else
            SetCellInt(row, kAbstand, r.abstand);
        SetItemText(row, kVorh, Flaeche(r.vorhanden));
        SetItemText(row, kErf, Flaeche(r.erforderlich));
        SetItemText(row, kVergleich, r.reicht ? ">" : "<");
        SetCellColors(row, kVergleich, 0, r.reicht ? kGridWhite : kRot);
    }
    Redraw();
    return ok;
}

void CKelfAsSetzenGrid::OnCellEdited(int row, int col, int /*type*/) {
    if (row < 1 || row > 2) return;
    bel::BewehrungRichtung& r = flaeche.rtg[static_cast<std::size_t>(row - 1)];
    if (col == kWahl) {
        r.auswahl = GetCellComboIndex(row, kWahl);
    } else if (col == kAbstand) {
        if (flaeche.matten)
            r.abstand = GetCellComboIndex(row, kAbstand);
        else
            // below 1 mm: refused, kept
            bel::SetzeAbstand(flaeche, row - 1, GetCellInt(row, kAbstand), kelf::ZeigePositionsMeldung);
    } else {
        return;
    }
    if (m_dlg != nullptr)
        m_dlg->Pruefen();
    else
        Pruefe();
}
