/*
 * Carries out table entries on points, lines and regions that are addressed by number. Each
 * editing function first runs its checks and returns a reason on the first one that fails, then
 * writes to the model. Lines and regions refer to each other twice, by the region's line list and
 * by Region1 and Region2 in the line, and the functions here keep both sides in step. Lines hold
 * list positions of their points, while loads, bedding and mesh records name a region by its
 * number, which is why renumbering has to visit them.
 */
#include "model/editing/nummern_eingabe.h"

#include <algorithm>

#include "model/editing/linien_geometrie.h"
#include "model/editing/liste_text.h"
#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"

namespace kelf {

namespace {

NummernErgebnis Fehler(NummernFehler f, int nummer = 0, int bereich = 0) {
    NummernErgebnis e;
    e.fehler = f;
    e.nummer = nummer;
    e.bereich = bereich;
    return e;
}

// The result still converts to true, as does a default one; geaendert alone tells a change from an
// accepted entry that changed nothing.
NummernErgebnis Geaendert() {
    NummernErgebnis e;
    e.geaendert = true;
    return e;
}

// Bounds the stored count to the size of RegLinienNummer, so loops and searches over the list stay
// inside the array even with a negative or oversized count.
int AnzahlLinien(const CKelfRegion& r) {
    return std::clamp(static_cast<int>(r.RegionMaxLinien), 0, CKelfRegion::kMaxLinien);
}

bool Listet(const CKelfRegion& r, int linie) {
    const auto anfang = r.RegLinienNummer.begin();
    return std::find(anfang, anfang + AnzahlLinien(r), linie) != anfang + AnzahlLinien(r);
}

// Compares point records by address, not by coordinates: two separate points at the same place do
// not join the lines. An unset end matches nothing, not even another unset end.
bool GemeinsamerEndpunkt(const CKelfLinie& a, const CKelfLinie& b) {
    const CKelfPunkt* a1 = a.StartPunkt.Get();
    const CKelfPunkt* a2 = a.EndPunkt.Get();
    const CKelfPunkt* b1 = b.StartPunkt.Get();
    const CKelfPunkt* b2 = b.EndPunkt.Get();
    const auto gleich = [](const CKelfPunkt* p, const CKelfPunkt* q) { return p != nullptr && p == q; };
    return gleich(a1, b1) || gleich(a1, b2) || gleich(a2, b1) || gleich(a2, b2);
}

// The region references of the lines that name `nummer` are cleared; a line
// that bounded two regions keeps the other one as its first.
void LinienVergessen(CKelfData& model, int nummer) {
    for (CKelfLinie& l : model.Linien) {
        // The second reference moves up: a line with regions 4 and 7 that forgets 4 ends with 7
        // and 0.
        if (l.Region1 == nummer) {
            l.Region1 = l.Region2;
            l.Region2 = 0;
        }
        if (l.Region2 == nummer) l.Region2 = 0;
    }
}

}  // namespace

NummernErgebnis PunktMitNummer(CKelfData& model, int nummer, const CFormulaValue& x, const CFormulaValue& y) {
    if (nummer < 1) return Fehler(NummernFehler::NummerKleinerEins, nummer);
    if (model.GetPunkt(nummer) != nullptr) return Fehler(NummernFehler::NummerVergeben, nummer);
    CKelfPunkt p;
    p.PunktNummer = nummer;
    p.PunktUID = ObjektId(nummer, kObjektPunkt);
    p.X = x;
    p.Y = y;
    // The values come from the caller, so they are tied to this model's variable table after the
    // copy.
    p.X.SetVariableTable(model.m_varTable);
    p.Y.SetVariableTable(model.m_varTable);
    model.Punkte.AddTail(std::move(p));
    return Geaendert();
}

NummernErgebnis PunktVerschieben(CKelfData& model, int nummer, const CFormulaValue& x,
                                 const CFormulaValue& y) {
    CKelfPunkt* p = model.GetPunkt(nummer);
    if (p == nullptr) return Fehler(NummernFehler::NichtVorhanden, nummer);
    p->X = x;
    p->Y = y;
    p->X.SetVariableTable(model.m_varTable);
    p->Y.SetVariableTable(model.m_varTable);
    // Angle and length are stored in the line, so they go stale unless recomputed once the new
    // coordinates are in place.
    for (CKelfLinie& l : model.Linien)
        if (l.StartPunkt.Get() == p || l.EndPunkt.Get() == p) RechneLinienMasse(l);
    return Geaendert();
}

NummernErgebnis PunktLoeschen(CKelfData& model, int nummer) {
    CKelfPunkt* p = model.GetPunkt(nummer);
    if (p == nullptr || nummer == 0) return Fehler(NummernFehler::NichtVorhanden, nummer);
    if (model.Punkte.GetCount() <= 1) return Fehler(NummernFehler::LetzterPunkt, nummer);
    // A line keeps the position of its point, so the point must stay while a line uses it. The
    // reason carries the number of the first such line, not that of the point.
    for (const CKelfLinie& l : model.Linien) {
        if (l.StartPunkt.Get() == p) return Fehler(NummernFehler::AnfangVonLinie, l.LinienNummer);
        if (l.EndPunkt.Get() == p) return Fehler(NummernFehler::EndeVonLinie, l.LinienNummer);
    }
    model.Punkte.Remove(p);
    return Geaendert();
}

// Equality is tested first, so entering 9 and 9 reports equal points even when no point 9 exists.
// Success is a default result with geaendert false, since nothing is written here.
NummernErgebnis PruefeLinienPunkte(const CKelfData& model, int anfang, int ende) {
    if (anfang == ende) return Fehler(NummernFehler::PunkteGleich, anfang);
    if (model.GetPunkt(anfang) == nullptr) return Fehler(NummernFehler::AnfangFehlt, anfang);
    if (model.GetPunkt(ende) == nullptr) return Fehler(NummernFehler::EndeFehlt, ende);
    return {};
}

NummernErgebnis LinieMitNummer(CKelfData& model, int nummer, int anfang, int ende) {
    if (NummernErgebnis e = PruefeLinienPunkte(model, anfang, ende); !e) return e;
    if (nummer < 1) return Fehler(NummernFehler::NummerKleinerEins, nummer);
    if (model.GetLinie(nummer) != nullptr) return Fehler(NummernFehler::NummerVergeben, nummer);
    CKelfLinie l;
    l.LinienNummer = nummer;
    l.LinienUID = ObjektId(nummer, kObjektLinie);
    // PosOf gets a point that exists, because PruefeLinienPunkte has already looked up both
    // numbers.
    l.StartPunkt = model.Punkte.PosOf(model.GetPunkt(anfang));
    l.EndPunkt = model.Punkte.PosOf(model.GetPunkt(ende));
    RechneLinienMasse(l);
    model.Linien.AddTail(std::move(l));
    return Geaendert();
}

NummernErgebnis LinieNeuePunkte(CKelfData& model, int nummer, int anfang, int ende) {
    if (NummernErgebnis e = PruefeLinienPunkte(model, anfang, ende); !e) return e;
    CKelfLinie* l = model.GetLinie(nummer);
    if (l == nullptr) return Fehler(NummernFehler::NichtVorhanden, nummer);
    CKelfPunkt* a = model.GetPunkt(anfang);
    CKelfPunkt* b = model.GetPunkt(ende);
    // Stands before the region check, so retyping the same points on a boundary line is accepted.
    // Direction counts: 1 to 2 entered as 2 to 1 is a change.
    if (l->StartPunkt.Get() == a && l->EndPunkt.Get() == b) return {};
    if (const int bereich = BereichMitLinie(model, nummer); bereich != 0)
        return Fehler(NummernFehler::LinieInBereich, nummer, bereich);
    l->StartPunkt = model.Punkte.PosOf(a);
    l->EndPunkt = model.Punkte.PosOf(b);
    // No region lists the line at this point, so references still standing here are leftovers and
    // are dropped with the old course.
    l->Region1 = 0;
    l->Region2 = 0;
    RechneLinienMasse(*l);
    return Geaendert();
}

// Goes by the line lists of the regions and ignores Region1 and Region2 of the line, so it also
// finds a region the line itself does not know of.
int BereichMitLinie(const CKelfData& model, int linie) {
    for (const CKelfRegion& r : model.Regionen)
        if (Listet(r, linie)) return r.RegionsNummer;
    return 0;
}

NummernErgebnis LinieLoeschen(CKelfData& model, int nummer) {
    CKelfLinie* l = model.GetLinie(nummer);
    if (l == nullptr || nummer == 0) return Fehler(NummernFehler::NichtVorhanden, nummer);
    // A region that lists the line would lose a side of its outline, whatever
    // the line's own references say.
    const int bereich = l->Region1 != 0   ? l->Region1
                        : l->Region2 != 0 ? l->Region2
                                          : BereichMitLinie(model, nummer);
    if (bereich != 0) return Fehler(NummernFehler::LinieInBereich, nummer, bereich);
    model.Linien.Remove(l);
    return Geaendert();
}

NummernErgebnis RegionMitNummer(CKelfData& model, int nummer, const std::vector<int>& linien,
                                const CKelfRegion& vorlage) {
    if (nummer < 1) return Fehler(NummernFehler::NummerKleinerEins, nummer);
    if (model.GetRegion(nummer) != nullptr) return Fehler(NummernFehler::NummerVergeben, nummer);
    // The upper limit protects the copy into the fixed-size RegLinienNummer further down.
    if (linien.size() > static_cast<std::size_t>(CKelfRegion::kMaxLinien))
        return Fehler(NummernFehler::ZuVieleLinien);
    if (linien.size() < 3) return Fehler(NummernFehler::ZuWenigLinien);
    for (std::size_t i = 0; i < linien.size(); ++i) {
        const CKelfLinie* l = model.GetLinie(linien[i]);
        if (l == nullptr) return Fehler(NummernFehler::LinieFehlt, linien[i]);
        if (l->Region1 != 0 && l->Region2 != 0) return Fehler(NummernFehler::LinieZweiBereiche, linien[i]);
        // Looks only behind position i, which is enough to find each pair: in 3, 5, 3 the first 3
        // meets the last. A repeated line would otherwise take the new number in both of its
        // region references.
        if (std::find(linien.begin() + static_cast<std::ptrdiff_t>(i) + 1, linien.end(), linien[i]) !=
            linien.end())
            return Fehler(NummernFehler::LinieDoppelt, linien[i]);
    }
    CKelfRegion r = vorlage;
    r.RegionsNummer = nummer;
    r.RegionsUID = ObjektId(nummer, kObjektRegion);
    r.RegionMaxLinien = static_cast<int>(linien.size());
    // The template may list more lines than the new region, and its numbers would remain behind
    // the new ones without this.
    r.RegLinienNummer.fill(0);
    std::copy(linien.begin(), linien.end(), r.RegLinienNummer.begin());
    r.RegionGeschlossen = 0;
    // The template's hole relations belong to the template; the new region starts neither as a
    // hole nor as a plate with holes.
    r.LochinRegion.Reset();
    r.RegionHatLoch = 0;
    // Fills the free reference: a line with Region1 = 2 and Region2 = 0 gets the number in
    // Region2. The checks above made sure that one of the two is 0.
    for (const int n : linien) {
        CKelfLinie* l = model.GetLinie(n);
        (l->Region1 == 0 ? l->Region1 : l->Region2) = nummer;
    }
    model.Regionen.AddTail(std::move(r));
    return Geaendert();
}

NummernErgebnis RegionUmnummerieren(CKelfData& model, int alt, int neu) {
    CKelfRegion* r = model.GetRegion(alt);
    if (r == nullptr) return Fehler(NummernFehler::NichtVorhanden, alt);
    // Must come before the search for neu, which would find the region itself and report its
    // number as taken.
    if (neu == alt) return {};
    if (neu < 1) return Fehler(NummernFehler::NummerKleinerEins, neu);
    if (model.GetRegion(neu) != nullptr) return Fehler(NummernFehler::NummerVergeben, neu);
    for (CKelfLinie& l : model.Linien) {
        if (l.Region1 == alt) l.Region1 = neu;
        if (l.Region2 == alt) l.Region2 = neu;
    }
    // What rests on the plate keeps resting on it: its area, self-weight and temperature loads and its
    // bedding name it by number, and the clean-up of references on the next chapter would drop the old one.
    for (CKelfLast& last : model.Lasten)
        if (last.LastTyp == CKelfLast::kFlaechenlast || last.LastTyp == CKelfLast::kVolumenlast ||
            last.LastTyp == CKelfLast::kTemperaturlast)
            ListeUmbenennen(last.Liste, alt, neu);
    for (CBettungsWerte& w : model.Bettung.Werte) ListeUmbenennen(w.RegionsListe, alt, neu);
    // So do the records kept by plate number, as when a plate is divided: its basic reinforcement,
    // its robustness record, the plate filter of the result graphics and the plate of each element.
    auto& gb = model.Grundbewehrung;
    // The array is indexed by plate number. With 4 entries, renumbering 3 to 7 grows it to 8,
    // copies entry 3 to 7 and resets entry 3. If alt lies beyond the end there is no entry to
    // move.
    if (static_cast<std::size_t>(alt) < gb.size()) {
        if (gb.size() <= static_cast<std::size_t>(neu)) gb.resize(static_cast<std::size_t>(neu) + 1);
        gb[static_cast<std::size_t>(neu)] = gb[static_cast<std::size_t>(alt)];
        gb[static_cast<std::size_t>(alt)] = CKelfGrundbewehrung{};
    }
    for (CKelfRobustheit& rb : model.Robustheit)
        if (rb.nummer == alt) rb.nummer = neu;
    if (model.PlattenFilter == alt) model.PlattenFilter = neu;
    for (CKelfFEKnoten& k : model.FEKnoten)
        if (k.RegionsNummer == alt) k.RegionsNummer = neu;
    for (CKelfFEElement& e : model.FEElemente)
        if (e.RegionsNummer == alt) e.RegionsNummer = neu;
    for (CKelfFEElement& e : model.FEElementeVernetzt)
        if (e.RegionsNummer == alt) e.RegionsNummer = neu;
    // The region is changed in place, so it keeps its position in the list and holes that refer to
    // it by position need no update.
    r->RegionsNummer = neu;
    // The unique id is derived from the number and has to follow it.
    r->RegionsUID = ObjektId(neu, kObjektRegion);
    return Geaendert();
}

bool RegionGeschlossen(const CKelfData& model, const CKelfRegion& region) {
    const int n = AnzahlLinien(region);
    if (n < 3) return false;
    // Collecting the records first means that one missing line already makes the region open,
    // before neighbours are compared.
    std::vector<const CKelfLinie*> linien;
    for (int i = 0; i < n; ++i) {
        const CKelfLinie* l = model.GetLinie(region.RegLinienNummer[static_cast<std::size_t>(i)]);
        if (l == nullptr) return false;
        linien.push_back(l);
    }
    // The modulo closes the ring: with 4 lines, i = 3 compares the last with the first.
    for (int i = 0; i < n; ++i)
        if (!GemeinsamerEndpunkt(*linien[static_cast<std::size_t>(i)],
                                 *linien[static_cast<std::size_t>((i + 1) % n)]))
            return false;
    return true;
}

// Looks in list order and within the bounded count, so unused entries behind it are not reported.
int FehlendeRegionsLinie(const CKelfData& model, const CKelfRegion& region) {
    for (int i = 0; i < AnzahlLinien(region); ++i) {
        const int n = region.RegLinienNummer[static_cast<std::size_t>(i)];
        if (model.GetLinie(n) == nullptr) return n;
    }
    return 0;
}

void RegionEntfernen(CKelfData& model, int nummer) {
    CKelfRegion* r = model.GetRegion(nummer);
    // Does nothing for an unknown number or a plate with holes, whose hole records refer to it.
    if (r == nullptr || r->RegionHatLoch != 0) return;
    // Clears the references first, so that no line goes on naming a region that is gone.
    LinienVergessen(model, nummer);
    model.Regionen.Remove(r);
}

}  // namespace kelf
