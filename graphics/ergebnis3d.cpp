#include "graphics/ergebnis3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "graphics/beschriftung.h"
#include "graphics/ergebnis2d.h"
#include "graphics/ergebnis_ansicht.h"
#include "graphics/ergebnis_raster.h"
#include "graphics/lager_stuecke.h"
#include "graphics/modell_grenzen.h"
#include "graphics/nachweis_ansichten.h"
#include "graphics/system3d.h"
#include "model/kelf_data.h"
#include "model/results/ergebnis_feld.h"
#include "platform/vistra/graph3d.h"

namespace kelf::grafik {

namespace {

// Under-the-surface marks: the structure colours carry 0x01000000.
constexpr std::int32_t kPositiv = 0x01C04040;
constexpr std::int32_t kNegativ = 0x014040C0;

// The raster on the slab plane: each shown cell outlined, its value at the centre ("u=" and, a text
// height above, "v=" when a second reinforcement kind shares the cells).
void DrawRaster3D(const CKelfData& m, const ErgebnisAnsicht& a, CVistra3D& g, std::span<const double> werte,
                  float h, Ergebnis3DBericht& b) {
    const CKelfDarstellung& d = m.Darstellung;
    const RasterGitter gitter = GitterFuer(m, m.Raster_x, m.Raster_y);
    ErgebnisRaster raster;
    raster.Erzeugen(m, gitter);
    if (!raster.PasstZu(gitter)) return;
    const std::vector<double> erste = raster.Werte(werte);
    std::vector<double> zweite;
    if (a.ErgebnisTyp2 >= 17 && a.ErgebnisTyp2 <= 24) {
        const std::vector<double> werte2 = Knotenwerte(m, a, a.ErgebnisTyp2);
        zweite = raster.Werte(werte2);
        b.text = StatusZweierArten(m, a, werte, werte2);
        g.SetTitle(2, b.text);
    }
    g.SetColorAndFont(d.DrawGray == 1 ? 0 : 0xC04040, false, "Arial", 0, h);
    const double f = Anzeigefaktor(a.ErgebnisTyp);
    double groesste = 0.0;
    for (const double v : erste)
        if (!std::isnan(v)) groesste = std::max(groesste, std::fabs(v * f));
    const int stellen = Stellen(m, a.ErgebnisTyp, groesste);
    const auto wert = [&](const char* vor, double v) {
        return std::string(vor) + (std::isnan(v) ? std::string(kNichtBemessenKurz) : Zahl(v * f, stellen));
    };
    for (int i = 0; i < gitter.nx; ++i)
        for (int j = 0; j < gitter.ny; ++j) {
            const int zelle = i * gitter.ny + j;
            if (!raster.Gezeigt(zelle)) continue;
            const float xa = static_cast<float>(gitter.x0 + i * gitter.dx);
            const float ya = static_cast<float>(gitter.y0 + j * gitter.dy);
            const float xb = static_cast<float>(xa + gitter.dx), yb = static_cast<float>(ya + gitter.dy);
            const std::array<float, 15> umriss{xa, ya, 0, xb, ya, 0, xb, yb, 0, xa, yb, 0, xa, ya, 0};
            g.DrawPolyline(umriss);
            const float cx = 0.5f * (xa + xb), cy = 0.5f * (ya + yb);
            const std::size_t k = static_cast<std::size_t>(zelle);
            g.DrawText(std::array<float, 3>{cx, cy, 0.0f}, wert(zweite.empty() ? "" : "u=", erste[k]));
            if (!zweite.empty()) g.DrawText(std::array<float, 3>{cx, cy, -h}, wert("v=", zweite[k]));
        }
}

// Elements at a node not designed (no value to lift them by): flat in the slab plane, grey, crossed.
void DrawNichtBemessen3D(const CKelfData& m, CVistra3D& g, std::span<const double> werte, float h) {
    const std::vector<std::size_t> elemente = NichtBemesseneElemente(m, werte);
    if (elemente.empty()) return;
    for (const std::size_t i : elemente) {
        const CKelfFEElement& e = m.FEElemente[i];
        std::array<float, 12> p{};
        bool gut = true;
        for (std::size_t j = 0; j < 4 && gut; ++j) {
            const std::int32_t k = e.Knoten[j];
            gut = k >= 0 && static_cast<std::size_t>(k) < m.FEKnoten.size();
            if (!gut) break;
            const CKelfFEKnoten& n = m.FEKnoten[static_cast<std::size_t>(k)];
            p[3 * j] = static_cast<float>(n.x), p[3 * j + 1] = static_cast<float>(n.y);
        }
        if (!gut) continue;
        g.SetColorAndFont(kNichtBemessenFarbe, false, "Arial", 0, h);
        g.DrawPolygon(p, true);
        g.SetLineStyle(kNichtBemessenKreuz, false, 0, 1.0f);
        g.DrawPolyline(std::array<float, 6>{p[0], p[1], 0.0f, p[6], p[7], 0.0f});
        g.DrawPolyline(std::array<float, 6>{p[3], p[4], 0.0f, p[9], p[10], 0.0f});
    }
}

}  // namespace

std::string LagerLabelText(int art, int typ, double wert, int nk) {
    static constexpr std::array<const char*, 9> kName = {"Az",  "Rx",  "Ry",  "Azr", "Rxr",
                                                         "Ryr", "Azm", "Rxm", "Rym"};
    static constexpr std::array<const char*, 9> kEinheit = {
        "[kN]", "[kNm]", "[kNm]", "[kN/m]", "[kNm/m]", "[kNm/m]", "[kN/m]", "[kNm/m]", "[kNm/m]"};
    if (art < 8 || art > 16) return {};
    const char* name = kName[static_cast<std::size_t>(art - 8)];
    const char* einheit = kEinheit[static_cast<std::size_t>(art - 8)];
    switch (typ) {
        case 0:
            return name;
        // Numbers through Zahl: a reaction of round-off prints 0.00, never "-0.00".
        case 1:
            return Zahl(wert, nk);
        case 2:
            return einheit;
        case 3:
            return std::string(name) + "=" + Zahl(wert, nk);
        case 4:
            return std::string(name) + " " + einheit;
        case 5:
            return std::string(name) + "=" + Zahl(wert, nk) + " " + einheit;
        case 6:
            return Zahl(wert, nk) + " " + einheit;
        default:
            return {};
    }
}

void DrawLagerDiagrammStueck3D(const CKelfData& m, CVistra3D& g, const Lager3D& d, double x1, double y1,
                               double x2, double y2, double e1, double e2, int modus) {
    // A reference of 0 (all values 0) gives no height rather than a division by zero.
    const double k = d.bezugswert != 0.0 ? -10.0 * d.skala / d.bezugswert : 0.0;
    const float z1 = static_cast<float>(e1 * k), z2 = static_cast<float>(e2 * k);
    const auto f = [](double v) { return static_cast<float>(v); };
    const std::array<float, 3> p1{f(x1), f(y1), 0.0f}, p2{f(x2), f(y2), 0.0f};
    const std::array<float, 3> q1{f(x1), f(y1), z1}, q2{f(x2), f(y2), z2};
    const auto dreieck = [&](double wert, const std::array<float, 3>& a, const std::array<float, 3>& b,
                             const std::array<float, 3>& c) {
        g.SetColorAndFont(wert > 0.0 ? kPositiv : kNegativ, false, "Arial", 0, d.textHoehe);
        const std::array<float, 9> xyz{a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2]};
        g.DrawPolygon(xyz, true);
    };
    if ((e1 > 0.0 && e2 < 0.0) || (e1 < 0.0 && e2 > 0.0)) {
        const double t = std::fabs(e1) / (std::fabs(e1) + std::fabs(e2));
        const std::array<float, 3> z{f(x1 + t * (x2 - x1)), f(y1 + t * (y2 - y1)), 0.0f};
        dreieck(e1, p1, q1, z);
        dreieck(e2, z, p2, q2);
    } else {
        dreieck(e1, p1, q1, q2);
        dreieck(e2, p1, p2, q2);
    }
    const CKelfDarstellung& ds = m.Darstellung;
    if (ds.SchriftErgebnis3d == 0 || modus == 0 || modus == 3) return;
    g.SetColorAndFont(ds.ColorSchriftErgebnis, false, "Arial", 0, d.textHoehe);
    const auto text = [&](double v) {
        return LagerLabelText(d.art, ds.TypSchriftErgebnis, v, m.Nachkommastellen);
    };
    // A diagram that hangs below the slab (a support in compression) is hidden by it, and a label at
    // its tip stands far from its node, beside whatever is drawn there (a column's value at the wall in
    // front of it): such a label stands at its node on the slab.
    const auto amOrt = [](std::array<float, 3> q) {
        q[2] = std::min(q[2], 0.0f);
        return q;
    };
    // Outside the drawing's middle: a wall's value over the slab stood beside the column inside it.
    if (modus == 1) g.DrawLabel(amOrt(q1), text(e1), true);
    if (modus == 2) g.DrawLabel(amOrt(q2), text(e2), true);
    if (modus == 4) {
        const std::array<float, 3> mitte{f(0.5 * (x1 + x2)), f(0.5 * (y1 + y2)), z2};
        g.DrawLabel(amOrt(mitte), text(e2), true);
    }
}

double FeldSkala3D(const CKelfData& m, const ErgebnisAnsicht& a) {
    if (m.Darstellung.ErgFaktor > 0.0) return m.Darstellung.ErgFaktor;
    const int art = a.ErgebnisTyp;
    // The range of the nodes with a value: the stored extremes hold the mark of nodes not designed.
    const Wertebereich b = AutomatischerBereich(m, a, art, Knotenwerte(m, a, art));
    const double hi = b.vMax, lo = b.vMin;
    const double spanne = std::fabs(hi - lo) + std::fabs(lo);
    const double faktor =
        std::isfinite(m.Verformungsfaktor3D) && m.Verformungsfaktor3D > 0.0 ? m.Verformungsfaktor3D : 1.0;
    // A field that prints as zero stays flat.
    if (spanne < 1e-6 || IstNullFeld(m, art, {lo, hi})) return 0.0;
    return 0.2 * CalcExtents(m, false).ModellDiagonale / spanne * faktor;
}

Ergebnis3DBericht DrawErgebnis3D(const CKelfData& m, const ErgebnisAnsicht& a, CVistra3D& g) {
    Ergebnis3DBericht b;
    const CKelfDarstellung& d = m.Darstellung;
    const float h = TextHoehe3D(m, d.SchriftGroesseErgebnis);
    g.SetColorAndFont(d.ColorSchriftPunkt, false, "Arial", 0, h);
    if (const auto warum = PruefeAnsicht(m, a)) {
        b.text = *warum;
        g.SetTitle(2, b.text);
        return b;
    }
    const int art = a.ErgebnisTyp;
    const int nLF = m.Ergebnis.GetLoadCaseCount(), nLK = m.Ergebnis.GetCombinationCount();
    if (IstLagerArt(art) && a.ErgebnisFall == nLF && nLK == 0) {
        b.text = Tx("Extremum nicht möglich, da keine Lastart angegeben wurde");
        g.SetTitle(2, b.text);
        return b;
    }
    const std::vector<double> werte =
        a.NachweisAnsicht >= 0 ? NachweisKnotenwerte(m, a) : Knotenwerte(m, a, art);
    const double diagonale = CalcExtents(m, false).ModellDiagonale;
    if (m.FEKnoten.empty() || m.FEElemente.empty()) {
        b.text = "keine Ergebnisse";
        g.SetTitle(2, b.text);
        return b;
    }

    if (IstLagerArt(art)) {
        const LagerStuecke stuecke = BerechneLagerStuecke(m, a, werte);
        double summe = 0.0;
        for (std::size_t i = 0; i < m.FEKnoten.size(); ++i) {
            if (m.FEKnoten[i].DOFKnoten != static_cast<std::int32_t>(i)) continue;
            summe += art <= 10 ? werte[i]
                               : m.Ergebnis.Get(static_cast<int>(i), a.ErgebnisFall, 8 + (art - 11) % 3);
        }
        b.text = StatusText(m, a, werte, summe);
        if (stuecke.null) b.text += "; " + NullHinweis(m, art);
        g.SetTitle(2, b.text);
        Lager3D l;
        l.art = art;
        l.bezugswert = stuecke.bezugswert;
        l.skala = b.skala = d.ErgFaktor > 0.0 ? d.ErgFaktor : 0.01 * diagonale;
        l.textHoehe = h;
        // When everything prints as zero the title says so once: a "0.00" at every labelled place only
        // crowds the picture (and their colours, by the sign of round-off, would say nothing).
        // A node two lines share (a corner) is labelled once: two labels of one number at one place
        // stack into one that reads twice.
        LagerBeschriftung beschriftet;
        for (const LagerStueck& s : stuecke.stuecke)
            // The last piece of a line labels its end, never both ends.
            DrawLagerDiagrammStueck3D(
                m, g, l, s.x1, s.y1, s.x2, s.y2, s.e1, s.e2,
                stuecke.null ? 0 : beschriftet.Modus(s, s.letztes && art <= 13 ? 2 : s.modus));
        std::size_t index = 0;
        if (art == 8 && !stuecke.null)
            for (const CKelfAuflager& s : m.Auflager)
                for (const int k : CKelfData::ParseListe(m.AuflagerFEKnoten(index++, s.AuflagerNummer))) {
                    if (k < 0 || static_cast<std::size_t>(k) >= m.FEKnoten.size()) continue;
                    if (!beschriftet.Frei(m.FEKnoten[static_cast<std::size_t>(k)].x,
                                          m.FEKnoten[static_cast<std::size_t>(k)].y))
                        continue;
                    const CKelfFEKnoten& p = m.FEKnoten[static_cast<std::size_t>(k)];
                    const double w = werte[static_cast<std::size_t>(k)];
                    DrawLagerDiagrammStueck3D(m, g, l, p.x, p.y, p.x, p.y, w, w, 1);
                }
        b.gezeichnet = true;
        return b;
    }

    // Field kinds: the surface. Kinds 6 and 7 carry no title text; the laying-area and zero-line views
    // name their two colours instead of the extremes.
    b.text = art == 6 || art == 7 ? std::string{} : StatusText(m, a, werte, 0.0);
    if (a.NachweisAnsicht == 0)
        b.text =
            Tx(d.DrawGray == 1 ? "Weiss: Verlegebereich notwendig / Schwarz: Verlegebereich nicht notwendig"
                               : "Rot: Verlegebereich notwendig / Blau: Verlegebereich nicht notwendig");
    else if (a.NachweisAnsicht == 1)
        b.text = Tx("Übergang ROT/BLAU Hauptmomentennullinie");
    else if (IstNullFeld(m, art, AutomatischerBereich(m, a, art, werte)))
        b.text += (b.text.empty() ? "" : "; ") + NullHinweis(m, art);
    g.SetTitle(2, b.text);
    if (d.DrawTyp == 2) {
        DrawRaster3D(m, a, g, werte, h, b);
        b.gezeichnet = true;
        return b;
    }
    b.skala = FeldSkala3D(m, a);
    b.farbbereich = Farbbereich(m, a, werte);
    const std::vector<double> dreiecke = FeldDreiecke(m, werte);
    std::vector<float> punkte;
    punkte.reserve(dreiecke.size() / 3 * 4);
    for (std::size_t i = 0; i + 2 < dreiecke.size(); i += 3) {
        const double v = dreiecke[i + 2];
        punkte.insert(punkte.end(), {static_cast<float>(dreiecke[i]), static_cast<float>(dreiecke[i + 1]),
                                     static_cast<float>(v * b.skala), static_cast<float>(v)});
    }
    if (d.DrawTyp == 0 && (a.NachweisAnsicht == 0 || a.NachweisAnsicht == 1)) {
        // Two colours split at the sign, as in plan: any requirement (view 0) and every change of sign
        // (view 1) shows, however small against the largest value.
        // The surface takes its values as floats, in which 1 ± 1e-9 is 1: the sign limit moves to a
        // millionth, so that a value of 0 (no reinforcement needed) stays in the lower colour.
        constexpr double kGrenze3D = 1e-6;
        b.farbbereich = {kGrenze3D - 1.0, kGrenze3D + 1.0};
        g.DrawIsoAreas(punkte, static_cast<float>(b.farbbereich.vMin), static_cast<float>(b.farbbereich.vMax),
                       2, d.DrawGray);
    } else if (d.DrawTyp == 0 || d.DrawTyp == 1) {
        g.DrawIsoAreas(punkte, static_cast<float>(b.farbbereich.vMin), static_cast<float>(b.farbbereich.vMax),
                       std::max(d.DrawAnzColor, 1), d.DrawGray);
    }
    DrawNichtBemessen3D(m, g, werte, h);
    b.gezeichnet = true;
    return b;
}

}  // namespace kelf::grafik
