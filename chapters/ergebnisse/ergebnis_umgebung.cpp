#include "chapters/ergebnisse/ergebnis_umgebung.h"

#include "chapters/balken/kelf_dlg_balken_bemessung.h"

namespace kelf::ergebnisse {

void IErgebnisUmgebung::BalkenBemessung(CKelfData& model, int index) {
    balken::CKelfDlgBalkenBemessung dlg(&model, index);
    dlg.DoModal();
}

IErgebnisUmgebung& StandardErgebnisUmgebung() {
    static IErgebnisUmgebung umgebung;
    return umgebung;
}

}  // namespace kelf::ergebnisse
