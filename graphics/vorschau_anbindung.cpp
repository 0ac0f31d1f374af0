#include "graphics/vorschau_anbindung.h"

#include "graphics/modell3d.h"
#include "graphics/modell_grenzen.h"
#include "graphics/system2d.h"
#include "model/kelf_data.h"
#include "platform/vistra/graph2d.h"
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
    s.ErgebnisseErwartet = m.ErgebnisKapitel;
    return s;
}

void VorschauAnbindung::DrawGraph2D(CKelfData& model) {
    if (vorZeichnen2D) vorZeichnen2D();
    Ergebnis2DKontext k;
    k.legende = legende;
    k.SchriftFaktor = ansicht.SchriftFaktor;
    // The loads chapter chooses the load case the drawings show.
    ansicht.DargestellterLastfall = model.LastfallAnzeige;
    m_letzte = DrawModell2D(model, ansicht, SichtAusModell(model, NetzAnsicht), m_2d, k);
    // The window as the pictures take it, with every label: the points' window cut the labels at the
    // border of the drawing (the display settings' zoom window is the report pictures' alone).
    BildFenster(model, m_2d, false);
    // Without the extent of two points there is nothing to fit but the axes' symbol (two metres): a new
    // position opens on a field of 10 × 10 m from the origin, with the margin a slab of that size gets,
    // so that its first slab is drawn at a scale of slabs.
    if (const ModellGrenzen g = CalcExtents(model, false); g.leer || g.ModellDiagonale <= 0.0) {
        constexpr double kFeld = 10.0, kRand = 0.1 * 1.4142135623730951 * kFeld;
        m_2d.SetViewWindow(-kRand, -kRand, kFeld + kRand, kFeld + kRand);
    }
    if (nachZeichnen2D) nachZeichnen2D();
}

void VorschauAnbindung::DrawGraph3D(CKelfData& model) {
    // The 3D page shows the loads of the case the loads chapter chose, as the 2D page does, even when
    // the 2D page has not been drawn since.
    ansicht.DargestellterLastfall = model.LastfallAnzeige;
    DrawModell3D(model, ansicht, SichtAusModell(model, false), m_3d, legende3D);
    // The note on unnamed support bands is the plan's, said once where the engineer draws; over the 3D
    // page it stood for the whole session, read as a title of whatever the page showed.
    m_3d.SetTitle(kLagerHinweisZeile, {});
}

}  // namespace kelf::grafik
