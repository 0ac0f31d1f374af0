// Loads in 3D: arrows along +z (downward) with head size 0.2. Point loads
// stand at z = −0.1 with length Pza / Lastverhaeltnisfaktor; line loads run
// along their line at z = 0 with one arrow per 2 m (the integer part of the
// length halved); area and volume loads stand on their plate's outline at the
// loaded face z = −0.005 × thickness (cm), lengths Pza / 3 and
// Pza × thickness / 300. Temperature loads draw nothing.
#include <array>
#include <cmath>
#include <vector>

#include "graphics/beschriftung.h"
#include "graphics/system3d.h"
#include "model/kelf_data.h"
#include "model/kelf_geometrie.h"
#include "platform/vistra/graph3d.h"

namespace kelf::grafik {

namespace {

constexpr std::array<float, 3> kRichtung{0.0f, 0.0f, 1.0f};
constexpr float kKopf = 0.2f;

float F(double v) {
    return static_cast<float>(v);
}

// Start ("Pza") or end ("Pze") label of a line primitive by TypSchriftLast.
std::string LinienlastText(int typ, const CKelfLast& l, double wert, bool ende) {
    const std::string nr = std::to_string(l.LastNummer), lf = "(LF" + std::to_string(l.LastFallnummer) + ")";
    const std::string w = std::string(ende ? "Pze=" : "Pza=") + Zahl2(wert) + " kN/m";
    switch (typ) {
        case 1:
            return "Pz" + lf;
        case 2:
            return w;
        case 3:
            return "Pz" + nr + lf;
        case 4:
            return "Pz" + nr + "=(" + w + ")";
        case 5:
            return "Pz" + nr + lf + "=(" + w + ")";
        case 6:
            return "Pz" + lf + "=(" + w + ")";
        default:
            return "Pz" + nr;
    }
}

int Pfeile(double laenge) {
    return std::isfinite(laenge) && laenge > 0.0 ? static_cast<int>(laenge) / 2 : 0;
}

}  // namespace

void DrawLasten3D(const CKelfData& m, const Ansicht2D& a, CVistra3D& g, const WarnungsSenke& warnung) {
    const CKelfDarstellung& d = m.Darstellung;
    const float h = TextHoehe3D(m, d.SchriftGroesseLast);
    const double teiler = m.Lastverhaeltnisfaktor != 0 ? m.Lastverhaeltnisfaktor : 1;
    const auto farbe = [&] { g.SetColorAndFont(d.ColorSchriftLast, false, "Arial", 0, h); };
    for (const CKelfLast& l : m.Lasten) {
        if (a.DargestellterLastfall != 0 && a.DargestellterLastfall != l.LastFallnummer) continue;
        const std::vector<int> liste = CKelfData::ParseListe(l.Liste);
        const double pza = l.Pza.GetValue(), pze = l.Pze.GetValue();
        const bool text = d.SchriftLast3d != 0, symbol = d.SymbolLast != 0;
        const auto linienlast = [&](double x1, double y1, double x2, double y2, double wa, double we) {
            if (!symbol) return;
            farbe();
            const std::array<float, 3> p1{F(x1), F(y1), 0.0f}, p2{F(x2), F(y2), 0.0f};
            g.DrawLineLoad(p1, p2, kRichtung, kKopf, F(wa / teiler), F(we / teiler),
                           Pfeile(std::hypot(x2 - x1, y2 - y1)),
                           text ? LinienlastText(d.TypSchriftLast, l, wa, false) : std::string(),
                           text ? LinienlastText(d.TypSchriftLast, l, we, true) : std::string());
        };
        switch (l.LastTyp) {
            case CKelfLast::kPunktlast:
            case CKelfLast::kGeomPunktlast:
                for (const int nr : liste) {
                    const CKelfPunkt* p = m.GetPunkt(nr);
                    if (p == nullptr || !symbol) continue;
                    farbe();
                    const std::array<float, 3> ort{F(p->X.GetValue()), F(p->Y.GetValue()), -0.1f};
                    g.DrawLoadArrow(ort, kRichtung, kKopf, F(pza / teiler),
                                    text ? LastText(d.TypSchriftLast, l, pza, pze) : std::string());
                }
                break;
            case CKelfLast::kLinienlast:
                for (const int nr : liste) {
                    const CKelfLinie* li = m.GetLinie(nr);
                    if (li == nullptr || li->StartPunkt.IsNull() || li->EndPunkt.IsNull()) continue;
                    linienlast(li->StartPunkt.Get()->X.GetValue(), li->StartPunkt.Get()->Y.GetValue(),
                               li->EndPunkt.Get()->X.GetValue(), li->EndPunkt.Get()->Y.GetValue(), pza, pze);
                }
                break;
            case CKelfLast::kGeomLinienlast:
                for (std::size_t i = 1; i < liste.size(); ++i) {
                    const CKelfPunkt *p = m.GetPunkt(liste[i - 1]), *q = m.GetPunkt(liste[i]);
                    if (p == nullptr || q == nullptr) {
                        // Reported, not asked: a drawing never stops for an answer.
                        const int fehlt = p == nullptr ? liste[i - 1] : liste[i];
                        if (warnung)
                            warnung(Fuelle(Tx("Geom. Linienlast für Punkt %d kann nicht gesetz werden\n"
                                              "Berechnung ohne Punkt %d."),
                                           {double(fehlt), double(fehlt)}));
                        continue;
                    }
                    linienlast(p->X.GetValue(), p->Y.GetValue(), q->X.GetValue(), q->Y.GetValue(), pza, pza);
                }
                break;
            case CKelfLast::kFlaechenlast:
            case CKelfLast::kVolumenlast:
                for (const int nr : liste) {
                    const CKelfRegion* r = m.GetRegion(nr);
                    if (r == nullptr || !symbol) continue;
                    const std::vector<Ecke> ecken = RegionUmrissEcken(m, *r);
                    if (ecken.size() < 3) continue;
                    const double z = -0.005 * r->RegionDicke;
                    const double laenge =
                        l.LastTyp == CKelfLast::kFlaechenlast ? pza / 3.0 : pza * r->RegionDicke / 300.0;
                    std::vector<float> punkte, laengen(ecken.size(), F(laenge));
                    for (const Ecke& e : ecken) punkte.insert(punkte.end(), {F(e.x), F(e.y), F(z)});
                    farbe();
                    g.DrawAreaLoad(punkte, kRichtung, kKopf, laengen,
                                   text ? LastText(d.TypSchriftLast, l, pza, pze) : std::string());
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace kelf::grafik
