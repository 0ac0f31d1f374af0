#include "chapters/durchstanz/purn_eingabe.h"

#include "graphics/eingabe/eingabe_register.h"
#include "graphics/eingabe/kelf_punkt_eingabe.h"

namespace kelf::durchstanz {

CKelfDlgPurnEingabe::CKelfDlgPurnEingabe(ui::Window* parent) : CKelfDlgPurn(parent) {
    SetPunktEingabe(this);
}

void CKelfDlgPurnEingabe::PunktModusStarten(CKelfData& model, std::function<void(int)> gewaehlt) {
    if (&model != Model()) return;
    grafik::AufEingabeSeite(
        [&gewaehlt](grafik::CKelfPunktEingabe& e) { e.StarteDurchstanzpunkt(std::move(gewaehlt)); });
}

}  // namespace kelf::durchstanz
