// Plates, lines, labels, punching points and dimension chains of the 3D
// system drawing.
#include "graphics/system3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "graphics/beschriftung.h"
#include "graphics/modell2d.h"
#include "graphics/modell_grenzen.h"
#include "graphics/region_flaeche.h"
#include "model/kelf_data.h"
#include "model/kelf_geometrie.h"
#include "platform/vistra/graph3d.h"

namespace kelf::grafik {

namespace {

float F(double v) {
    return static_cast<float>(v);
}

struct Strecke {
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

const CKelfLinie* Vollstaendig(const CKelfData& m, int nummer, Strecke& s) {
    const CKelfLinie* l = m.GetLinie(nummer);
    if (l == nullptr || l->StartPunkt.IsNull() || l->EndPunkt.IsNull()) return nullptr;
    s = {l->StartPunkt.Get()->X.GetValue(), l->StartPunkt.Get()->Y.GetValue(),
         l->EndPunkt.Get()->X.GetValue(), l->EndPunkt.Get()->Y.GetValue()};
    return l;
}

std::array<float, 12> Kante(const Strecke& s, double t) {
    return {F(s.x1), F(s.y1), F(t), F(s.x1), F(s.y1), F(-t), F(s.x2), F(s.y2), F(-t), F(s.x2), F(s.y2), F(t)};
}

// Edge faces of a region's lines: black outline, then the face in the plate colour.
void Kantenflaechen(const CKelfData& m, const CKelfRegion& r, CVistra3D& g, double t, std::int32_t schwarz,
                    std::int32_t farbe, float h) {
    const int anzahl = std::min(r.RegionMaxLinien, CKelfRegion::kMaxLinien);
    for (int k = 0; k < anzahl; ++k) {
        Strecke s;
        if (Vollstaendig(m, r.RegLinienNummer[static_cast<std::size_t>(k)], s) == nullptr) continue;
        const std::array<float, 12> ecken = Kante(s, t);
        g.SetColorAndFont(schwarz, false, "Arial", 0, h);
        g.DrawPolyline(ecken);
        g.SetColorAndFont(farbe, false, "Arial", 0, h);
        g.DrawPolygon(ecken, true);
    }
}

}  // namespace

float TextHoehe3D(const CKelfData& m, int groesse) {
    return F(std::pow(CalcExtents(m, true).ModellDiagonale, 1.2) * groesse * 0.0015);
}

void DrawBereiche3D(const CKelfData& m, CVistra3D& g, int modus) {
    const CKelfDarstellung& d = m.Darstellung;
    const std::int32_t marke = modus == 1 ? kUnterErgebnis : 0;
    const std::int32_t schwarz = marke, farbe = d.ColorObjektPlatte + marke;
    const float h = TextHoehe3D(m, d.SchriftGroessePlatte);
    for (const CKelfRegion& r : m.Regionen) {
        if (r.IstLoch()) continue;
        const double t = 0.005 * r.RegionDicke;
        Kantenflaechen(m, r, g, t, schwarz, farbe, h);
        std::vector<std::int32_t> anzahlen;
        std::vector<float> oben, unten;
        const auto kontur = [&](const CKelfRegion& region) {
            const std::vector<Ecke> ecken = RegionUmrissEcken(m, region);
            if (ecken.empty()) return;
            anzahlen.push_back(static_cast<std::int32_t>(ecken.size()));
            for (const Ecke& e : ecken) {
                oben.insert(oben.end(), {F(e.x), F(e.y), F(t)});
                unten.insert(unten.end(), {F(e.x), F(e.y), F(-t)});
            }
        };
        kontur(r);
        // A plate whose outline has a gap has no faces to cut holes into.
        const bool umriss = !anzahlen.empty();
        for (const CKelfRegion& loch : m.Regionen) {
            if (!loch.IstLoch() || loch.LochinRegion.Get() == nullptr ||
                loch.LochinRegion.Get()->RegionsNummer != r.RegionsNummer)
                continue;
            Kantenflaechen(m, loch, g, t, schwarz, farbe, h);
            if (umriss) kontur(loch);
        }
        if (r.RegionGeschlossen == 0 || !umriss) continue;
        g.SetColorAndFont(farbe, false, "Arial", 0, h);
        g.DrawPolygonWithHoles(anzahlen, oben, true);
        g.DrawPolygonWithHoles(anzahlen, unten, true);
        if (d.SchriftPlatte3d == 0) continue;
        // Centroid and area from the current points, whatever was drawn before.
        const Flaechenwerte w = RegionFlaechenwerte(m, r);
        g.SetColorAndFont(d.ColorSchriftPlatte, false, "Arial", 0, h);
        const std::array<float, 3> p{F(w.cx), F(w.cy), 0.0f};
        g.DrawLabel(p, RegionText(d.TypSchriftPlatte, r.RegionsNummer, false, w.flaeche), false);
    }
}

void DrawLinien3D(const CKelfData& m, CVistra3D& g, int modus) {
    const CKelfDarstellung& d = m.Darstellung;
    const float hLinie = TextHoehe3D(m, d.SchriftGroesseLinie),
                hPlatte = TextHoehe3D(m, d.SchriftGroessePlatte);
    for (const CKelfLinie& l : m.Linien) {
        Strecke s;
        if (Vollstaendig(m, l.LinienNummer, s) == nullptr) continue;
        if (modus == 2) {
            const int nr = l.Region2 != 0 ? l.Region2 : l.Region1;
            const CKelfRegion* r = m.GetRegion(nr);
            if (r != nullptr && d.SymbolLinie != 0) {
                const double t = 0.005 * r->RegionDicke;
                const std::array<float, 12> ecken = Kante(s, t);
                std::array<float, 15> umriss{};
                std::copy(ecken.begin(), ecken.end(), umriss.begin());
                std::copy(ecken.begin(), ecken.begin() + 3, umriss.begin() + 12);
                g.SetColorAndFont(d.ColorSymbolLinie + kUnterErgebnis, false, "Arial", 0, hLinie);
                g.DrawPolyline(umriss);
                g.SetColorAndFont(d.ColorObjektPlatte + kUnterErgebnis, false, "Arial", 0, hPlatte);
                g.DrawPolygon(ecken, true);
            }
        } else {
            g.SetColorAndFont(d.ColorSymbolLinie, false, "Arial", 0, hLinie);
            if (d.SymbolLinie != 0) {
                const std::array<float, 6> strecke{F(s.x1), F(s.y1), 0.0f, F(s.x2), F(s.y2), 0.0f};
                g.DrawPolyline(strecke);
            }
        }
        if (d.SchriftLinie3d == 0) continue;
        g.SetColorAndFont(d.ColorSchriftLinie, false, "Arial", modus == 1 ? d.SchriftGroesseLinie : 0,
                          hLinie);
        const std::array<float, 3> mitte{F((s.x1 + s.x2) / 2), F((s.y1 + s.y2) / 2), 0.0f};
        g.DrawText(mitte, LinienText(d.TypSchriftLinie, l.LinienNummer, LinienLaenge(l)));
    }
}

void DrawPunkte3D(const CKelfData& m, CVistra3D& g) {
    const CKelfDarstellung& d = m.Darstellung;
    if (d.SchriftPunkt3d == 0) return;
    const float h = TextHoehe3D(m, d.SchriftGroessePunkt);
    for (const CKelfPunkt& p : m.Punkte) {
        const double x = p.X.GetValue(), y = p.Y.GetValue();
        g.SetColorAndFont(d.ColorSchriftPunkt, false, "Arial", 0, h);
        const std::array<float, 3> ort{F(x), F(y), 0.0f};
        g.DrawText(ort, PunktText(d.TypSchriftPunkt, p.PunktNummer, x, y));
    }
}

void DrawDurchstanzpunkte3D(const CKelfData& m, CVistra3D& g) {
    if (m.Darstellung.SymbolPurn == 0) return;
    for (const auto& fall : m.PurnDaten) {
        if (!fall) continue;
        const std::optional<IKelfPurnFall::Ort> o = fall->Zeichenort();
        if (!o) continue;
        const double z = -0.005 * o->dickeCm - 0.01;
        std::vector<float> kreis;
        // The column in its shape and size where the case knows them, else a mark of the slab's size.
        if (o->stuetze == IKelfPurnFall::Stuetze::Rechteck) {
            const double hx = 0.005 * o->breiteXCm, hy = 0.005 * o->breiteYCm;
            for (const auto& [sx, sy] :
                 {std::pair{-1, -1}, std::pair{1, -1}, std::pair{1, 1}, std::pair{-1, 1}})
                kreis.insert(kreis.end(), {F(o->x + sx * hx), F(o->y + sy * hy), F(z)});
        } else {
            const double r =
                o->stuetze == IKelfPurnFall::Stuetze::Kreis ? 0.005 * o->breiteXCm : 0.015 * o->dickeCm;
            for (int k = 0; k < 36; ++k) {
                const double w = k * 10.0 * std::numbers::pi / 180.0;
                kreis.insert(kreis.end(), {F(o->x + r * std::cos(w)), F(o->y + r * std::sin(w)), F(z)});
            }
        }
        g.SetColorAndFont(m.Darstellung.ColorSymbolPurn, false, "Arial", 0, 0.0f);
        g.DrawPolygon(kreis, true);
        kreis.insert(kreis.end(), {kreis[0], kreis[1], kreis[2]});
        g.SetColorAndFont(0, false, "Arial", 0, 0.0f);
        g.DrawPolyline(kreis);
    }
}

void DrawMassketten3D(const CKelfData& m, CVistra3D& g) {
    const CKelfDarstellung& d = m.Darstellung;
    if (d.Bemassung3d == 0) return;
    g.SetColorAndFont(d.ColorSymbolLinie, false, "Arial", 0, TextHoehe3D(m, d.SchriftGroesseLinie));
    g.SetLineStyle(d.ColorSymbolLinie, false, 2, 1.0f);
    for (const CKelfMasskette& k : m.Massketten) {
        const std::size_t n = std::min(k.XArray.size(), k.YArray.size());
        for (std::size_t i = 1; i < n; ++i) {
            const double xa = k.XArray[i - 1], ya = k.YArray[i - 1], xb = k.XArray[i], yb = k.YArray[i];
            const std::array<float, 3> p1{F(xa), F(ya), 0.0f}, p2{F(xb), F(yb), 0.0f},
                p3{F(xb + k.vx), F(yb + k.vy), 0.0f};
            const std::array<float, 3> p4 = k.BinX != 0 ? std::array<float, 3>{F(xb - xa), 0.0f, 0.0f}
                                                        : std::array<float, 3>{0.0f, F(yb - ya), 0.0f};
            g.DrawDimension(p1, p2, p3, p4, "");
        }
    }
}

}  // namespace kelf::grafik
