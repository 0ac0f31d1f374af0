#include "chapters/nachweise/nachweis_eingabe.h"

#include "chapters/nachweise/verlegebereich.h"
#include "graphics/eingabe/kelf_punkt_eingabe.h"
#include "model/kelf_data.h"

namespace kelf::nachweise {

using grafik::CKelfPunktEingabe;
using kelf::EbenenPunkt;

CKelfDlgNachweiseEingabe::CKelfDlgNachweiseEingabe(ui::Window* parent)
    : CKelfDlgNachweise(parent),
      m_bereich(&grafik::EingabeRegister::verlegebereich,
                [this](CKelfData& m, EbenenPunkt a, EbenenPunkt b) { NeuerBereich(m, a, b); }) {
    SetUmgebung(this);
}

void CKelfDlgNachweiseEingabe::SetData(CKelfData* model) {
    m_model = model;
    CKelfDlgNachweise::SetData(model);
}

void CKelfDlgNachweiseEingabe::NeuerBereich(CKelfData& m, EbenenPunkt a, EbenenPunkt b) {
    if (&m != m_model) return;
    AnsichtZurueck();
    // A refused rectangle or a cancelled dialog shows its message and stores nothing.
    const auto dialog = [&](CKelfVerlegebereich& neu) { return AsSetzen(m, neu); };
    if (!AddVerlegebereich(m, a.x, a.y, b.x, b.y, -1, Rissklasse, dialog).ok) return;
    Grid().ExchangeModel(false);
    Neuzeichnen(m);
}

void CKelfDlgNachweiseEingabe::Neuzeichnen(CKelfData& model) {
    model.Redraw2D(0);
    model.Redraw3D(0);
}

void CKelfDlgNachweiseEingabe::SetEingabeModus(int modus) {
    grafik::AufEingabeSeite([modus](CKelfPunktEingabe& e) { e.SetEingabeModus(modus); });
}

void CKelfDlgNachweiseEingabe::BeginVerlegebereichEingabe() {
    grafik::AufEingabeSeite([](CKelfPunktEingabe& e) { e.BeginVerlegebereichEingabe(); });
}

}  // namespace kelf::nachweise
