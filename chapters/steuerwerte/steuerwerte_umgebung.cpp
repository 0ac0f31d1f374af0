#include "chapters/steuerwerte/steuerwerte_umgebung.h"

#include "chapters/steuerwerte/bild_ansicht_dlg.h"
#include "dialogs/dlg_allg.h"
#include "graphics/modell_grenzen.h"
#include "model/kelf_data.h"

namespace kelf::steuerwerte {

void IEinstellungsUmgebung::AllgemeineEinstellungen(CKelfData& model) {
    dlgAllg dlg;
    dlg.SetPosition(&model);
    dlg.DoModal();
}

bool IEinstellungsUmgebung::BildAnsicht2D(CKelfData& /*model*/, int& breite, int& hoehe,
                                          std::array<double, 4>& zoom) {
    CBildAnsicht2DDlg dlg(breite, hoehe, zoom);
    if (dlg.DoModal() != ui::IDOK) return false;
    breite = dlg.breite, hoehe = dlg.hoehe, zoom = dlg.zoom;
    return true;
}

bool IEinstellungsUmgebung::BildAnsicht3D(CKelfData& /*model*/, int& breite, int& hoehe,
                                          std::array<std::uint8_t, 60>& ansicht) {
    CBildAnsicht3DDlg dlg(breite, hoehe, ansicht);
    if (dlg.DoModal() != ui::IDOK) return false;
    breite = dlg.breite, hoehe = dlg.hoehe, ansicht = dlg.ansicht;
    return true;
}

bool IEinstellungsUmgebung::Ausdehnung(const CKelfData& model, std::array<double, 4>& box) {
    const grafik::ModellGrenzen g = grafik::CalcExtents(model, true);
    if (g.leer) return false;
    box = {g.XMin, g.YMin, g.XMax, g.YMax};
    return true;
}

IEinstellungsUmgebung& StandardUmgebung() {
    static IEinstellungsUmgebung umgebung;
    return umgebung;
}

}  // namespace kelf::steuerwerte
