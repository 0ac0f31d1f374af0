#include "graphics/vorschau_anbindung.h"

#include "graphics/ergebnis3d.h"
#include "model/kelf_data.h"
#include "platform/vistra/graph3d.h"

namespace kelf::grafik {

ModellAnsicht2D SichtAusModell(const CKelfData& m, bool netzAnsicht) {
    ModellAnsicht2D s;
    s.NetzAnsicht = netzAnsicht;
    s.ergebnis.ErgebnisTyp = m.ErgebnisKomponente;
    s.ergebnis.ErgebnisFall = m.ErgebnisFall;
    s.ergebnis.ErgebnisTyp2 = m.ErgebnisTyp2;
    s.ergebnis.NachweisAnsicht = m.NachweisAnsicht;
    s.SchnittlinieAnsicht = m.SchnittlinieAnsicht;
    return s;
}

void VorschauAnbindung::DrawGraph2D(CKelfData& model) {
    Ergebnis2DKontext k;
    k.legende = legende;
    k.SchriftFaktor = ansicht.SchriftFaktor;
    m_letzte = DrawModell2D(model, ansicht, SichtAusModell(model, NetzAnsicht), m_2d, k);
}

void VorschauAnbindung::DrawGraph3D(CKelfData& model) {
    // The system and its loads in 3D are not drawn yet; the result surface is.
    const ModellAnsicht2D s = SichtAusModell(model, false);
    if (WaehleSicht2D(model, s) != Sicht2D::Ergebnis) return;
    DrawErgebnis3D(model, s.ergebnis, m_3d);
}

}  // namespace kelf::grafik
