#include "graphics/nachweis_ansichten.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "graphics/ansicht2d.h"
#include "graphics/region_flaeche.h"
#include "graphics/schlankheit.h"
#include "model/editing/region_umriss.h"
#include "model/kelf_data.h"
#include "model/region_dicke.h"
#include "platform/vistra/graph2d.h"
#include "platform/vistra/iso_lines.h"
#include "platform/vistra/number_format.h"

namespace kelf::grafik {

namespace {

std::string Z2(double v) {
    return vistra::FormatNumber("%.2lf", v);
}

// The stretch of the area along a line through `innen` (horizontal, or vertical with `senkrecht`) that
// holds it: its two ends, or none where the contours do not enclose the point on both sides.
std::optional<std::pair<double, double>> Strecke(const std::vector<std::vector<EbenenPunkt>>& bereich,
                                                 EbenenPunkt innen, bool senkrecht) {
    const auto u = [senkrecht](EbenenPunkt p) { return senkrecht ? p.y : p.x; };  // along the line
    const auto v = [senkrecht](EbenenPunkt p) { return senkrecht ? p.x : p.y; };  // across it
    bool l = false, r = false;
    double links = u(innen), rechts = u(innen);
    for (const std::vector<EbenenPunkt>& kontur : bereich)
        for (std::size_t i = 0, j = kontur.size() - 1; i < kontur.size(); j = i++) {
            const EbenenPunkt p = kontur[j], q = kontur[i];
            if ((v(p) > v(innen)) == (v(q) > v(innen))) continue;
            const double s = u(p) + (v(innen) - v(p)) / (v(q) - v(p)) * (u(q) - u(p));
            if (s <= u(innen) && (!l || s > links)) links = s, l = true;
            if (s >= u(innen) && (!r || s < rechts)) rechts = s, r = true;
        }
    if (!l || !r || !std::isfinite(links) || !std::isfinite(rechts)) return std::nullopt;
    return std::pair{links, rechts};
}

// Whether the point lies on the area (inside an odd number of its contours).
bool AufBereich(const std::vector<std::vector<EbenenPunkt>>& bereich, EbenenPunkt p) {
    bool innen = false;
    for (const std::vector<EbenenPunkt>& kontur : bereich)
        for (std::size_t i = 0, j = kontur.size() - 1; i < kontur.size(); j = i++) {
            const EbenenPunkt a = kontur[j], b = kontur[i];
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
                innen = !innen;
        }
    return innen;
}

// Where a verdict's text starts (its lower left corner): near the left end of the plate's area across its
// inner point, and near the lower end of the area through it, so that the text runs up and to the right
// over the area (above an opening under the inner point, not across it). The picture's window is fitted
// to every text where it starts: one started in the middle of a field reaches over the next field or past
// the slab's edge, and the window, fitted to it, shrinks the slab until no field holds it.
EbenenPunkt VerdiktAnfang(const std::vector<std::vector<EbenenPunkt>>& bereich, EbenenPunkt innen) {
    const auto quer = Strecke(bereich, innen, false);
    const auto hoch = Strecke(bereich, innen, true);
    if (!quer || !hoch) return innen;
    const EbenenPunkt anfang{quer->first + 0.04 * (quer->second - quer->first),
                             hoch->first + 0.05 * (hoch->second - hoch->first)};
    return AufBereich(bereich, anfang) ? anfang : innen;
}

}  // namespace

std::vector<double> NormierteHauptmomente(const CKelfData& model) {
    const std::size_t n = model.FEKnoten.size();
    std::vector<double> werte(n, 0.0);
    const int fall = model.Ergebnis.SlotCombinationExtremum();
    double p = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const int k = static_cast<int>(i);
        const double mxx = model.Ergebnis.Get(k, fall, 1);
        const double myy = model.Ergebnis.Get(k, fall, 2);
        const double mxy = model.Ergebnis.Get(k, fall, 3);
        werte[i] = (mxx + myy) / 2.0 - std::sqrt((mxx - myy) * (mxx - myy) + 4.0 * mxy * mxy) / 2.0;
        p = std::max(p, std::fabs(werte[i]));
    }
    for (double& w : werte) w = p > 0.0 ? w / p : 0.0;
    const auto randKnoten = [&](int k) {
        if (k >= 0 && static_cast<std::size_t>(k) < n && werte[static_cast<std::size_t>(k)] > 0.0)
            werte[static_cast<std::size_t>(k)] = 0.0;
    };
    // Element edges by the places of their ends (nodes split off along a support share a place): an
    // edge on a line that one element alone has lies on the mesh's edge, the outline or an opening's.
    using Ort = std::pair<long long, long long>;
    const auto ort = [&](int k) -> std::optional<Ort> {
        if (k < 0 || static_cast<std::size_t>(k) >= n) return std::nullopt;
        const CKelfFEKnoten& kn = model.FEKnoten[static_cast<std::size_t>(k)];
        return Ort{std::llround(kn.x * 1e6), std::llround(kn.y * 1e6)};
    };
    struct Kante {
        int anzahl = 0;
        bool aufLinie = false;
    };
    std::map<std::pair<Ort, Ort>, Kante> kanten;
    for (const CKelfFEElement& el : model.FEElemente) {
        for (std::size_t e = 0; e < 4; ++e) {
            const int a = el.Knoten[e], b = el.Knoten[(e + 1) % 4];
            const auto oa = ort(a), ob = ort(b);
            if (!oa || !ob || *oa == *ob) continue;  // the closing edge of a three-node element
            const int linieNr = CKelfFEElement::LinieAusKantencode(el.Kantencode[e]);
            Kante& kante = kanten[std::minmax(*oa, *ob)];
            ++kante.anzahl;
            kante.aufLinie = kante.aufLinie || linieNr != 0;
            if (linieNr == 0) continue;
            const CKelfLinie* linie = model.GetLinie(linieNr);
            if (linie == nullptr || linie->Region1 == 0 || linie->Region2 != 0) continue;
            randKnoten(a);
            randKnoten(b);
        }
    }
    std::map<Ort, std::vector<int>> anOrt;
    for (std::size_t k = 0; k < n; ++k) anOrt[*ort(static_cast<int>(k))].push_back(static_cast<int>(k));
    for (const auto& [orte, kante] : kanten) {
        if (kante.anzahl != 1 || !kante.aufLinie) continue;
        for (const Ort& o : {orte.first, orte.second})
            for (const int k : anOrt[o]) randKnoten(k);
    }
    return werte;
}

std::vector<double> NachweisKnotenwerte(const CKelfData& model, const ErgebnisAnsicht& a) {
    if (a.NachweisAnsicht == 1) return NormierteHauptmomente(model);
    if (a.NachweisAnsicht != 0) return Knotenwerte(model, a, a.ErgebnisTyp);
    const CErgebnisFeld& e = model.Ergebnis;
    const int ext = e.SlotCombinationExtremum();
    constexpr double kNoetig = 0.00001;  // cm²/m: any requirement at all
    // The largest requirement of the designed nodes; a node not designed has none to show (NaN).
    double groesste = 0.0;
    std::vector<double> werte(model.FEKnoten.size(), 0.0);
    std::vector<bool> ohne(werte.size(), false);
    for (std::size_t i = 0; i < werte.size(); ++i)
        for (int k = 17; k <= 20; ++k) {
            const double v = e.Get(static_cast<int>(i), ext, k);
            if (IstNichtBemessen(k, v))
                ohne[i] = true;
            else
                groesste = std::max(groesste, v);
        }
    for (std::size_t i = 0; i < werte.size(); ++i) {
        bool noetig = false;
        for (int k = 17; k <= 20; ++k) noetig |= std::fabs(e.Get(static_cast<int>(i), ext, k)) > kNoetig;
        werte[i] = ohne[i] ? std::numeric_limits<double>::quiet_NaN() : noetig ? groesste : 0.0;
    }
    return werte;
}

std::string NachweisStatusText(int ansicht, int drawGray) {
    switch (ansicht) {
        case 0:
            return drawGray == 1 ? "Extremum LK Weiss: as >0.0 / Schwarz:  as=0.0"
                                 : "Extremum LK Rot: as >0.0 / Blau: as=0.0";
        case 1:
            return "Übergang ROT/BLAU Hauptmomentennullinie";
        case 2:
            return "Verformungsnachweis";
        default:
            return {};
    }
}

void DrawVorzeichenFeld(CVistra2D& g, std::span<const double> dreiecke, int drawGray) {
    // Two equal bands whose common boundary is the sign limit.
    g.DrawIsoAreas(dreiecke, kVorzeichenGrenze - 1.0, kVorzeichenGrenze + 1.0, 2, drawGray);
}

int DrawNulllinien(CVistra2D& g, std::span<const double> dreiecke) {
    int n = 0;
    g.SetPen(0, 0, 3, true);
    for (const vistra::IsoLine& l : vistra::ExtractIsoLines(dreiecke, kVorzeichenGrenze)) {
        if (!l.closed || l.points.size() < 3) continue;
        std::vector<double> x, y;
        for (const vistra::Pt& p : l.points) x.push_back(p.x), y.push_back(p.y);
        g.DrawPolygon(x, y);
        ++n;
    }
    return n;
}

std::string SchlankheitsText(int typ, double li, double dickeCm) {
    const double d = kelf::CmInMetern(dickeCm);
    const double r = li / d;
    const std::string kopf = "li/d=" + Z2(li) + "/" + Z2(d) + "=" + Z2(r);
    if (typ == 0) return kopf + (r >= 35.0 ? ">35" : "<35");
    const double grenze = 150.0 / li;
    return kopf + (r >= grenze ? ">" : "<") + "150.0/li=" + Z2(grenze);
}

const CKelfRegion* VerformungsPlatte(const CKelfData& m, const CKelfVerformung& v) {
    if (const CKelfRegion* r = v.Platte.Get()) return r;
    const CKelfRegion* r = m.GetRegion(v.Nummer);
    return r != nullptr && !r->IstLoch() ? r : nullptr;
}

std::string VerformungsBeschriftung(const CKelfData& m, const CKelfVerformung& v) {
    // In lines, so that it stands inside a field of a few metres on a small plan in a large font: li over
    // d, the ratio with its limit, the verdict. Broken before the ratio's "=", the second line reads on
    // from the first.
    std::string text = nachweise::PruefeSchlankheit(m, v).text;
    if (const std::size_t i = text.find(" nicht erfüllt"); i != std::string::npos) text[i] = '\n';
    constexpr std::string_view kKopf = "li/d=";
    const std::size_t i = text.find('=', kKopf.size());
    if (!text.starts_with(kKopf) || i == std::string::npos) return text;
    return text.substr(0, i) + '\n' + text.substr(i);
}

void DrawVerformungsAnsicht(CVistra2D& g, const CKelfData& m, double schriftFaktor) {
    const CKelfDarstellung& d = m.Darstellung;
    for (const bool loch : {false, true}) {
        g.SetPen(loch ? d.ColorObjektLoch : d.ColorObjektPlatte, 0, 0, true);
        for (const CKelfRegion& r : m.Regionen) {
            if (r.IstLoch() != loch) continue;
            const Umriss u = UmrissVon(m, r);
            std::vector<double> x, y;
            for (const EbenenPunkt& p : u.Ecken()) x.push_back(p.x), y.push_back(p.y);
            g.DrawPolygon(x, y);
        }
    }
    g.SetPen(d.ColorSchriftPlatte, 0, 3, true);
    const int groesse = Schriftgroesse(d.SchriftGroessePlatte, schriftFaktor);
    // The verdicts are what the view is for: never left out of a crowded plan.
    g.KeepTexts(true);
    for (const CKelfVerformung& v : m.Verformungen) {
        const CKelfRegion* platte = VerformungsPlatte(m, v);
        if (platte == nullptr || !(v.li > 0.1) || !(v.dicke > 0.0)) continue;
        // Each verdict on its own plate's area, clear of its lines and openings: beside the next field's
        // or across the edge it would be read as that field's or as no plate's.
        const std::vector<std::vector<EbenenPunkt>> bereich = RegionBereich(m, *platte);
        std::vector<double> xs, ys;
        std::vector<int> groessen;
        for (const std::vector<EbenenPunkt>& kontur : bereich) {
            for (const EbenenPunkt& p : kontur) xs.push_back(p.x), ys.push_back(p.y);
            groessen.push_back(static_cast<int>(kontur.size()));
        }
        const EbenenPunkt f = VerdiktAnfang(bereich, RegionInnenpunkt(m, *platte));
        // The limit and verdict of the design code, as the report prints them.
        g.DrawAreaText(f.x, f.y, xs, ys, groessen, groesse, VerformungsBeschriftung(m, v));
    }
    g.KeepTexts(false);
}

}  // namespace kelf::grafik
