#include "chapters/ergebnisse/ergebnis_eingabe.h"

#include "chapters/ergebnisse/schnittlinien.h"
#include "graphics/eingabe/kelf_punkt_eingabe.h"
#include "model/kelf_data.h"

namespace kelf::ergebnisse {

using grafik::CKelfPunktEingabe;
using grafik::EingabeRegister;
using kelf::EbenenPunkt;

CKelfDlgErgebnisseEingabe::CKelfDlgErgebnisseEingabe(ui::Window* parent)
    : CKelfDlgErgebnisse(parent),
      m_schnitt(&EingabeRegister::schnittlinie,
                [this](CKelfData& m, EbenenPunkt a, EbenenPunkt b) { NeueSchnittlinie(m, a, b); }),
      m_balken(&EingabeRegister::balkenlinie,
               [this](CKelfData& m, int linie) {
                   if (&m == Model()) OpenBalkenBemessung(linie);
               }),
      m_punkt(&EingabeRegister::ergebnispunkt, [this](CKelfData& m, EbenenPunkt p) {
          if (&m == Model()) ShowWerteAtCursor(p.x, p.y);
      }) {
    SetUmgebung(this);
}

void CKelfDlgErgebnisseEingabe::NeueSchnittlinie(CKelfData& m, EbenenPunkt a, EbenenPunkt b) {
    if (&m != Model()) return;
    // A refusal shows its message and leaves the model and the grid as they were.
    const SchnittErgebnis neu = AddSchnittlinie(m, a.x, a.y, b.x, b.y, -1);
    if (!neu.ok) return;
    CalcErgebnisWerte(neu.nummer);
    Grid().ExchangeModel(false);
    Neuzeichnen(m);
}

void CKelfDlgErgebnisseEingabe::Neuzeichnen(CKelfData& model) {
    model.Redraw2D(0);
    model.Redraw3D(0);
}

void CKelfDlgErgebnisseEingabe::SetEingabeModus(int modus) {
    if (modus == grafik::kModusBalkenAuswahl)
        grafik::AufEingabeSeite([](CKelfPunktEingabe& e) { e.StarteBalkenAuswahl(); });
    else
        grafik::AufEingabeSeite([modus](CKelfPunktEingabe& e) { e.SetEingabeModus(modus); });
}

void CKelfDlgErgebnisseEingabe::BeginSchnittlinieEingabe() {
    grafik::AufEingabeSeite([](CKelfPunktEingabe& e) { e.BeginSchnittlinieEingabe(); });
}

}  // namespace kelf::ergebnisse
