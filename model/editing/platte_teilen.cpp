// CKelfData::SplitPlatte (declared in model/kelf_data.h): divides one plate
// into two along a polyline.
//
// The polyline is checked whole first: it must not cross itself, its end
// segments meet the plate's boundary in exactly two points A and B (crossings
// inside a boundary line, or boundary points lying on them), and the chain A,
// P1 … Pm-2, B runs inside the plate, away from every line and hole, so that
// both halves are simple outlines that share the new lines and hold every hole
// of the plate on one side. Only then are the boundary lines split, the region
// numbers above the plate moved up and the two line lists built.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "model/editing/ebenen_geometrie.h"
#include "model/editing/edit_meldung.h"
#include "model/editing/neue_datensaetze.h"
#include "model/editing/region_umriss.h"
#include "model/editing/regionen_nummern.h"
#include "model/editing/ueberschneidung.h"
#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"

namespace {

using kelf::EbenenPunkt;

// Crossings of an end segment count only in the middle 90 % of a line; near a
// line's ends the polyline must meet the boundary at a point of the plate.
constexpr double kSRand = 0.05;

struct Kreuzung {
    EbenenPunkt punkt;
    int linie = 0;
};

// A point where the polyline meets the plate: a crossing (split there) or an
// existing boundary point.
struct Treffpunkt {
    EbenenPunkt lage;
    int kreuzung = -1;
    const CKelfPunkt* punkt = nullptr;
};

bool Listet(const CKelfRegion& r, int linie) {
    const int n = std::min(r.RegionMaxLinien, CKelfRegion::kMaxLinien);
    return std::find(r.RegLinienNummer.begin(), r.RegLinienNummer.begin() + n, linie) !=
           r.RegLinienNummer.begin() + n;
}

std::span<const std::int32_t> Linienliste(const CKelfRegion& r) {
    const int n = std::clamp(r.RegionMaxLinien, 0, CKelfRegion::kMaxLinien);
    return {r.RegLinienNummer.data(), static_cast<std::size_t>(n)};
}

// The point line u shares with line v.
const CKelfPunkt* Gelenk(const CKelfLinie* u, const CKelfLinie* v) {
    if (u == nullptr || v == nullptr) return nullptr;
    for (const CKelfPunkt* p : {u->EndPunkt.Get(), u->StartPunkt.Get()})
        if (p != nullptr && (p == v->StartPunkt.Get() || p == v->EndPunkt.Get())) return p;
    return nullptr;
}

}  // namespace

kelf::EditErgebnis CKelfData::SplitPlatte(const std::vector<double>& x, const std::vector<double>& y) {
    constexpr std::string_view kSchneidetRand =
        "Polylinie schneidet nicht genau zwei Randlinien einer Platte. Teilung nicht möglich.";
    constexpr std::string_view kSchneidetMehr =
        "Polylinie schneidet mehr als 2 Randlinien einer Platte. Teilung nicht möglich.";
    if (x.size() != y.size()) return kelf::Abgelehnt("Polylinie ist unvollständig. Teilung nicht möglich.");
    const std::size_t m = x.size();
    if (m < 2) return kelf::Abgelehnt("Platte kann nicht mit einem einzelnen Punkt geschnitten werden.");
    std::vector<EbenenPunkt> P;
    for (std::size_t i = 0; i < m; ++i) {
        P.push_back({x[i], y[i]});
        if (!kelf::Endlich(P.back()))
            return kelf::Abgelehnt("Eine Koordinate der Polylinie ist keine Zahl. Teilung nicht möglich.");
        if (i > 0 && kelf::GleicherPunkt(P[i - 1], P[i]))
            return kelf::Abgelehnt(
                "Zwei aufeinander folgende Punkte der Polylinie fallen zusammen. Teilung nicht möglich.");
    }

    // 2. Self-crossing, and a polyline that runs back on itself.
    for (std::size_t i = 0; i + 1 < m; ++i) {
        for (std::size_t j = i + 1; j + 1 < m; ++j) {
            const auto k = kelf::Beruehrung(P[i], P[i + 1], P[j], P[j + 1]);
            const bool nachbarn = j == i + 1;
            if (k.art == kelf::StreckenBeruehrung::Ueberlappung ||
                (k.art == kelf::StreckenBeruehrung::Beruehrung && !nachbarn))
                return kelf::Abgelehnt("Polylinie überschneidet sich selbst. Teilung nicht möglich.");
        }
    }

    // 3. Crossings of the end segments with the lines.
    std::vector<std::pair<EbenenPunkt, EbenenPunkt>> enden{{P[0], P[1]}};
    if (m > 2) enden.push_back({P[m - 2], P[m - 1]});
    std::vector<Kreuzung> kreuzungen;
    for (const CKelfLinie& e : Linien) {
        if (e.StartPunkt.IsNull() || e.EndPunkt.IsNull()) continue;
        const EbenenPunkt s0 = kelf::PunktLage(*e.StartPunkt.Get());
        const EbenenPunkt s1 = kelf::PunktLage(*e.EndPunkt.Get());
        for (const auto& [a, b] : enden) {
            double t = 0.0, s = 0.0;
            if (kelf::Schnittparameter(a, b, s0, s1, t, s) && t >= 0.0 && t <= 1.0 && s >= kSRand &&
                s < 1.0 - kSRand)
                kreuzungen.push_back({kelf::PunktBei(a, b, t), e.LinienNummer});
        }
    }
    if (kreuzungen.size() > 2)
        return kelf::Abgelehnt(
            "Polylinie hat mehr als 2 Schnittpunkte mit vorhanden Linien. Teilung nicht möglich.");

    // 4. The plate and the two points where the polyline meets it.
    auto aufEnde = [&enden](const EbenenPunkt& q) {
        return std::any_of(enden.begin(), enden.end(), [&q](const auto& s) {
            return kelf::AbstandVonStrecke(q, s.first, s.second) < kelf::kGleicherPunkt;
        });
    };
    CKelfRegion* platte = nullptr;
    Treffpunkt t1, t2;
    for (CKelfRegion& r : Regionen) {
        if (r.IstLoch()) continue;
        if (kreuzungen.size() == 2) {
            if (kreuzungen[0].linie == kreuzungen[1].linie || !Listet(r, kreuzungen[0].linie) ||
                !Listet(r, kreuzungen[1].linie))
                continue;
            t1 = {kreuzungen[0].punkt, 0, nullptr};
            t2 = {kreuzungen[1].punkt, 1, nullptr};
            platte = &r;
            break;
        }
        if (kreuzungen.size() == 1 && !Listet(r, kreuzungen[0].linie)) continue;
        const CKelfPunkt* erster = nullptr;
        const CKelfPunkt* zweiter = nullptr;
        for (const int nr : Linienliste(r)) {
            const CKelfLinie* l = GetLinie(nr);
            if (l == nullptr) continue;
            for (const CKelfPunkt* q : {l->StartPunkt.Get(), l->EndPunkt.Get()}) {
                if (q == nullptr || !aufEnde(kelf::PunktLage(*q))) continue;
                if (kreuzungen.size() == 1)
                    zweiter = q;  // the point found last
                else if (erster == nullptr)
                    erster = q;
                else if (q != erster)
                    zweiter = q;
            }
            if (kreuzungen.size() == 1 ? zweiter != nullptr : (erster != nullptr && zweiter != nullptr))
                break;
        }
        if (zweiter == nullptr) continue;
        if (kreuzungen.size() == 1) {
            t1 = {kreuzungen[0].punkt, 0, nullptr};
        } else {
            t1 = {kelf::PunktLage(*erster), -1, erster};
        }
        t2 = {kelf::PunktLage(*zweiter), -1, zweiter};
        platte = &r;
        break;
    }
    if (platte == nullptr) return kelf::Abgelehnt(kSchneidetRand);
    // A is the meeting point nearer to the polyline's start.
    const bool getauscht = kelf::Abstand(t2.lage, P[0]) < kelf::Abstand(t1.lage, P[0]);
    const Treffpunkt A = getauscht ? t2 : t1;
    const Treffpunkt B = getauscht ? t1 : t2;
    if (kelf::GleicherPunkt(A.lage, B.lage)) return kelf::Abgelehnt(kSchneidetRand);

    // The chain of the new lines.
    std::vector<EbenenPunkt> kette{A.lage};
    for (std::size_t i = 1; i + 1 < m; ++i) kette.push_back(P[i]);
    kette.push_back(B.lage);
    for (std::size_t i = 0; i + 1 < kette.size(); ++i)
        if (kelf::GleicherPunkt(kette[i], kette[i + 1]))
            return kelf::Abgelehnt(
                "Zwei aufeinander folgende Punkte der Polylinie fallen zusammen. Teilung nicht möglich.");

    // 5. The chain meets lines only at A and B, and runs inside the plate.
    for (std::size_t i = 0; i + 1 < kette.size(); ++i) {
        const EbenenPunkt& a = kette[i];
        const EbenenPunkt& b = kette[i + 1];
        for (const CKelfLinie& e : Linien) {
            if (e.StartPunkt.IsNull() || e.EndPunkt.IsNull()) continue;
            const auto k = kelf::Beruehrung(a, b, kelf::PunktLage(*e.StartPunkt.Get()),
                                            kelf::PunktLage(*e.EndPunkt.Get()));
            if (k.art == kelf::StreckenBeruehrung::Keine) continue;
            const bool amTreffpunkt = k.art == kelf::StreckenBeruehrung::Beruehrung && !k.innenErste &&
                                      ((i == 0 && kelf::GleicherPunkt(k.punkt, A.lage)) ||
                                       (i + 2 == kette.size() && kelf::GleicherPunkt(k.punkt, B.lage)));
            if (!amTreffpunkt) return kelf::Abgelehnt(kSchneidetMehr);
        }
    }
    const kelf::Umriss umriss = kelf::UmrissVon(*this, *platte);
    std::vector<CKelfRegion*> loecher;
    std::vector<kelf::Umriss> lochUmrisse;
    for (CKelfRegion& r : Regionen)
        if (r.LochinRegion.Get() == platte) {
            loecher.push_back(&r);
            lochUmrisse.push_back(kelf::UmrissVon(*this, r));
        }
    for (std::size_t i = 0; i + 1 < kette.size(); ++i) {
        const EbenenPunkt mitte = kelf::PunktBei(kette[i], kette[i + 1], 0.5);
        if (!kelf::InFlaeche(umriss, lochUmrisse, mitte) ||
            (i > 0 && !kelf::InFlaeche(umriss, lochUmrisse, kette[i])))
            return kelf::Ablehnung(
                kelf::EditText("Polylinie verläuft ausserhalb der Platte %d. Teilung nicht möglich.",
                               platte->RegionsNummer));
    }

    // The two halves as outlines: the boundary from A to B closed by the chain
    // backwards, and from B to A closed by the chain forwards.
    std::vector<EbenenPunkt> rand;
    int iA = -1, iB = -1;
    const auto& ecken = umriss.Ecken();
    for (std::size_t k = 0; k < ecken.size(); ++k) {
        const EbenenPunkt& v = ecken[k];
        const EbenenPunkt& w = ecken[(k + 1) % ecken.size()];
        if (kelf::GleicherPunkt(v, A.lage)) iA = static_cast<int>(rand.size());
        if (kelf::GleicherPunkt(v, B.lage)) iB = static_cast<int>(rand.size());
        rand.push_back(v);
        std::vector<std::pair<double, bool>> aufKante;
        for (const bool istA : {true, false}) {
            const EbenenPunkt& q = istA ? A.lage : B.lage;
            if (!kelf::GleicherPunkt(q, v) && !kelf::GleicherPunkt(q, w) &&
                kelf::AbstandVonStrecke(q, v, w) < kelf::kGleicherPunkt)
                aufKante.push_back({kelf::Parameter(q, v, w), istA});
        }
        std::sort(aufKante.begin(), aufKante.end());
        for (const auto& [t, istA] : aufKante) {
            (istA ? iA : iB) = static_cast<int>(rand.size());
            rand.push_back(istA ? A.lage : B.lage);
        }
    }
    if (iA < 0 || iB < 0) return kelf::Abgelehnt(kSchneidetRand);
    const int nRand = static_cast<int>(rand.size());
    std::vector<EbenenPunkt> haelfte1, haelfte2;
    for (int k = iA; k != iB; k = (k + 1) % nRand) haelfte1.push_back(rand[static_cast<std::size_t>(k)]);
    for (std::size_t i = kette.size() - 1; i > 0; --i) haelfte1.push_back(kette[i]);
    for (int k = iB; k != iA; k = (k + 1) % nRand) haelfte2.push_back(rand[static_cast<std::size_t>(k)]);
    for (std::size_t i = 0; i + 1 < kette.size(); ++i) haelfte2.push_back(kette[i]);
    const kelf::Umriss u1(haelfte1), u2(haelfte2);
    if (!u1.Gueltig() || !u2.Gueltig())
        return kelf::Ablehnung(kelf::EditText(
            "Polylinie verläuft ausserhalb der Platte %d. Teilung nicht möglich.", platte->RegionsNummer));
    if (haelfte1.size() > static_cast<std::size_t>(CKelfRegion::kMaxLinien) ||
        haelfte2.size() > static_cast<std::size_t>(CKelfRegion::kMaxLinien))
        return kelf::Abgelehnt(
            "Eine Hälfte der Platte hätte mehr als 100 Randlinien. Teilung nicht möglich.");
    for (std::size_t i = 0; i < loecher.size(); ++i) {
        const auto& le = lochUmrisse[i].Ecken();
        const auto ganzIn = [&le](const kelf::Umriss& u) {
            return !le.empty() &&
                   std::all_of(le.begin(), le.end(), [&u](const EbenenPunkt& q) { return u.StrengInnen(q); });
        };
        if (!ganzIn(u1) && !ganzIn(u2))
            return kelf::Ablehnung(kelf::EditText("Polylinie schneidet das Loch %d. Teilung nicht möglich.",
                                                  loecher[i]->RegionsNummer));
    }

    // The crossed lines must take their split: a point inside them, and room in
    // the line list of every region that lists them.
    for (const Kreuzung& k : kreuzungen) {
        const CKelfLinie* l = GetLinie(k.linie);
        if (kelf::GleicherPunkt(k.punkt, kelf::PunktLage(*l->StartPunkt.Get())) ||
            kelf::GleicherPunkt(k.punkt, kelf::PunktLage(*l->EndPunkt.Get())))
            return kelf::Abgelehnt(kSchneidetRand);
        for (const CKelfRegion& r : Regionen)
            if (Listet(r, k.linie) && r.RegionMaxLinien >= CKelfRegion::kMaxLinien)
                return kelf::Ablehnung(kelf::EditText(
                    "Bereich %d hat bereits 100 Randlinien. Teilung nicht möglich.", r.RegionsNummer));
    }

    // Everything checked: split the crossed boundary lines (every region that
    // lists one gets its new half), then the meeting points are points.
    kelf::EditErgebnis teilungen;  // the messages of the splits
    auto treffpunkt = [&](const Treffpunkt& t) -> const CKelfPunkt* {
        if (t.punkt != nullptr) return t.punkt;
        const Kreuzung& k = kreuzungen[static_cast<std::size_t>(t.kreuzung)];
        const kelf::EditErgebnis e = SplitLinie(k.linie, k.punkt.x, k.punkt.y);
        kelf::Uebernimm(teilungen, e);
        const CKelfLinie* neu = e.ok ? GetLinie(e.nummer) : nullptr;
        return neu != nullptr ? neu->StartPunkt.Get() : nullptr;
    };
    const CKelfPunkt* pA = treffpunkt(A);
    const CKelfPunkt* pB = treffpunkt(B);

    const int p = platte->RegionsNummer;
    kelf::RegionNummerEinfuegen(*this, p);
    CKelfRegion Q = *platte;
    Q.RegionsNummer = p + 1;
    Q.RegionsUID = kelf::ObjektId(Q.RegionsNummer, kelf::kObjektRegion);
    Q.RegionHatLoch = 0;
    Q.LochinRegion.Reset();

    std::vector<CKelfListPos<CKelfPunkt>> kettenPunkte{Punkte.PosOf(pA)};
    for (std::size_t i = 1; i + 1 < kette.size(); ++i) kettenPunkte.push_back(kelf::PunktAn(*this, kette[i]));
    kettenPunkte.push_back(Punkte.PosOf(pB));
    std::vector<int> N;
    for (std::size_t i = 0; i + 1 < kettenPunkte.size(); ++i)
        N.push_back(kelf::NeueLinie(*this, kettenPunkte[i], kettenPunkte[i + 1], p, p + 1).LinienNummer);

    // Each half keeps the boundary lines of its side and closes with the new
    // lines: P from its first line to the first meeting point, Q from there to
    // the other one.
    const std::span<const std::int32_t> liste = Linienliste(*platte);
    std::vector<int> L(liste.begin(), liste.end());
    L.push_back(L.front());
    std::vector<int> listeP, listeQ;
    auto anhaengenN = [&N](std::vector<int>& ziel, bool vorwaerts) {
        if (vorwaerts)
            ziel.insert(ziel.end(), N.begin(), N.end());
        else
            ziel.insert(ziel.end(), N.rbegin(), N.rend());
    };
    bool sammelnP = true, sammelnQ = false;
    for (std::size_t k = 1; k < L.size(); ++k) {
        const int vorige = L[k - 1];
        if (sammelnP) listeP.push_back(vorige);
        if (sammelnQ) {
            listeQ.push_back(vorige);
            if (CKelfLinie* l = GetLinie(vorige)) {
                if (l->Region1 == p) l->Region1 = p + 1;
                if (l->Region2 == p) l->Region2 = p + 1;
            }
        }
        const CKelfPunkt* gelenk = Gelenk(GetLinie(vorige), GetLinie(L[k]));
        if (gelenk == nullptr || (gelenk != pA && gelenk != pB)) continue;
        if (sammelnP) anhaengenN(listeP, gelenk == pA);
        sammelnP = !sammelnP;
        if (sammelnQ) anhaengenN(listeQ, gelenk == pA);
        sammelnQ = !sammelnQ;
    }
    auto setzeListe = [](CKelfRegion& r, const std::vector<int>& liste) {
        r.RegLinienNummer.fill(0);
        std::copy(liste.begin(), liste.end(), r.RegLinienNummer.begin());
        r.RegionMaxLinien = static_cast<std::int32_t>(liste.size());
    };
    setzeListe(*platte, listeP);
    setzeListe(Q, listeQ);
    platte->RegionHatLoch = 0;
    Regionen.InsertAfter(platte, Q);
    for (CKelfRegion* l : loecher) FindPlatteForLoch(*l);

    kelf::EditErgebnis e;
    e.nummer = p + 1;
    kelf::Uebernimm(e, teilungen);
    return e;
}
