#include "graphics/modell3d.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "graphics/balken_zeichnung.h"
#include "graphics/beschriftung.h"
#include "graphics/ergebnis2d.h"
#include "graphics/ergebnis3d.h"
#include "graphics/farbskala.h"
#include "graphics/lager_namen.h"
#include "graphics/ohne_text3d.h"
#include "graphics/schnitt_diagramm.h"
#include "graphics/system3d.h"
#include "model/kelf_data.h"
#include "platform/vistra/graph2d.h"
#include "platform/vistra/graph3d.h"
#include "platform/vistra/scene3d.h"

namespace kelf::grafik {

namespace {

float F(double v) {
    return static_cast<float>(v);
}

void Verlegebereiche3D(const CKelfData& m, CVistra3D& g) {
    const CKelfDarstellung& d = m.Darstellung;
    g.SetColorAndFont(d.ColorSchriftPunkt, false, "Arial", d.SchriftGroessePunkt, 0.0f);
    for (const CKelfVerlegebereich& v : m.Verlegebereiche) {
        if (v.Draw == 0) continue;
        const double x0 = v.StartX, y0 = v.StartY, x1 = v.StartX + v.DeltaX, y1 = v.StartY + v.DeltaY;
        const std::array<std::array<double, 4>, 4> seiten{
            {{x0, y0, x1, y0}, {x1, y0, x1, y1}, {x1, y1, x0, y1}, {x0, y1, x0, y0}}};
        for (const auto& s : seiten) {
            const std::array<float, 6> p{F(s[0]), F(s[1]), 0.0f, F(s[2]), F(s[3]), 0.0f};
            g.DrawPolyline(p);
        }
        const std::array<float, 3> mitte{F((x0 + x1) / 2), F((y0 + y1) / 2), 0.0f};
        g.DrawLabel(mitte, Fuelle(Tx("VB %d"), {double(v.Nummer)}), false);
    }
}

}  // namespace

Modell3DBericht DrawModell3D(const CKelfData& m, const Ansicht2D& a, const ModellAnsicht2D& s, CVistra3D& g,
                             CVistra2D* legende, const WarnungsSenke& warnung) {
    const CKelfDarstellung& d = m.Darstellung;
    Modell3DBericht bericht;
    g.ShowAxes(true, true, true);
    g.SetBackgroundColor(0xFFFFFF);
    g.SetColorAndFont(0x7A7A7A, false, "Arial", d.SchriftGroessePunkt, 0.0f);
    const ErgebnisAnsicht& e = s.ergebnis;
    bericht.ergebnis = e.ErgebnisTyp >= 0 && e.ErgebnisFall >= 0 && m.HatErgebnisse();
    // The legend belongs to the picture drawn now: a view without a colour field leaves none standing.
    if (legende != nullptr) {
        legende->Clear();
        legende->Refresh();
    }
    // How an unnamed support wedge reads, under the titles, while the support names are shown; the
    // structure under a result carries no names, so no note.
    g.SetTitle(kLagerHinweisZeile,
               bericht.ergebnis || d.SchriftAuflager3d == 0 ? std::string{} : LagerNamenHinweis(m, true));
    // Only a section band says it; no other view keeps the note of one drawn before.
    g.SetTitle(kNichtBemessenZeile, {});
    if (bericht.ergebnis) {
        if (s.SchnittlinieAnsicht < 1) {
            const Ergebnis3DBericht r = DrawErgebnis3D(m, e, g);
            bericht.gezeichnet = r.gezeichnet;
            bericht.text = r.text;
            // The colour field's bar beside the page, or the two colours of the check views: the legend
            // `kelf draw --view 3d --legend` gives the same view.
            if (r.gezeichnet && d.DrawTyp == 0 && (e.NachweisAnsicht == 0 || e.NachweisAnsicht == 1))
                DrawVorschauZweifarbenLegende(legende, m, e.NachweisAnsicht);
            else if (r.gezeichnet && d.DrawTyp == 0 && legende != nullptr && IstFeldArt(e.ErgebnisTyp))
                DrawVorschauLegende2D(legende, m, e.ErgebnisTyp, r.farbbereich.vMax, r.farbbereich.vMin,
                                      AnzahlNichtBemessen(Knotenwerte(m, e, e.ErgebnisTyp)));
            if (e.NachweisAnsicht == 0) Verlegebereiche3D(m, g);
        } else if (const CKelfSchnittlinie* linie = Schnittlinie(m, s.SchnittlinieAnsicht)) {
            // Samples from the line's end points on the current mesh, never an earlier mesh's.
            const SchnittVerlauf proben = BerechneSchnittVerlauf(m, e, *linie).value_or(SchnittVerlauf{});
            const SchnittBericht r = DrawSchnittlinienDiagramm3D(m, e, *linie, proben, g, FeldSkala3D(m, e));
            bericht.gezeichnet = r.gezeichnet;
            bericht.text = r.text;
            // Under the titles, as the 2D diagram's title says it: where the band stands at 0 for no value.
            g.SetTitle(kNichtBemessenZeile, r.nichtBemessen);
            if (d.DrawTyp == 0 && legende != nullptr && IstFeldArt(e.ErgebnisTyp) && !PruefeAnsicht(m, e)) {
                const std::vector<double> werte = Knotenwerte(m, e, e.ErgebnisTyp);
                const Wertebereich b = Farbbereich(m, e, werte);
                DrawVorschauLegende2D(legende, m, e.ErgebnisTyp, b.vMax, b.vMin, AnzahlNichtBemessen(werte));
            }
        } else {
            bericht.gezeichnet = false;
            bericht.text = Fuelle(Tx("Schnittlinie %d nicht vorhanden"), {double(s.SchnittlinieAnsicht)});
            g.SetTitle(2, bericht.text);
        }
        // The structure under the result without its names: they would cover the values.
        OhneText3D bau(g);
        if (d.DrawUmriss != 1) {
            DrawBereiche3D(m, bau, 1);
            DrawLinien3D(m, bau, 2);
        } else if (!m.Linien.IsEmpty()) {
            DrawLinien3D(m, bau, 1);
        }
        DrawAuflager3D(m, bau);
        // No loads over a result: their arrows (an area load's stand a third of its value in metres
        // tall) cover the surface and stretch the picture; the load pictures show them.
        if (d.SymbolBalken != 0) DrawBalken3D(m, bau, d.DrawUmriss == 1 ? 2 : 1);
    } else {
        // The system carries no result title: one left from a result view would name another picture.
        g.SetTitle(2, "");
        // Labels are placed in the order drawn (Ansicht2D::OrtsTexteZuerst).
        if (a.OrtsTexteZuerst && !m.Punkte.IsEmpty()) {
            g.SetColorAndFont(0, false, "Arial", d.SchriftGroessePunkt, 0.0f);
            DrawPunkte3D(m, g);
        }
        if (!m.Regionen.IsEmpty()) DrawBereiche3D(m, g, 0);
        if (d.SymbolAuflager != 0) DrawAuflager3D(m, g);
        if (d.SymbolBalken != 0) DrawBalken3D(m, g, 0);
        if (d.SymbolLast != 0) DrawLasten3D(m, a, g, warnung);
        g.SetColorAndFont(0, false, "Arial", d.SchriftGroessePunkt, 0.0f);
        if (!m.Linien.IsEmpty()) DrawLinien3D(m, g, 2);
        DrawDurchstanzpunkte3D(m, g);
        if (!a.OrtsTexteZuerst && !m.Punkte.IsEmpty()) DrawPunkte3D(m, g);
        DrawMassketten3D(m, g);
    }
    g.CommitFrame();
    return bericht;
}

Modell3DBild SpeichereModell3D(const CKelfData& m, const Ansicht2D& a, const ModellAnsicht2D& s, int breite,
                               int hoehe, const std::string& datei, const WarnungsSenke& warnung,
                               const std::string& titel) {
    Modell3DBild bild;
    vistra::Scene3D g;
    g.SetClientArea(0, 0, breite, hoehe);
    g.SetFillsFrame(true);
    if (!titel.empty()) g.SetTitle(1, titel);
    const auto& block = m.Darstellung.Grafik3D;
    if (std::any_of(block.begin(), block.end(), [](std::uint8_t b) { return b != 0; })) g.SetView(block);
    bild.bericht = DrawModell3D(m, a, s, g, nullptr, warnung);
    if (bild.bericht.gezeichnet) bild.status = g.SaveAsFile(datei);
    return bild;
}

}  // namespace kelf::grafik
