#include "chapters/steuerwerte/steuerwerte_umgebung.h"

#include "common/einstellungen/dlg_allg.h"
#include "model/kelf_data.h"

namespace kelf::steuerwerte {

void IEinstellungsUmgebung::AllgemeineEinstellungen(CKelfData& model) {
    dlgAllg dlg;
    dlg.SetPosition(&model);
    dlg.DoModal();
}

IEinstellungsUmgebung& StandardUmgebung() {
    static IEinstellungsUmgebung umgebung;
    return umgebung;
}

}  // namespace kelf::steuerwerte
