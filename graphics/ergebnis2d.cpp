#include "graphics/ergebnis2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "graphics/beschriftung.h"
#include "graphics/farbskala.h"
#include "graphics/gemittelte_reaktion.h"
#include "graphics/lager_stuecke.h"
#include "graphics/modell2d.h"
#include "graphics/modell_grenzen.h"
#include "graphics/nachweis_ansichten.h"
#include "graphics/raster_fortschritt.h"
#include "graphics/system2d.h"
#include "model/kelf_data.h"
#include "model/kelf_geometrie.h"
#include "model/results/ergebnis_feld.h"
#include "platform/vistra/graph2d.h"
#include "platform/vistra/text_metrics.h"

namespace kelf::grafik {

namespace {

constexpr std::int32_t kBlau = 0xFF5A5A;         // support values above 0
constexpr std::int32_t kRot = 0x5A5AFF;          // support values of 0 and below
constexpr std::int32_t kRasterFarbe = 0xC04040;  // raster cells and element numbers
constexpr double kRasterRand = 0.08;             // a raster value's distance from its cell's edge (share)
constexpr std::int32_t kKnotenFarbe = 0x4040C0;  // node numbers

// Whether a node of the element has no value (NaN: not designed).
bool OhneWert(const CKelfFEElement& e, std::span<const double> werte) {
    for (const std::int32_t k : e.Knoten)
        if (k >= 0 && static_cast<std::size_t>(k) < werte.size() &&
            std::isnan(werte[static_cast<std::size_t>(k)]))
            return true;
    return false;
}

std::int32_t FarbeVon(double e) {
    return e > 0.0 ? kBlau : kRot;
}

// A value's label: the sign's colour, dark enough to read where it stands on its own diagram's fill.
std::int32_t TextFarbeVon(double e) {
    return e > 0.0 ? 0x900000 : 0x0000A0;
}

const CKelfFEKnoten* KnotenOder(const CKelfData& m, std::int32_t k) {
    return k >= 0 && static_cast<std::size_t>(k) < m.FEKnoten.size()
               ? &m.FEKnoten[static_cast<std::size_t>(k)]
               : nullptr;
}

double Diagonale(const CKelfData& m) {
    return CalcExtents(m, false).ModellDiagonale;
}

// The message of a view that cannot be drawn, in the status line and at the top left of the picture.
void Hinweis(const CKelfData& m, CVistra2D& g, const std::string& text, double schriftFaktor) {
    g.SetStatusText(text, 9, 15);
    const ModellGrenzen b = CalcExtents(m, true);
    g.SetPen(0, 0, 3, true);
    g.DrawText(b.leer ? 0.0 : b.XMin, b.leer ? 0.0 : b.YMax, 0,
               Schriftgroesse(m.Darstellung.SchriftGroesseErgebnis, schriftFaktor), text);
}

// ---- support kinds ----

double Lagersumme(const CKelfData& m, const ErgebnisAnsicht& a, std::span<const double> werte) {
    const int art = a.ErgebnisTyp;
    double s = 0.0;
    for (std::size_t i = 0; i < m.FEKnoten.size(); ++i) {
        if (m.FEKnoten[i].DOFKnoten != static_cast<std::int32_t>(i)) continue;
        s += art <= 10 ? werte[i] : m.Ergebnis.Get(static_cast<int>(i), a.ErgebnisFall, 8 + (art - 11) % 3);
    }
    return s;
}

// Returns whether every value is zero (the diagrams then have no height).
bool DrawLager(const CKelfData& m, const ErgebnisAnsicht& a, CVistra2D& g, std::span<const double> werte,
               double schriftFaktor) {
    const int art = a.ErgebnisTyp;
    const CKelfDarstellung& d = m.Darstellung;
    const LagerStuecke stuecke = BerechneLagerStuecke(m, a, werte);
    LagerDiagramm dia;
    // The largest value drawn stands a tenth of the model's diagonal off its line (times the fixed
    // scale, when one is set), whatever the size of the values.
    dia.skala = m.Darstellung.ErgFaktor > 0.0 ? m.Darstellung.ErgFaktor : 0.01 * Diagonale(m);
    dia.bezugswert = stuecke.bezugswert;
    dia.nachkommastellen = m.Nachkommastellen;
    dia.schriftgroesse = Schriftgroesse(d.SchriftGroesseAuflager, schriftFaktor);
    // When everything prints as zero the picture's note says so once: a "0.00" at every labelled place
    // only crowds it (and their colours, by the sign of round-off, would say nothing).
    // A node two lines share (a corner) is labelled once, not once per line in the colours of two pieces.
    LagerBeschriftung beschriftet;
    for (const LagerStueck& s : stuecke.stuecke) {
        dia.winkelGrad = s.winkelGrad;
        DrawLagerDiagrammStueck(g, dia, s.x1, s.y1, s.x2, s.y2, s.e1, s.e2,
                                stuecke.null ? 0 : beschriftet.Modus(s, s.modus));
    }
    if (art > 10 || stuecke.null) return stuecke.null;
    std::size_t index = 0;
    for (const CKelfAuflager& s : m.Auflager) {
        for (const int k : CKelfData::ParseListe(m.AuflagerFEKnoten(index++, s.AuflagerNummer))) {
            const CKelfFEKnoten* p = KnotenOder(m, k);
            if (p == nullptr || !beschriftet.Frei(p->x, p->y)) continue;
            const double w = werte[static_cast<std::size_t>(k)];
            g.SetPen(TextFarbeVon(w), 0, 0, true);
            g.DrawText(p->x, p->y, 0, dia.schriftgroesse, Zahl(w, m.Nachkommastellen));
        }
    }
    return stuecke.null;
}

// ---- field kinds ----

void DrawRaster(const CKelfData& m, const ErgebnisAnsicht& a, CVistra2D& g, std::span<const double> werte,
                const Ergebnis2DKontext& k, Ergebnis2DBericht& bericht) {
    const CKelfDarstellung& d = m.Darstellung;
    g.SetPen(d.DrawGray == 1 ? 0 : kRasterFarbe, 0, 3, true);
    const RasterGitter gitter = GitterFuer(m, m.Raster_x, m.Raster_y);
    ErgebnisRaster eigenes;
    ErgebnisRaster& raster = k.raster != nullptr ? *k.raster : eigenes;
    raster.Sicherstellen(m, gitter, k.fortschritt ? k.fortschritt : RasterFortschrittDienst());
    if (!raster.PasstZu(gitter)) return;
    const std::vector<double> erste = raster.Werte(werte);
    std::vector<double> zweite;
    if (a.ErgebnisTyp2 >= 17 && a.ErgebnisTyp2 <= 24) {
        const std::vector<double> werte2 = Knotenwerte(m, a, a.ErgebnisTyp2);
        zweite = raster.Werte(werte2);
        // Both kinds in one picture: the status line spans both.
        bericht.text = StatusZweierArten(m, a, werte, werte2);
        g.SetStatusText(bericht.text, 9, 15);
    }
    const double f = Anzeigefaktor(a.ErgebnisTyp);
    double groesste = 0.0;
    for (const double v : erste)
        if (!std::isnan(v)) groesste = std::max(groesste, std::fabs(v * f));
    const int stellen = Stellen(m, a.ErgebnisTyp, groesste);
    // Each value stands in its own cell, as large as the cell holds it: a value sized in points in a
    // small cell was moved by the labels' placing up to two cells away (some outside the plate), where
    // it read as its neighbour's. Sized in metres, the values grow and shrink with their cells and are
    // never moved. One height for every cell, so that the raster reads as a table.
    const auto text = [&](const std::vector<double>& werte, int zelle) {
        const double w = werte[static_cast<std::size_t>(zelle)];
        return std::isnan(w) ? std::string(kNichtBemessenKurz) : Zahl(w * f, stellen);
    };
    constexpr double kMass = 100.0;  // pixels the texts are measured at; their size is proportional
    double breite = 0.0, zeile = 0.0, breite2 = 0.0;
    for (int zelle = 0; zelle < gitter.Zellen(); ++zelle) {
        if (!raster.Gezeigt(zelle)) continue;
        const vistra::TextSize t = vistra::MeasureText(text(erste, zelle), kMass);
        breite = std::max(breite, t.width / kMass);
        zeile = std::max(zeile, t.height / kMass);
        if (!zweite.empty())
            breite2 = std::max(breite2, vistra::MeasureText(text(zweite, zelle), kMass).width / kMass);
    }
    const double innen = 1.0 - 2.0 * kRasterRand;  // the share of a cell inside its margins
    // One value: across the cell, at most 0.4 of its height high. Two: the first along the cell's foot
    // (a third of its height), the second standing in the middle above it (half the width).
    const double hoechstens = zweite.empty() ? 0.4 : 0.3;
    double hoehe = breite > 0.0 && zeile > 0.0
                       ? std::min(innen * gitter.dx / breite, hoechstens * gitter.dy / zeile)
                       : 0.0;
    if (!zweite.empty() && breite2 > 0.0)
        hoehe = std::min({hoehe, (innen - hoechstens - 0.04) * gitter.dy / breite2, 0.4 * gitter.dx / zeile});
    for (int i = 0; i < gitter.nx; ++i)
        for (int j = 0; j < gitter.ny; ++j) {
            const int zelle = i * gitter.ny + j;
            if (!raster.Gezeigt(zelle)) continue;
            const double x0 = gitter.x0 + i * gitter.dx, y0 = gitter.y0 + j * gitter.dy;
            const double x1 = x0 + gitter.dx, y1 = y0 + gitter.dy;
            g.DrawLine(x0, y0, x1, y0);
            g.DrawLine(x1, y0, x1, y1);
            g.DrawLine(x1, y1, x0, y1);
            g.DrawLine(x0, y1, x0, y0);
            if (!(hoehe > 0.0)) continue;
            const double cx = 0.5 * (x0 + x1), cy = 0.5 * (y0 + y1), l = zeile * hoehe;
            if (zweite.empty()) {
                g.DrawScaledText(x0 + kRasterRand * gitter.dx, cy - 0.5 * l, 0, hoehe, text(erste, zelle));
                continue;
            }
            g.DrawScaledText(x0 + kRasterRand * gitter.dx, y0 + kRasterRand * gitter.dy, 0, hoehe,
                             text(erste, zelle));
            // Turned to read downwards from the cell's top, its letters' tops toward +x.
            g.DrawScaledText(cx - 0.5 * l, y1 - kRasterRand * gitter.dy, -90, hoehe, text(zweite, zelle));
        }
}

void DrawIsolinien(const CKelfData& m, const ErgebnisAnsicht& a, CVistra2D& g, std::vector<double> dreiecke,
                   Wertebereich b) {
    const CKelfDarstellung& d = m.Darstellung;
    const double f = Anzeigefaktor(a.ErgebnisTyp);
    if (f != 1.0) {
        for (std::size_t i = 2; i < dreiecke.size(); i += 3) dreiecke[i] *= f;
        b.vMin *= f, b.vMax *= f;
    }
    const int stellen = Stellen(m, a.ErgebnisTyp, std::max(std::fabs(b.vMin), std::fabs(b.vMax)));
    const std::string format = "%." + std::to_string(std::clamp(stellen, 0, 12)) + "lf";
    const double hoehe = d.SchriftGroesseErgebnis * Diagonale(m) / 700.0;
    g.DrawIsoAreasLabelled(dreiecke, b.vMin, b.vMax, std::max(d.DrawAnzColor, 1), d.DrawGray, format,
                           d.DrawAnzIsoSchrift, hoehe);
}

void DrawFeld(const CKelfData& m, const ErgebnisAnsicht& a, CVistra2D& g, std::span<const double> werte,
              const Ergebnis2DKontext& k, Ergebnis2DBericht& bericht) {
    const CKelfDarstellung& d = m.Darstellung;
    // The legend belongs to the picture drawn now: only the plain colour field has one (as the report's
    // pictures and `kelf draw --legend`), every other view leaves none standing.
    if (k.legende != nullptr) {
        k.legende->Clear();
        k.legende->Refresh();
    }
    if (d.DrawTyp == 2) {
        DrawRaster(m, a, g, werte, k, bericht);
        return;
    }
    if (m.FEElemente.empty()) return;
    const std::vector<double> dreiecke = FeldDreiecke(m, werte);
    Wertebereich b = bericht.farbbereich;
    if (a.NachweisAnsicht == 0) {
        // Laying areas: the lines run from 0 to the largest requirement.
        b.vMin = 0.0;
        for (const double v : werte) b.vMax = std::max(b.vMax, v);
    }
    if (d.DrawTyp == 1) {
        DrawIsolinien(m, a, g, dreiecke, b);
        DrawNichtBemessen2D(g, m, werte);
        return;
    }
    switch (a.NachweisAnsicht) {
        case 0:
            DrawVorzeichenFeld(g, dreiecke, d.DrawGray);
            break;
        case 1:
            DrawVorzeichenFeld(g, dreiecke, d.DrawGray);
            DrawNulllinien(g, dreiecke);
            break;
        case 2:
            DrawVerformungsAnsicht(g, m, k.SchriftFaktor);
            break;
        default:
            g.DrawIsoAreas(dreiecke, b.vMin, b.vMax, std::max(d.DrawAnzColor, 1), d.DrawGray);
            DrawVorschauLegende2D(k.legende, m, a.ErgebnisTyp, b.vMax, b.vMin, AnzahlNichtBemessen(werte));
            break;
    }
    DrawNichtBemessen2D(g, m, werte);
}

}  // namespace

std::vector<std::size_t> NichtBemesseneElemente(const CKelfData& m, std::span<const double> werte) {
    std::vector<std::size_t> elemente;
    for (std::size_t i = 0; i < m.FEElemente.size(); ++i)
        if (OhneWert(m.FEElemente[i], werte)) elemente.push_back(i);
    return elemente;
}

void DrawNichtBemessen2D(CVistra2D& g, const CKelfData& m, std::span<const double> werte) {
    for (const std::size_t i : NichtBemesseneElemente(m, werte)) {
        const CKelfFEElement& e = m.FEElemente[i];
        std::array<double, 4> xs{}, ys{};
        bool gut = true;
        for (std::size_t j = 0; j < 4; ++j) {
            const CKelfFEKnoten* p = KnotenOder(m, e.Knoten[j]);
            if (p == nullptr) {
                gut = false;
                break;
            }
            xs[j] = p->x, ys[j] = p->y;
        }
        if (!gut) continue;
        g.SetPen(kNichtBemessenFarbe, 0, 0, true);
        g.DrawPolygon(xs, ys);
        g.SetPen(kNichtBemessenKreuz, 0, 3, true);
        g.DrawLine(xs[0], ys[0], xs[2], ys[2]);
        g.DrawLine(xs[1], ys[1], xs[3], ys[3]);
    }
}

std::vector<double> FeldDreiecke(const CKelfData& m, std::span<const double> werte) {
    std::vector<double> out;
    out.reserve(m.FEElemente.size() * 18);
    const auto ecke = [&](std::int32_t k) {
        const CKelfFEKnoten* p = KnotenOder(m, k);
        out.push_back(p->x);
        out.push_back(p->y);
        out.push_back(static_cast<std::size_t>(k) < werte.size() ? werte[static_cast<std::size_t>(k)] : 0.0);
    };
    for (const CKelfFEElement& e : m.FEElemente) {
        bool gut = true;
        for (const std::int32_t k : e.Knoten) gut = gut && KnotenOder(m, k) != nullptr;
        // An element at a node not designed has no field to interpolate (NichtBemesseneElemente).
        if (!gut || OhneWert(e, werte)) continue;
        for (const int i : {0, 1, 2, 0, 2, 3}) ecke(e.Knoten[static_cast<std::size_t>(i)]);
    }
    return out;
}

void DrawLagerDiagrammStueck(CVistra2D& g, const LagerDiagramm& d, double x1, double y1, double x2, double y2,
                             double e1, double e2, int modus) {
    const double phi = std::numbers::pi * d.winkelGrad / 180.0;
    const double k = d.skala * 10.0;
    const auto versatz = [&](double e) {
        const double v = e / d.bezugswert * k;
        return std::isfinite(v) ? v : 0.0;
    };
    const double d1 = versatz(e1), d2 = versatz(e2);
    const double s = std::sin(phi), c = std::cos(phi);
    const double x1s = x1 + s * d1, y1s = y1 - c * d1, x2s = x2 + s * d2, y2s = y2 - c * d2;
    // A piece that only reaches 0 at one end keeps one colour; only a change of sign splits it.
    if ((e1 > 0.0) == (e2 > 0.0) || e1 == 0.0 || e2 == 0.0) {
        g.SetPen(FarbeVon(e1 != 0.0 ? e1 : e2), 0, 0, true);
        const std::array<double, 4> xs{x1, x1s, x2s, x2}, ys{y1, y1s, y2s, y2};
        g.DrawPolygon(xs, ys);
    } else {
        const double t = std::fabs(e1) / (std::fabs(e1) + std::fabs(e2));
        const double zx = x1 + t * (x2 - x1), zy = y1 + t * (y2 - y1);
        g.SetPen(FarbeVon(e1), 0, 0, true);
        const std::array<double, 4> ax{x1, x1s, zx, zx}, ay{y1, y1s, zy, zy};
        g.DrawPolygon(ax, ay);
        g.SetPen(FarbeVon(e2), 0, 0, true);
        const std::array<double, 4> bx{zx, zx, x2s, x2}, by{zy, zy, y2s, y2};
        g.DrawPolygon(bx, by);
    }
    double w = std::fabs(d.winkelGrad);
    if (w > 90.0) w = std::fabs(w - 180.0);
    const double winkel = w < 45.0 ? 90.0 : 0.0;
    if (modus == 1 || modus == 3 || modus == 4) g.SetPen(TextFarbeVon(e1), 0, 0, true);
    if (modus == 1 || modus == 3)
        g.DrawText(x1s, y1s, winkel, d.schriftgroesse, Zahl(e1, d.nachkommastellen));
    if (modus == 2 || modus == 3) g.SetPen(TextFarbeVon(e2), 0, 0, true);
    if (modus == 2 || modus == 3)
        g.DrawText(x2s, y2s, winkel, d.schriftgroesse, Zahl(e2, d.nachkommastellen));
    if (modus == 4)
        g.DrawText(0.5 * (x1s + x2s), 0.5 * (y1s + y2s), winkel, d.schriftgroesse,
                   Zahl(e1, d.nachkommastellen));
}

Ergebnis2DBericht DrawErgebnis2D(const CKelfData& m, const ErgebnisAnsicht& a, CVistra2D& g,
                                 const Ergebnis2DKontext& k) {
    Ergebnis2DBericht bericht;
    g.SetInputMode(1);
    if (const auto fehler = PruefeAnsicht(m, a)) {
        bericht.text = *fehler;
        Hinweis(m, g, bericht.text, k.SchriftFaktor);
        return bericht;
    }
    const int art = a.ErgebnisTyp;
    const int nLF = m.Ergebnis.GetLoadCaseCount(), nLK = m.Ergebnis.GetCombinationCount();
    if (IstLagerArt(art) && a.ErgebnisFall == nLF && nLK == 0) {
        bericht.text = Tx("Extremum nicht möglich, da keine Lastart angegeben wurde");
        Hinweis(m, g, bericht.text, k.SchriftFaktor);
        return bericht;
    }
    // The check views draw their own values, never the case the results chapter shows.
    bericht.knotenwerte = a.NachweisAnsicht >= 0 ? NachweisKnotenwerte(m, a) : Knotenwerte(m, a, art);
    const std::vector<double>& werte = bericht.knotenwerte;
    g.SetPickId(0, 0);
    if (IstLagerArt(art)) {
        if (m.FEKnoten.empty() || m.FEElemente.empty()) return bericht;
        bericht.text = StatusText(m, a, werte, Lagersumme(m, a, werte));
        g.SetStatusText(bericht.text, 9, 15);
        if (k.legende != nullptr) {
            k.legende->Clear();
            k.legende->Refresh();
        }
        if (DrawLager(m, a, g, werte, k.SchriftFaktor)) {
            // The picture says only that everything is zero: the sum and the extremes are 0.00 then, and
            // the whole status line is wider than a report's picture.
            bericht.text += "; " + NullHinweis(m, art);
            Hinweis(m, g, NullHinweis(m, art), k.SchriftFaktor);
            g.SetStatusText(bericht.text, 9, 15);
        }
        bericht.gezeichnet = true;
        return bericht;
    }
    bericht.farbbereich = Farbbereich(m, a, werte);
    bericht.text = a.NachweisAnsicht >= 0 && a.NachweisAnsicht <= 2
                       ? NachweisStatusText(a.NachweisAnsicht, m.Darstellung.DrawGray)
                       : StatusText(m, a, werte, 0.0);
    g.SetStatusText(bericht.text, 9, 15);
    DrawFeld(m, a, g, werte, k, bericht);
    // Nodes not designed have no value: the others being zero does not make every value zero.
    if (a.NachweisAnsicht < 0 && AnzahlNichtBemessen(werte) == 0 &&
        IstNullFeld(m, art, AutomatischerBereich(m, a, art, werte))) {
        bericht.text += "; " + NullHinweis(m, art);
        Hinweis(m, g, NullHinweis(m, art), k.SchriftFaktor);
        g.SetStatusText(bericht.text, 9, 15);
    } else if (const auto e = a.NachweisAnsicht < 0 ? EinheitlicherWertVon(m, a) : std::nullopt) {
        bericht.text += "; " + EinheitlichHinweis(art, *e);
        Hinweis(m, g, EinheitlichHinweis(art, *e), k.SchriftFaktor);
        g.SetStatusText(bericht.text, 9, 15);
    }
    bericht.gezeichnet = true;
    return bericht;
}

Ergebnis2DBericht DrawErgebnisGraph2D(const CKelfData& m, const Ansicht2D& ansicht, const ErgebnisAnsicht& a,
                                      CVistra2D& g, const Ergebnis2DKontext& k) {
    BeginGraph2D(m, g);
    Ergebnis2DKontext kontext = k;
    kontext.SchriftFaktor = ansicht.SchriftFaktor;
    Ergebnis2DBericht bericht = DrawErgebnis2D(m, a, g, kontext);
    DrawErgebnisSchichten2D(m, ansicht, a, g);
    return bericht;
}

void DrawNetz2D(const CKelfData& m, const Ansicht2D& ansicht, CVistra2D& g) {
    if (m.FEElemente.empty()) return;
    const CKelfDarstellung& d = m.Darstellung;
    const int groesse = Schriftgroesse(d.SchriftGroessePunkt, ansicht.SchriftFaktor);
    g.SetPickId(0, 0);
    for (const CKelfFEElement& e : m.FEElemente) {
        std::array<const CKelfFEKnoten*, 4> p{};
        bool gut = true;
        for (int i = 0; i < 4; ++i) gut = gut && (p[i] = KnotenOder(m, e.Knoten[i])) != nullptr;
        if (!gut) continue;
        g.SetPen(0, 0, 3, true);
        double cx = 0.0, cy = 0.0;
        for (int i = 0; i < 4; ++i) {
            g.DrawLine(p[i]->x, p[i]->y, p[(i + 1) % 4]->x, p[(i + 1) % 4]->y);
            cx += 0.25 * p[i]->x, cy += 0.25 * p[i]->y;
        }
        if (d.SchriftLinie != 0) {
            g.SetPen(kRasterFarbe, 0, 3, true);
            g.DrawText(cx, cy, 0, groesse, std::to_string(e.Nummer));
        }
        if (d.SchriftPunkt != 0) {
            g.SetPen(kKnotenFarbe, 0, 3, true);
            for (int i = 0; i < 4; ++i)
                g.DrawText(0.5 * (cx + p[i]->x), 0.5 * (cy + p[i]->y), 0, groesse,
                           std::to_string(e.Knoten[i]));
        }
    }
    g.Refresh();
}

}  // namespace kelf::grafik
