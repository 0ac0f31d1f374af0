/*
 * Answers the chapter's requests by running the neighbouring chapters' dialogs modally, and keeps
 * the one environment that a page without its own uses.
 */
#include "chapters/ergebnisse/ergebnis_umgebung.h"

#include "chapters/auflager/kelf_balken_auswahl.h"
#include "chapters/balken/kelf_dlg_balken_bemessung.h"
#include "chapters/belastung/bewehrung_dialog_aufruf.h"

namespace kelf::ergebnisse {

bool IErgebnisUmgebung::Grundbewehrung(CKelfData& model) {
    return belastung::GrundbewehrungBearbeiten(model);
}

int IErgebnisUmgebung::BalkenAuswahl(CKelfData& model) {
    auflager::CKelfBalkenAuswahl dlg;
    dlg.SetData(&model);
    // OK passes on the dialog's own result, including −2 for graphic picking; closing it any other
    // way gives kKeineAuswahl.
    return dlg.DoModal() == ui::IDOK ? dlg.Ergebnis : auflager::CKelfBalkenAuswahl::kKeineAuswahl;
}

void IErgebnisUmgebung::BalkenBemessung(CKelfData& model, int index) {
    balken::CKelfDlgBalkenBemessung dlg(&model, index);
    dlg.DoModal();
}

IErgebnisUmgebung& StandardErgebnisUmgebung() {
    static IErgebnisUmgebung umgebung;
    return umgebung;
}

}  // namespace kelf::ergebnisse
