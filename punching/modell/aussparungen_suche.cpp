#include "punching/modell/aussparungen_suche.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "model/kelf_eingabe.h"
#include "model/kelf_geometrie.h"
#include "punching/purn_daten.h"

namespace kelf::durchstanz {
namespace {

// Points of two lines closer than this are one corner (m), as the model's own point search.
constexpr double kGleicherPunkt = 0.0001;

bool Gleich(const Ecke& a, const Ecke& b) {
    return std::fabs(a.x - b.x) < kGleicherPunkt && std::fabs(a.y - b.y) < kGleicherPunkt;
}

std::optional<Ecke> Lage(const CKelfPunkt* p) {
    if (p == nullptr) return std::nullopt;
    return Ecke{p->X.GetValue(), p->Y.GetValue()};
}

struct Naechste {
    Ecke ecke;
    double abstand;
};

// The corner of `ecken` nearest to (x, y); the running minimum starts at `start`, so a
// candidate farther away keeps `start` as its distance. Ties keep the earlier corner.
Naechste NaechsteEcke(const std::vector<Ecke>& ecken, double x, double y, double start) {
    Naechste n{{0.0, 0.0}, start};
    for (const Ecke& e : ecken) {
        const double a = std::hypot(e.x - x, e.y - y);
        if (a < n.abstand) n = {e, a};
    }
    return n;
}

// The start and end points of the lines, in order.
std::vector<Ecke> Linienenden(const std::vector<const CKelfLinie*>& linien) {
    std::vector<Ecke> ecken;
    for (const CKelfLinie* l : linien)
        for (const CKelfPunkt* p : {l->StartPunkt.Get(), l->EndPunkt.Get()})
            if (const auto e = Lage(p)) ecken.push_back(*e);
    return ecken;
}

// The distance from (x, y) to the nearest point of the lines: an opening whose edge passes beside the
// column weakens its perimeter however far its corners are.
double AbstandZumUmriss(const std::vector<const CKelfLinie*>& linien, double x, double y) {
    double abstand = INFINITY;
    for (const CKelfLinie* l : linien) {
        const auto a = Lage(l->StartPunkt.Get());
        const auto b = Lage(l->EndPunkt.Get());
        if (!a || !b) continue;
        const double dx = b->x - a->x, dy = b->y - a->y, l2 = dx * dx + dy * dy;
        const double t = l2 > 0.0 ? std::clamp(((x - a->x) * dx + (y - a->y) * dy) / l2, 0.0, 1.0) : 0.0;
        abstand = std::min(abstand, std::hypot(a->x + t * dx - x, a->y + t * dy - y));
    }
    return abstand;
}

struct Rechteck {
    double x1, y1, x2, y2;  // m
};

// The outline as a rectangle parallel to the axes: every corner on its bounding box's corners, and the
// area the box's. Nothing for any other outline.
std::optional<Rechteck> AchsenRechteck(const std::vector<Ecke>& ecken, double flaeche) {
    if (ecken.empty()) return std::nullopt;
    Rechteck r{ecken[0].x, ecken[0].y, ecken[0].x, ecken[0].y};
    for (const Ecke& e : ecken) {
        r.x1 = std::min(r.x1, e.x);
        r.y1 = std::min(r.y1, e.y);
        r.x2 = std::max(r.x2, e.x);
        r.y2 = std::max(r.y2, e.y);
    }
    for (const Ecke& e : ecken) {
        const bool aufX = std::fabs(e.x - r.x1) < kGleicherPunkt || std::fabs(e.x - r.x2) < kGleicherPunkt;
        const bool aufY = std::fabs(e.y - r.y1) < kGleicherPunkt || std::fabs(e.y - r.y2) < kGleicherPunkt;
        if (!aufX || !aufY) return std::nullopt;
    }
    const double box = (r.x2 - r.x1) * (r.y2 - r.y1);
    if (!(box > 0.0) || std::fabs(std::fabs(flaeche) - box) > 1e-6 * box) return std::nullopt;
    return r;
}

class Suche {
public:
    Suche(CPurnDaten& fall, double x, double y, double searchBase, Meldungen& meldungen)
        : fall_(fall),
          x_(x),
          y_(y),
          reichweite_(searchBase * 0.01),
          start_(searchBase * 0.02),
          meldungen_(meldungen) {}

    // Adds the opening bounded by `linien`, of area `flaeche` (m²) and centroid `schwerpunkt`, when
    // its outline passes within reach; `nummer` names it in the message. A rectangle parallel to
    // the axes is stored as it is; any other outline as the square of its area at its nearest corner.
    void Pruefe(const std::vector<const CKelfLinie*>& linien, const std::vector<Ecke>& umriss, double flaeche,
                const Ecke& schwerpunkt, int nummer) {
        const std::vector<Ecke> ecken = Linienenden(linien);
        const Naechste ecke = NaechsteEcke(ecken, x_, y_, start_);
        if (!(ecke.abstand < reichweite_) && !(AbstandZumUmriss(linien, x_, y_) < reichweite_)) return;
        if (fall_.Naus >= CPurnDaten::kMaxAussparungen) {
            meldungen_.push_back(
                Text("Es wurden bereits 5 Löcher gefunden. Das Loch mit der Nummer %d kann nicht "
                     "mehr berücksichtigt werden.",
                     {static_cast<long>(nummer)}));
            return;
        }
        PurnAussparung& a = fall_.Aussparungen[static_cast<std::size_t>(fall_.Naus++)];
        a.Typaus = 0;
        if (const auto r = AchsenRechteck(umriss, flaeche)) {
            a.Baus = (r->x2 - r->x1) * 100.0;
            a.Daus = (r->y2 - r->y1) * 100.0;
            a.Xaus = ((r->x1 + r->x2) / 2.0 - x_) * 100.0;
            a.Yaus = ((r->y1 + r->y2) / 2.0 - y_) * 100.0;
            return;
        }
        // Found by its edge, its nearest corner may lie beyond the running minimum's start.
        const Naechste n = ecke.abstand < reichweite_ ? ecke : NaechsteEcke(ecken, x_, y_, INFINITY);
        const double s = std::sqrt(std::fabs(flaeche)) * 100.0;  // cm
        const double t = s * 0.005;                              // half a side, m
        const double xs = n.ecke.x >= schwerpunkt.x ? n.ecke.x - t : n.ecke.x + t;
        const double ys = n.ecke.y >= schwerpunkt.y ? n.ecke.y - t : n.ecke.y + t;
        a.Baus = s;
        a.Daus = s;
        a.Xaus = (xs - x_) * 100.0;
        a.Yaus = (ys - y_) * 100.0;
    }

private:
    CPurnDaten& fall_;
    double x_, y_, reichweite_, start_;
    Meldungen& meldungen_;
};

struct Kontur {
    std::vector<const CKelfLinie*> linien;
    std::vector<Ecke> ecken;  // corner points in chaining order, the first not repeated
    double laenge = 0.0;      // total length, cut to whole metres after every line
};

// Chains the free-edge lines into closed contours. Nothing when the line data are faulty: a
// chain that runs into a dead end after its first line, or more rounds than lines.
std::optional<std::vector<Kontur>> Konturen(std::vector<const CKelfLinie*> frei) {
    std::vector<Kontur> konturen;
    const std::size_t runden_max = frei.size();
    std::size_t runden = 0;
    while (!frei.empty()) {
        const CKelfLinie* erste = frei.front();
        frei.erase(frei.begin());
        const auto a = Lage(erste->StartPunkt.Get());
        const auto e = Lage(erste->EndPunkt.Get());
        if (!a || !e) return std::nullopt;
        Kontur k;
        k.linien.push_back(erste);
        k.ecken = {*a};
        k.laenge = std::trunc(LinienLaenge(*erste));
        Ecke offen = *e;
        bool geschlossen = Gleich(offen, *a);
        while (!geschlossen) {
            if (++runden > runden_max) return std::nullopt;
            const auto it = std::find_if(frei.begin(), frei.end(), [&](const CKelfLinie* l) {
                const auto s = Lage(l->StartPunkt.Get());
                const auto t = Lage(l->EndPunkt.Get());
                return s && t && (Gleich(*s, offen) || Gleich(*t, offen));
            });
            if (it == frei.end()) break;
            const CKelfLinie* l = *it;
            frei.erase(it);
            const Ecke s = *Lage(l->StartPunkt.Get());
            const Ecke t = *Lage(l->EndPunkt.Get());
            k.ecken.push_back(offen);
            offen = Gleich(s, offen) ? t : s;
            k.linien.push_back(l);
            k.laenge = std::trunc(k.laenge + LinienLaenge(*l));
            geschlossen = Gleich(offen, *a);
        }
        if (geschlossen) {
            konturen.push_back(std::move(k));
        } else if (k.linien.size() > 1) {
            return std::nullopt;
        }
        // A single line that meets nothing is dropped.
    }
    return konturen;
}

}  // namespace

void FindAussparungen(const CKelfEingabe& m, CPurnDaten& fall, double x, double y, double searchBase,
                      Meldungen& meldungen) {
    for (int i = 0; i < std::min(fall.Naus, CPurnDaten::kMaxAussparungen); ++i)
        fall.Aussparungen[static_cast<std::size_t>(i)] = PurnAussparung{};
    fall.Naus = 0;

    std::vector<const CKelfLinie*> frei;
    for (const CKelfLinie& l : m.Linien)
        if (l.Region1 == 0 || l.Region2 == 0) frei.push_back(&l);

    Suche suche(fall, x, y, searchBase, meldungen);
    for (const CKelfRegion& r : m.Regionen) {
        if (!r.IstLoch()) continue;
        std::vector<const CKelfLinie*> umriss;
        for (int i = 0; i < std::min(r.RegionMaxLinien, CKelfRegion::kMaxLinien); ++i)
            if (const CKelfLinie* l = m.GetLinie(r.RegLinienNummer[static_cast<std::size_t>(i)]))
                umriss.push_back(l);
        const std::vector<Ecke> ecken = RegionUmrissEcken(m, r);
        const Flaechenwerte f = PolygonFlaeche(ecken);
        suche.Pruefe(umriss, ecken, f.Flaeche, {f.SchwerpunktX, f.SchwerpunktY}, r.RegionsNummer);
        std::erase_if(frei, [&](const CKelfLinie* l) {
            return std::find(umriss.begin(), umriss.end(), l) != umriss.end();
        });
    }

    const auto konturen = Konturen(std::move(frei));
    if (!konturen) {
        meldungen.push_back(
            Text("Bestimmung des Abstandes des Durchstanzpunktes zu Löchern\n durch fehlerhafte "
                 "Liniendaten nicht möglich.\nLöcher werden beim Durchstanznachweis nicht "
                 "berücksichtigt!"));
        return;
    }
    if (konturen->size() < 2) return;
    std::size_t aussen = 0;
    for (std::size_t i = 1; i < konturen->size(); ++i)
        if ((*konturen)[i].laenge > (*konturen)[aussen].laenge) aussen = i;
    for (std::size_t i = 0; i < konturen->size(); ++i) {
        if (i == aussen) continue;
        const Kontur& k = (*konturen)[i];
        const Flaechenwerte f = PolygonFlaeche(k.ecken);
        suche.Pruefe(k.linien, k.ecken, f.Flaeche, {f.SchwerpunktX, f.SchwerpunktY},
                     k.linien.front()->LinienNummer);
    }
}

}  // namespace kelf::durchstanz
