#include "graphics/eingabe/mehrfach_loeschen.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/editing/auflager_bearbeitung.h"
#include "model/editing/edit_meldung.h"
#include "model/editing/punkte_linien.h"
#include "model/editing/region_umriss.h"
#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"

namespace kelf::grafik {

namespace {

using Menge = std::set<int>;

bool Enthalten(const Menge& m, int n) {
    return m.count(n) != 0;
}

// The mesh's node lists by record position, without those of the records that go.
template <class T, class Geht>
void BehalteKnoten(const CKelfList<T>& records, std::vector<CKelfEingabeKnoten>& knoten, Geht geht) {
    std::vector<CKelfEingabeKnoten> bleiben;
    std::size_t index = 0;
    for (const T& r : records) {
        if (!geht(r)) bleiben.push_back(index < knoten.size() ? knoten[index] : CKelfEingabeKnoten{});
        ++index;
    }
    knoten = std::move(bleiben);
}

Menge Linien(const CKelfRegion& r) {
    Menge s;
    const int n = std::min(r.RegionMaxLinien, CKelfRegion::kMaxLinien);
    for (int i = 0; i < n; ++i) s.insert(r.RegLinienNummer[static_cast<std::size_t>(i)]);
    return s;
}

int Nummer(const CKelfPunkt* p) {
    return p != nullptr ? p->PunktNummer : 0;
}

// The deletion worked out on numbers before the model changes.
struct Plan {
    Menge regionen, linien, punkte, auflager, lasten;
};

// Regions that stay, lines they list.
Menge GenutzteLinien(const CKelfData& m, const Menge& wegRegionen) {
    Menge s;
    for (const CKelfRegion& r : m.Regionen)
        if (!Enthalten(wegRegionen, r.RegionsNummer)) s.merge(Linien(r));
    return s;
}

Menge GenutztePunkte(const CKelfData& m, const Menge& wegLinien) {
    Menge s;
    for (const CKelfLinie& l : m.Linien)
        if (!Enthalten(wegLinien, l.LinienNummer)) {
            s.insert(Nummer(l.StartPunkt.Get()));
            s.insert(Nummer(l.EndPunkt.Get()));
        }
    return s;
}

// A plate keeps a hole that is not deleted with it.
std::string PruefeRegionen(const CKelfData& m, const Menge& weg) {
    for (const CKelfRegion& r : m.Regionen) {
        const CKelfRegion* platte = r.LochinRegion.Get();
        if (platte != nullptr && Enthalten(weg, platte->RegionsNummer) && !Enthalten(weg, r.RegionsNummer))
            return "Platte kann nicht gelöscht werden, da sie ein Loch hat";
    }
    return {};
}

// Rewrites the list without the deleted numbers; true when it became empty.
bool OhneGeloeschte(std::string& liste, const Menge& weg) {
    std::vector<int> rest;
    bool geaendert = false;
    for (const int n : CKelfData::ParseListe(liste)) {
        if (Enthalten(weg, n))
            geaendert = true;
        else
            rest.push_back(n);
    }
    if (!geaendert) return false;
    if (rest.empty()) return true;
    std::string s;
    for (const int n : rest) s += std::to_string(n) + ",";
    s.pop_back();
    liste = s;
    return false;
}

}  // namespace

MehrfachLoeschErgebnis LoescheMehrfachauswahl(CKelfData& m, const std::vector<int>& auswahl, int modus,
                                              const LoeschArten& arten) {
    MehrfachLoeschErgebnis e;
    if (modus != kLoeschenJa && modus != kLoeschenNein) return e;
    // The selection by kind, only objects that still exist.
    Plan gewaehlt;
    for (const int id : auswahl) {
        const int nr = ObjektNummer(id);
        if (nr < 1) continue;
        switch (ObjektTyp(id)) {
            case kObjektPunkt:
                if (m.GetPunkt(nr) != nullptr) gewaehlt.punkte.insert(nr);
                break;
            case kObjektLinie:
                if (m.GetLinie(nr) != nullptr) gewaehlt.linien.insert(nr);
                break;
            case kObjektRegion:
                if (m.GetRegion(nr) != nullptr) gewaehlt.regionen.insert(nr);
                break;
            case kObjektAuflager:
                if (m.Auflager.Find([nr](const CKelfAuflager& a) { return a.AuflagerNummer == nr; }))
                    gewaehlt.auflager.insert(nr);
                break;
            case kObjektLast:
                if (m.Lasten.Find([nr](const CKelfLast& l) { return l.LastNummer == nr; }))
                    gewaehlt.lasten.insert(nr);
                break;
            default:
                break;
        }
    }

    Plan p;
    const auto ablehnen = [&](const std::string& text) {
        const EditErgebnis r = Abgelehnt(text);
        e.ok = false;
        e.meldung = r.meldung;
        e.meldungen.insert(e.meldungen.end(), r.meldungen.begin(), r.meldungen.end());
        return e;
    };
    if (modus == kLoeschenNein) {
        if (arten.bereiche) p.regionen = gewaehlt.regionen;
        if (arten.linien) p.linien = gewaehlt.linien;
        if (arten.punkte) p.punkte = gewaehlt.punkte;
        if (arten.auflager) p.auflager = gewaehlt.auflager;
        if (arten.lasten) p.lasten = gewaehlt.lasten;
    } else {
        p = gewaehlt;
        // Lines of deleted regions that no remaining region uses go, with their end points.
        const Menge genutzt = GenutzteLinien(m, p.regionen);
        for (const int r : p.regionen)
            for (const int l : Linien(*m.GetRegion(r)))
                if (!Enthalten(genutzt, l) && m.GetLinie(l) != nullptr) p.linien.insert(l);
        // Points strictly inside a deleted plate.
        Menge mitgenommen;
        for (const int r : p.regionen) {
            const CKelfRegion& region = *m.GetRegion(r);
            if (region.IstLoch()) continue;
            const Umriss u = UmrissVon(m, region);
            if (!u.Gueltig()) continue;
            for (const CKelfPunkt& pkt : m.Punkte)
                if (u.StrengInnen({pkt.X.GetValue(), pkt.Y.GetValue()})) mitgenommen.insert(pkt.PunktNummer);
        }
        // Free lines outside every remaining region go too; their removal changes no region, so one
        // walk over the lines finds them all.
        std::vector<Umriss> bleibend;
        for (const CKelfRegion& r : m.Regionen)
            if (!Enthalten(p.regionen, r.RegionsNummer)) bleibend.push_back(UmrissVon(m, r));
        for (const CKelfLinie& l : m.Linien) {
            if (Enthalten(genutzt, l.LinienNummer) || Enthalten(p.linien, l.LinienNummer)) continue;
            const CKelfPunkt *a = l.StartPunkt.Get(), *b = l.EndPunkt.Get();
            const bool innen = a != nullptr && b != nullptr &&
                               std::any_of(bleibend.begin(), bleibend.end(), [&](const Umriss& u) {
                                   return u.Innen({a->X.GetValue(), a->Y.GetValue()}) &&
                                          u.Innen({b->X.GetValue(), b->Y.GetValue()});
                               });
            if (!innen) p.linien.insert(l.LinienNummer);
        }
        for (const int l : p.linien) {
            const CKelfLinie& linie = *m.GetLinie(l);
            mitgenommen.insert(Nummer(linie.StartPunkt.Get()));
            mitgenommen.insert(Nummer(linie.EndPunkt.Get()));
        }
        // Points that came along stay while a remaining line uses them.
        const Menge benutzt = GenutztePunkte(m, p.linien);
        for (const int n : mitgenommen)
            if (n > 0 && !Enthalten(benutzt, n) && !Enthalten(p.punkte, n)) p.punkte.insert(n);
    }

    // A beam runs along its lines: with "Nein" a line keeps the beam on it and stays, with "Ja" the
    // beam goes with its last line (a beam with no line would stand in the grid and carry nothing).
    if (modus == kLoeschenNein) {
        for (auto it = p.linien.begin(); it != p.linien.end();) {
            std::vector<std::string> darauf;
            for (const CKelfBalken& b : m.Balken)
                for (const int l : CKelfData::ParseListe(b.Liste))
                    if (l == *it) darauf.push_back(EditText("Balken %d", b.Nummer));
            if (!darauf.empty()) {
                e.meldungen.push_back(
                    {MeldungsArt::Meldung, EditText("Linie %d bleibt erhalten, da auf ihr steht: ", *it) +
                                               Aufzaehlung(darauf) + "."});
                // Its end points stay with it.
                for (const CKelfPunkt* q :
                     {m.GetLinie(*it)->StartPunkt.Get(), m.GetLinie(*it)->EndPunkt.Get()})
                    p.punkte.erase(Nummer(q));
                it = p.linien.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Can every object of the plan go?
    if (const std::string grund = PruefeRegionen(m, p.regionen); !grund.empty()) return ablehnen(grund);
    const Menge linienGenutzt = GenutzteLinien(m, p.regionen);
    for (const int l : p.linien)
        if (Enthalten(linienGenutzt, l))
            return ablehnen(
                "Linie kann nicht gelöscht werden da sie zu einer oder mehreren Bereichen gehört.");
    const Menge punkteGenutzt = GenutztePunkte(m, p.linien);
    for (const int n : p.punkte)
        if (Enthalten(punkteGenutzt, n))
            return ablehnen("Punkt kann nicht gelöscht werden da er zu einer oder mehreren Linien gehört.");

    // With "Nein" a point keeps what stands on it: the point stays, and the message names what.
    std::vector<std::size_t> durchstanzWeg;
    if (modus == kLoeschenNein) {
        for (auto it = p.punkte.begin(); it != p.punkte.end();) {
            if (const std::vector<std::string> darauf = AufPunkt(m, *it); !darauf.empty()) {
                e.meldungen.push_back(
                    {MeldungsArt::Meldung, EditText("Punkt %d bleibt erhalten, da auf ihm steht: ", *it) +
                                               Aufzaehlung(darauf) + "."});
                it = p.punkte.erase(it);
            } else {
                ++it;
            }
        }
    } else {
        for (const int n : p.punkte)
            for (const std::size_t i : DurchstanzfaelleAmPunkt(m, n)) durchstanzWeg.push_back(i);
    }

    std::vector<int> balkenWeg;
    if (modus == kLoeschenJa) {
        for (const CKelfBalken& b : m.Balken) {
            const std::vector<int> linien = CKelfData::ParseListe(b.Liste);
            if (!linien.empty() &&
                std::all_of(linien.begin(), linien.end(), [&](int l) { return Enthalten(p.linien, l); })) {
                balkenWeg.push_back(b.Nummer);
                e.meldungen.push_back(
                    {MeldungsArt::Hinweis, EditText("Balken %d wird mit seinen Linien gelöscht.", b.Nummer)});
            }
        }
    }

    // Loads and supports on what goes (with "Ja"); a record that loses its only entry goes too.
    if (modus == kLoeschenJa) {
        for (CKelfLast& l : m.Lasten) {
            const Menge* weg = l.LastTyp == CKelfLast::kFlaechenlast || l.LastTyp == CKelfLast::kVolumenlast
                                   ? &p.regionen
                               : l.LastTyp == CKelfLast::kLinienlast ? &p.linien
                               : l.LastTyp == CKelfLast::kPunktlast  ? &p.punkte
                                                                     : nullptr;
            if (weg == nullptr || Enthalten(p.lasten, l.LastNummer)) continue;
            std::string liste = l.Liste;
            if (OhneGeloeschte(liste, *weg)) p.lasten.insert(l.LastNummer);
        }
        for (CKelfAuflager& a : m.Auflager) {
            const Menge& weg = a.AuflagerTyp == CKelfAuflager::kPunktlager ? p.punkte : p.linien;
            std::string liste = a.Liste;
            if (!Enthalten(p.auflager, a.AuflagerNummer) && OhneGeloeschte(liste, weg))
                p.auflager.insert(a.AuflagerNummer);
        }
    }

    // Apply: holes, plates, lines, points, then the lists, supports and loads.
    const auto fehler = [&](const EditErgebnis& r) {
        e.meldungen.insert(e.meldungen.end(), r.meldungen.begin(), r.meldungen.end());
        if (!r)
            e.ok = false, e.meldung = r.meldung;
        else
            ++e.geloescht;
    };
    for (const bool loecher : {true, false})
        for (const int r : p.regionen)
            if (const CKelfRegion* region = m.GetRegion(r); region != nullptr && region->IstLoch() == loecher)
                fehler(m.DeletePlatte(r));
    for (const int b : balkenWeg) fehler(LoescheBalken(m, b));
    for (const int l : p.linien) fehler(m.DeleteLinie(l));
    // The design of a beam that keeps other lines no longer holds on the deleted ones.
    std::erase_if(m.BalkenErgebnisse,
                  [&](const CKelfBalkenErgebnis& c) { return Enthalten(p.linien, c.LinienNummer); });
    std::erase_if(m.BalkenKnoten,
                  [&](const CKelfBalkenKnoten& k) { return Enthalten(p.linien, k.LinienNummer); });
    // What stood on the points is taken with them below; the points themselves go here.
    bool punkteWeg = false;
    for (const int n : p.punkte)
        if (CKelfPunkt* punkt = m.GetPunkt(n); punkt != nullptr) {
            m.Punkte.Remove(punkt);
            ++e.geloescht;
            punkteWeg = true;
        }
    if (punkteWeg) ZeigeAenderung(m);
    // The punching points at deleted points, from the last so that the indices stay valid.
    std::sort(durchstanzWeg.begin(), durchstanzWeg.end());
    durchstanzWeg.erase(std::unique(durchstanzWeg.begin(), durchstanzWeg.end()), durchstanzWeg.end());
    // Each point's report chapter goes with it, those of the points after it move up (the output
    // codes of the punching points: 650001 for the first, below 700000).
    for (auto it = durchstanzWeg.rbegin(); it != durchstanzWeg.rend(); ++it) {
        const std::int32_t eigener = 650001 + static_cast<std::int32_t>(*it);
        std::erase(m.AusgabeCodes, eigener);
        for (std::int32_t& c : m.AusgabeCodes)
            if (c > eigener && c < 700000) --c;
        m.PurnDaten.erase(m.PurnDaten.begin() + static_cast<std::ptrdiff_t>(*it));
        ++e.geloescht;
    }
    if (modus == kLoeschenJa) {
        for (CKelfLast& l : m.Lasten) {
            if (l.LastTyp == CKelfLast::kFlaechenlast || l.LastTyp == CKelfLast::kVolumenlast)
                OhneGeloeschte(l.Liste, p.regionen);
            else if (l.LastTyp == CKelfLast::kLinienlast)
                OhneGeloeschte(l.Liste, p.linien);
            else if (l.LastTyp == CKelfLast::kPunktlast)
                OhneGeloeschte(l.Liste, p.punkte);
        }
        std::size_t index = 0;
        for (CKelfAuflager& a : m.Auflager) {
            const std::string vorher = a.Liste;
            OhneGeloeschte(a.Liste, a.AuflagerTyp == CKelfAuflager::kPunktlager ? p.punkte : p.linien);
            // The mesh's nodes of a changed support are found again at the next calculation.
            if (a.Liste != vorher && index < m.AuflagerKnoten.size())
                CKelfNetz::SetzeKnoten(m.AuflagerKnoten, index, a.AuflagerNummer, {});
            ++index;
        }
    }
    // The mesh's nodes of the supports and loads that stay move up with them.
    BehalteKnoten(m.Auflager, m.AuflagerKnoten,
                  [&](const CKelfAuflager& a) { return Enthalten(p.auflager, a.AuflagerNummer); });
    BehalteKnoten(m.Lasten, m.LastKnoten,
                  [&](const CKelfLast& l) { return Enthalten(p.lasten, l.LastNummer); });
    e.geloescht += static_cast<int>(
        m.Auflager.RemoveIf([&](const CKelfAuflager& a) { return Enthalten(p.auflager, a.AuflagerNummer); }));
    e.geloescht += static_cast<int>(
        m.Lasten.RemoveIf([&](const CKelfLast& l) { return Enthalten(p.lasten, l.LastNummer); }));
    // Beams, bedding sets and geometric loads lose the numbers that name nothing any more.
    m.UpdateReferences();
    return e;
}

}  // namespace kelf::grafik
