#include "chapters/auflager/balken_werte.h"

#include "common/materials/mate_handler.h"
#include "design/material/bem_norm.h"
#include "model/kelf_data.h"
#include "model/kelf_norm_tabelle.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/message_service.h"

namespace kelf::auflager {
namespace {

std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgBalkenGrid", text);
}

}  // namespace

CKelfBalken NeuerBalken(int nummer, const std::string& liste) {
    CKelfBalken b;
    b.Nummer = nummer;
    b.Liste = liste;
    b.Breite = 20.0;
    b.Hoehe = 40.0;
    b.Co = 3.5;
    b.Cu = 3.5;
    b.Theta = 45.0;
    b.Teff = 3.3;
    b.IyFakt = 100.0;
    b.alfat = 1e-5;
    return b;
}

double Schubmodul(int norm, int& betonID) {
    const NormEintrag* n = NormVonModell(norm);
    if (n == nullptr || n->listenName.empty()) return 0.0;
    CMateHandler db;
    std::vector<std::string> namen;
    db.GetObjekte("Beton", "Normalbeton", n->listenName, namen);
    if (namen.empty()) return 0.0;
    if (betonID < 0 || betonID >= static_cast<int>(namen.size()))
        betonID = static_cast<int>(namen.size()) - 1;
    std::string name = namen[static_cast<std::size_t>(betonID)];
    return db.GetMaterial("Beton", "Normalbeton", design::NormAbrufName(n->bemNorm), name).GetZahl("G");
}

void UpdateBalkenWerte(CKelfData& model, int nummer) {
    CKelfBalken* b = model.Balken.Find([&](const CKelfBalken& x) { return x.Nummer == nummer; });
    if (b == nullptr) return;
    const double breite = b->Breite.GetValue() * 0.01, hoehe = b->Hoehe.GetValue() * 0.01;
    b->Iz = BalkenIz(breite, hoehe);
    b->It = BalkenIt(breite, hoehe);
    const BalkenPlattenWerte w = PlattenWerte(model, CKelfData::ParseListe(b->Liste));
    if (w.E > 0.1) {
        b->Emod = w.E;
        b->alfat = w.alfat;
        b->BetonID = w.betonID;
        b->StahlID = w.stahlID;
    } else {
        ui::MessageBox(Tr("Achtung kein E-Modul vorhanden.\nE-Modul wird auf 24900.0 gesetzt!"));
        b->Emod = kErsatzEmod;
        b->BetonID = kErsatzBetonID;
        b->StahlID = 0;
        b->alfat = 1e-5;
    }
    if (b->Hoehe.GetValue() < 1.5 * w.dicke)
        ui::MessageBox(Tr("Achtung! Balkenhöhe < 1.5*Plattendicke.\nBalkenhöhe bitte vergrößern."));
    int id = b->BetonID;
    b->Gmod = Schubmodul(model.Norm, id);
    b->BetonID = id;
}

}  // namespace kelf::auflager
