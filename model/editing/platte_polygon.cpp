// Plates and holes from polygons: CKelfData::AddRegionFromPolygon,
// FindPolygonLinie, FindPlatteForLoch, FindRegionForPunkt and DeletePlatte
// (declared in model/kelf_data.h).
//
// A polygon is checked whole before anything is made: its corners, its edges
// against every line, the connection to the slab, and its area against the
// plates and holes there are. Only then are points, lines and the region's
// line list made, so a refusal leaves the model as it was before the caller
// appended the new region record (which the refusal removes again).

#include <algorithm>
#include <optional>
#include <vector>

#include "model/editing/ebenen_geometrie.h"
#include "model/editing/edit_meldung.h"
#include "model/editing/neue_datensaetze.h"
#include "model/editing/punkte_linien.h"
#include "model/editing/region_umriss.h"
#include "model/editing/ueberschneidung.h"
#include "model/kelf_data.h"
#include "model/kelf_liste.h"
#include "model/kelf_objekt_id.h"

namespace {

using kelf::EbenenPunkt;

// One corner of the polygon: an existing point, or the index of a point made
// for the polygon.
struct Ecke {
    // For a corner on an existing point this becomes the stored position of that point, not the
    // typed one.
    EbenenPunkt lage;
    const CKelfPunkt* vorhanden = nullptr;
    // Index into the list of new points; stays -1 while vorhanden is set.
    int neu = -1;
    // The position is left out on purpose: corners are equal when they resolve to the same record
    // or the same new point, so the tolerance of GleicherPunkt has already been applied.
    bool operator==(const Ecke& o) const { return vorhanden == o.vorhanden && neu == o.neu; }
};

// One edge: an existing line that becomes a boundary line, or a new line.
struct Kante {
    // Number of the existing line to reuse, or 0 when a line has to be made.
    int linie = 0;
};

// The points grid keeps a point 1 at (0, 0) in an empty model; the first plate
// replaces it. Only that point, unused by anything, is such a placeholder.
const CKelfPunkt* Platzhalter(const CKelfData& m) {
    if (m.Punkte.GetCount() != 1 || !m.Linien.IsEmpty()) return nullptr;
    const CKelfPunkt* p = m.Punkte.GetHead();
    if (p->PunktNummer != 1 || !kelf::GleicherPunkt(kelf::PunktLage(*p), {0.0, 0.0})) return nullptr;
    // A point support, a point load or a geometric load that lists point 1 is a use of it, and
    // removing the point would leave that list without its target.
    for (const CKelfAuflager& a : m.Auflager)
        if (a.AuflagerTyp == CKelfAuflager::kPunktlager && kelf::ListeEnthaelt(a.Liste, 1)) return nullptr;
    for (const CKelfLast& l : m.Lasten)
        if ((l.LastTyp == CKelfLast::kPunktlast || l.IstGeometrisch()) && kelf::ListeEnthaelt(l.Liste, 1))
            return nullptr;
    return p;
}

// Finds the holes through their own reference to the plate, so it does not depend on the plate's
// RegionHatLoch flag.
std::vector<kelf::Umriss> LochUmrisse(const CKelfData& m, const CKelfRegion& platte) {
    std::vector<kelf::Umriss> loecher;
    for (const CKelfRegion& r : m.Regionen)
        if (r.LochinRegion.Get() == &platte) loecher.push_back(kelf::UmrissVon(m, r));
    return loecher;
}

std::string KantenText(std::string_view format, const EbenenPunkt& a, const EbenenPunkt& b) {
    return kelf::EditTextZahlen(format, {a.x, a.y, b.x, b.y});
}

}  // namespace

// Three outcomes: the number of the line that joins the two points, 0 when the way between them is
// free of overlap, and -1 when a line covers part of it or a point is null.
int CKelfEingabe::FindPolygonLinie(const CKelfPunkt* a, const CKelfPunkt* b) const {
    if (a == nullptr || b == nullptr) return -1;
    // Either direction matches. This pass runs over all lines before overlaps are looked at, so an
    // exact match wins even if another overlapping line stands earlier in the list.
    for (const CKelfLinie& l : Linien) {
        const CKelfPunkt* s = l.StartPunkt.Get();
        const CKelfPunkt* e = l.EndPunkt.Get();
        if ((s == a && e == b) || (s == b && e == a)) return l.LinienNummer;
    }
    const EbenenPunkt pa = kelf::PunktLage(*a), pb = kelf::PunktLage(*b);
    for (const CKelfLinie& l : Linien) {
        if (l.StartPunkt.IsNull() || l.EndPunkt.IsNull()) continue;
        const auto k = kelf::Beruehrung(pa, pb, kelf::PunktLage(*l.StartPunkt.Get()),
                                        kelf::PunktLage(*l.EndPunkt.Get()));
        if (k.art == kelf::StreckenBeruehrung::Ueberlappung) return -1;
    }
    return 0;
}

kelf::EditErgebnis CKelfData::AddRegionFromPolygon(const std::vector<double>& x,
                                                   const std::vector<double>& y) {
    // The caller has already appended the record and, for a hole, marked it as one; the polygon is
    // filled into this last region.
    CKelfRegion* R = Regionen.GetTail();
    if (R == nullptr) return kelf::Abgelehnt("Keine neue Platte und kein neues Loch angelegt.");
    const bool loch = R->IstLoch();
    // Every refusal below goes through here, so the appended record disappears again. R is
    // dangling afterwards, which is why each call is returned at once.
    auto ablehnen = [this, R](const kelf::EditErgebnis& e) {
        Regionen.Remove(R);
        kelf::ZeigeAenderung(*this);
        return e;
    };
    const std::string_view kUeberschneidet = loch
                                                 ? "Lochflaeche überschneidet sich! Loch wird gelöscht!"
                                                 : "Plattenflaeche überschneidet sich! Platte wird gelöscht!";

    // The closing entry counts too: a triangle arrives as 4 values, so fewer than 4 cannot enclose
    // an area.
    if (x.size() != y.size() || x.size() < 4)
        return ablehnen(
            kelf::Abgelehnt("Ein Bereich braucht mindestens drei Eckpunkte. Bereich wird gelöscht!"));
    for (std::size_t i = 0; i < x.size(); ++i)
        if (!kelf::Endlich({x[i], y[i]}))
            return ablehnen(
                kelf::Abgelehnt("Eine Koordinate des Bereichs ist keine Zahl. Bereich wird gelöscht!"));
    // The last entry closes the polygon on its first point.
    const std::size_t anzahl = x.size() - 1;
    // RegLinienNummer holds kMaxLinien numbers, and each edge takes one of them.
    if (anzahl > static_cast<std::size_t>(CKelfRegion::kMaxLinien))
        return ablehnen(kelf::Abgelehnt("Ein Bereich hat höchstens 100 Randlinien. Bereich wird gelöscht!"));

    const CKelfPunkt* platzhalter = Platzhalter(*this);
    std::vector<Ecke> ecken;
    std::vector<EbenenPunkt> neuePunkte;
    for (std::size_t i = 0; i < anzahl; ++i) {
        Ecke e;
        e.lage = {x[i], y[i]};
        // The placeholder is skipped because it is removed before the points are made; a corner at
        // (0, 0) then counts as a new point instead of holding a pointer to a deleted one.
        e.vorhanden = Punkte.Find([&](const CKelfPunkt& q) {
            return &q != platzhalter && kelf::GleicherPunkt(kelf::PunktLage(q), e.lage);
        });
        if (e.vorhanden != nullptr) {
            // Snaps to the stored point, so all later checks use the coordinates the finished
            // lines will have.
            e.lage = kelf::PunktLage(*e.vorhanden);
        } else {
            const auto it = std::find_if(neuePunkte.begin(), neuePunkte.end(), [&](const EbenenPunkt& q) {
                return kelf::GleicherPunkt(q, e.lage);
            });
            // If no new point matches, the index equals the current size, which is where the next
            // line appends it: with 2 new points known the corner gets index 2.
            e.neu = static_cast<int>(it - neuePunkte.begin());
            if (it == neuePunkte.end()) neuePunkte.push_back(e.lage);
        }
        if (std::find(ecken.begin(), ecken.end(), e) != ecken.end())
            return ablehnen(kelf::Ablehnung(kelf::EditTextZahlen(
                "Zwei Eckpunkte des Bereichs fallen bei (x=%.2lf,y=%.2lf) zusammen. Bereich wird gelöscht!",
                {e.lage.x, e.lage.y})));
        ecken.push_back(e);
    }
    std::vector<EbenenPunkt> lagen;
    for (const Ecke& e : ecken) lagen.push_back(e.lage);
    // Built from the snapped positions, so a shape that becomes invalid through snapping is caught
    // too.
    const kelf::Umriss umriss(lagen);
    if (!umriss.Gueltig()) return ablehnen(kelf::Abgelehnt(kUeberschneidet));

    CKelfRegion* platte = nullptr;
    if (loch) {
        // A hole belongs to the plate that holds it; holes never hold holes.
        for (CKelfRegion& r : Regionen) {
            if (&r == R || r.IstLoch()) continue;
            const kelf::Umriss u = kelf::UmrissVon(*this, r);
            // Strictly inside means that a hole corner on the plate's edge does not count, so a
            // hole cannot share the plate's outline.
            if (std::all_of(lagen.begin(), lagen.end(),
                            [&u](const EbenenPunkt& p) { return u.StrengInnen(p); })) {
                platte = &r;
                break;
            }
        }
        if (platte == nullptr)
            return ablehnen(
                kelf::Abgelehnt("Loch liegt nicht vollständig in einer Platte! Loch wird gelöscht!"));
        // Compares with the holes of all plates, not just those of the plate found.
        for (const CKelfRegion& r : Regionen) {
            if (&r == R || !r.IstLoch()) continue;
            if (kelf::Ueberschneiden(umriss, kelf::UmrissVon(*this, r), {}))
                return ablehnen(kelf::Ablehnung(
                    kelf::EditText("Loch überschneidet Loch %d! Loch wird gelöscht!", r.RegionsNummer)));
        }
    }

    std::vector<Kante> kanten;
    int wiederverwendet = 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const Ecke& a = ecken[i];
        // Edge i runs to the next corner and the last one back to the first: with 4 corners, edge
        // 3 goes from corner 3 to corner 0.
        const Ecke& b = ecken[(i + 1) % anzahl];
        Kante k;
        // Only two existing points can already be joined by a line; an edge with a new point goes
        // straight to the contact checks.
        if (a.vorhanden != nullptr && b.vorhanden != nullptr) {
            k.linie = FindPolygonLinie(a.vorhanden, b.vorhanden);
            // Both 0 and -1 fall through. For -1 the loop below finds the overlapped lines again
            // and can name them in the message.
            if (k.linie > 0) {
                const CKelfLinie* l = GetLinie(k.linie);
                // A line has room for two regions, and the making step below relies on one of them
                // being free.
                if (l->Region1 != 0 && l->Region2 != 0)
                    return ablehnen(kelf::Ablehnung(kelf::EditText(
                        "Linie %d grenzt bereits an zwei Bereiche. Bereich wird gelöscht!", k.linie)));
                // Counts the shared sides, which later decide whether a plate is connected to the
                // slab.
                ++wiederverwendet;
                kanten.push_back(k);
                continue;
            }
        }
        // A new line: it may meet existing lines only at their end points and
        // at its own.
        std::vector<int> aufKante;
        for (const CKelfLinie& l : Linien) {
            if (l.StartPunkt.IsNull() || l.EndPunkt.IsNull()) continue;
            const auto t = kelf::Beruehrung(a.lage, b.lage, kelf::PunktLage(*l.StartPunkt.Get()),
                                            kelf::PunktLage(*l.EndPunkt.Get()));
            // Overlaps are collected so that one message can name all of them, while a crossing or
            // an inner contact refuses at once.
            if (t.art == kelf::StreckenBeruehrung::Ueberlappung) aufKante.push_back(l.LinienNummer);
            if (t.art == kelf::StreckenBeruehrung::Beruehrung && (t.innenErste || t.innenZweite))
                return ablehnen(kelf::Ablehnung(
                    KantenText("Die Kante von (x=%.2lf,y=%.2lf) nach (x=%.2lf,y=%.2lf)", a.lage, b.lage) +
                    kelf::EditText(
                        "\nschneidet oder berührt die Linie %d.\nDie neue Region bitte erneut eingeben\nund "
                        "an die vorhandenen Punkte anschliessen.",
                        l.LinienNummer)));
        }
        if (!aufKante.empty()) {
            std::string text =
                KantenText("Die neue Linie von (x=%.2lf,y=%.2lf) nach (x=%.2lf,y=%.2lf)\nberührt die Linien",
                           a.lage, b.lage);
            for (const int n : aufKante) text += kelf::EditText(" %d und", n);
            // Cuts the last " und", which is 4 characters: " 3 und 7 und" becomes " 3 und 7".
            text.resize(text.size() - 4);
            text += kelf::EditText(
                ".\nDie neue Region bitte erneut eingeben\nund an die vorhanden Linien anschliessen.");
            return ablehnen(kelf::Ablehnung(text));
        }
        kanten.push_back(k);
    }

    // The new record is already in the list, so a count of 1 means there is no other region.
    const bool andereRegionen = Regionen.GetCount() > 1;
    if (!loch) {
        // The first plate needs no connection. A later one must reuse at least one whole line;
        // touching at a corner is not enough. Five values are four corners, which gets the wording
        // for rectangles.
        if (wiederverwendet == 0 && andereRegionen)
            return ablehnen(kelf::Abgelehnt(
                x.size() == 5
                    ? "Rechteck kann nicht erstellt werden!\nDie Seitenlänge, die das Rechteck mit den "
                      "Tragwerk\nverbindet ist länger als vorhandene Seitenlänge.\nBitte als Platte mit 5 "
                      "Seiten eingeben."
                    : "Platte ist nicht verbunden! Platte wird gelöscht!"));
        for (const CKelfRegion& r : Regionen) {
            if (&r == R || r.IstLoch()) continue;
            if (kelf::Ueberschneiden(umriss, kelf::UmrissVon(*this, r), LochUmrisse(*this, r)))
                return ablehnen(kelf::Ablehnung(kelf::EditText(
                    "Platte überschneidet Platte %d! Platte wird gelöscht!", r.RegionsNummer)));
        }
    }

    // Everything checked: make it.
    if (platzhalter != nullptr) Punkte.Remove(platzhalter);
    // The record keeps its number unless it is below 1 or another region has it. This has to be
    // settled before the lines are touched, because they store the number.
    if (R->RegionsNummer < 1 || Regionen.Find([R](const CKelfRegion& r) {
            return &r != R && r.RegionsNummer == R->RegionsNummer;
        }) != nullptr)
        R->RegionsNummer = NeueRegionsNummer();
    // An id that is already set stays; a new one is derived from the number just settled.
    if (R->RegionsUID == 0) R->RegionsUID = kelf::ObjektId(R->RegionsNummer, kelf::kObjektRegion);
    std::vector<CKelfListPos<CKelfPunkt>> punkte;
    // One position per corner in polygon order, so index i means the same corner in ecken, punkte
    // and kanten.
    for (const Ecke& e : ecken) punkte.push_back(kelf::PunktAn(*this, e.lage));
    R->RegionMaxLinien = 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
        int nummer = kanten[i].linie;
        if (nummer > 0) {
            // Takes the free reference: a line bounding region 2 gets the new region as its
            // second.
            CKelfLinie* l = GetLinie(nummer);
            (l->Region1 == 0 ? l->Region1 : l->Region2) = R->RegionsNummer;
        } else {
            nummer =
                kelf::NeueLinie(*this, punkte[i], punkte[(i + 1) % anzahl], R->RegionsNummer).LinienNummer;
        }
        // The count grows with each entry, from 0 to the number of edges, so the lines stand in
        // the order of the outline.
        R->RegLinienNummer[static_cast<std::size_t>(R->RegionMaxLinien++)] = nummer;
    }
    R->RegionGeschlossen = 1;
    if (loch) {
        // The link is kept on both sides, the reference in the hole and the flag on the plate;
        // DeletePlatte reads both.
        R->LochinRegion = Regionen.PosOf(platte);
        platte->RegionHatLoch = 1;
    }
    kelf::ZeigeAenderung(*this);
    kelf::EditErgebnis e;
    e.nummer = R->RegionsNummer;
    return e;
}

// Ties an existing hole record to the first plate that strictly contains all its corners. Returns
// 1 on success; on 0 neither the hole nor any plate has been changed.
int CKelfData::FindPlatteForLoch(CKelfRegion& loch) {
    const kelf::Umriss u = kelf::UmrissVon(*this, loch);
    // all_of is true for an empty list, so an outline without corners must not reach the search,
    // where the first plate would seem to hold it.
    if (!u.Gueltig()) return 0;
    for (CKelfRegion& r : Regionen) {
        if (&r == &loch || r.IstLoch()) continue;
        const kelf::Umriss p = kelf::UmrissVon(*this, r);
        if (std::all_of(u.Ecken().begin(), u.Ecken().end(),
                        [&p](const EbenenPunkt& q) { return p.StrengInnen(q); })) {
            loch.LochinRegion = Regionen.PosOf(&r);
            r.RegionHatLoch = 1;
            return 1;
        }
    }
    return 0;
}

CKelfRegion* CKelfData::FindRegionForPunkt(const CKelfPunkt& punkt) {
    // The plate found is one of this model's own regions, which the caller may change.
    return const_cast<CKelfRegion*>(kelf::PlatteAmPunkt(*this, punkt));
}

kelf::EditErgebnis CKelfData::DeletePlatte(int nr) {
    CKelfRegion* R = GetRegion(nr);
    if (R == nullptr) return kelf::Ablehnung(kelf::EditText("Bereich %d ist nicht vorhanden.", nr));
    // A plate that any hole names, flagged or not, keeps its holes.
    const bool hatLoch = R->RegionHatLoch != 0 || Regionen.Find([R](const CKelfRegion& r) {
        return r.LochinRegion.Get() == R;
    }) != nullptr;
    // Refused before any line is touched, since the holes would lose the plate they refer to.
    if (hatLoch) return kelf::Abgelehnt("Platte kann nicht gelöscht werden, da sie ein Loch hat");
    const int n = std::min(R->RegionMaxLinien, CKelfRegion::kMaxLinien);
    for (int i = 0; i < n; ++i) {
        CKelfLinie* l = GetLinie(R->RegLinienNummer[static_cast<std::size_t>(i)]);
        if (l == nullptr) continue;
        // A remaining neighbour moves to the front: references 3 and 8 become 8 and 0 when region
        // 3 is deleted. The line itself stays in the model.
        if (l->Region1 == nr) {
            l->Region1 = l->Region2;
            l->Region2 = 0;
        }
        if (l->Region2 == nr) l->Region2 = 0;
    }
    // Set when the region being deleted is itself a hole.
    if (CKelfRegion* platte = R->LochinRegion.Get()) {
        std::size_t loecher = 0;
        for (const CKelfRegion& r : Regionen)
            if (r.LochinRegion.Get() == platte) ++loecher;
        // R is still in the list and counts itself, so 1 means it was the plate's last hole. With
        // 2 the flag stays. The count therefore has to come before the removal.
        if (loecher == 1) platte->RegionHatLoch = 0;
    }
    Regionen.Remove(R);
    kelf::ZeigeAenderung(*this);
    return {};
}
