#include "chapters/system/system_anbindung.h"

#include "chapters/system/kelf_linie_teilen.h"
#include "chapters/system/platten_parameter.h"
#include "model/kelf_data.h"

namespace kelf::system {

bool CSystemDialogAnbindung::LinieTeilenDialog(int linie, double x1, double y1, double x2, double y2,
                                               double& x, double& y) {
    CKelfLinieTeilen dlg;
    dlg.m_linie = linie;
    dlg.m_startX = x1;
    dlg.m_startY = y1;
    dlg.m_endeX = x2;
    dlg.m_endeY = y2;
    if (dlg.DoModal() != ui::IDOK) return false;
    x = dlg.m_ergebnisX;
    y = dlg.m_ergebnisY;
    return true;
}

void CSystemDialogAnbindung::PlattenParameterDialog(CKelfData& model, const CKelfRegion& platte) {
    // The caller hands a copy; the dialog must store into the plate itself.
    CKelfRegion* region = model.GetRegion(platte.RegionsNummer);
    if (region == nullptr || region->IstLoch()) return;
    CPlattenParameter dlg;
    dlg.SetData(&model);
    dlg.SetRegion(region);
    dlg.DoModal();
}

}  // namespace kelf::system
