/*
 * Derives values from the slab input: the load-combination switches, the load-case count and
 * default mesh size, records by number or position, and the next free point and line numbers.
 * Nothing is cached, so each call scans the lists as they stand at that moment. Only the load-case
 * count and the mesh size are written back into the model here. The number searches also read the
 * number lists of supports, loads and beams, because a list can still name a record that is gone.
 */
#include "model/kelf_eingabe.h"

#include <algorithm>
#include <cmath>

#include "model/kelf_liste.h"
#include "model/kelf_norm_tabelle.h"

namespace {

// Two positions are the same model point when they differ by less than this in
// x and in y, each coordinate by itself.
constexpr double kGleicherPunkt = 0.0001;

}  // namespace

CKelfLKSchalter CKelfEingabe::BerechneLKSchalter(int code) const {
    CKelfLKSchalter s;
    s.Norm = code;
    s.mitAlternativLasten = true;
    s.nachweisMitGammaInfAus = AltesDokument != 0;
    s.TragSV = TragSV != 0;
    s.TragA = TragA != 0;
    s.staendig = staendig != 0;
    s.haeufig = haeufig != 0;
    s.nichthaeufig = nichthaeufig != 0;
    // Under code 3 the bedding combination is carried by the rare situation, whatever m_id_GZ2
    // holds, so selten can be true although its own flag is 0.
    s.selten = selten != 0 || (code == 3 && BettungsKombination != 0);
    // With BettungsKombination 1 and m_id_GZ2 0, code 4 sets BettungGZ2, while code 3 sets neither
    // bedding switch and relies on selten above. With m_id_GZ2 not 0, BettungSTRGEO is set for
    // every code.
    if (Bettung.m_id_GZ2 == 0) {
        s.BettungGZ2 = code != 3 && BettungsKombination != 0;
        s.BettungSTRGEO = false;
    } else {
        s.BettungGZ2 = false;
        s.BettungSTRGEO = BettungsKombination != 0;
    }
    s.Modus = 3;
    return s;
}

int CKelfEingabe::LKCodeAusNorm(int norm) {
    const kelf::NormEintrag* e = kelf::NormVonModell(norm);
    return e != nullptr ? e->lkCode : -1;
}

std::vector<int> CKelfEingabe::ParseListe(std::string_view text) {
    return kelf::ParseListe(text);
}

kelf::KollektivFaktoren CKelfEingabe::ParseKollektivFormel(std::string_view formel) {
    return kelf::ParseKollektivFormel(formel);
}

// Counts distinct numbers, not the highest one: loads in cases 1, 1 and 4 give 2.
void CKelfEingabe::CountLastfaelle() {
    std::vector<std::int32_t> faelle;
    for (const CKelfLast& l : Lasten)
        if (std::find(faelle.begin(), faelle.end(), l.LastFallnummer) == faelle.end())
            faelle.push_back(l.LastFallnummer);
    AnzahlLastfaelle = static_cast<std::int32_t>(faelle.size());
}

// Plates of 20 and 25 cm give 0.03 × 20 = 0.6 m. Holes are skipped so that their thickness cannot
// set the mesh size.
void CKelfEingabe::CalcDefaultNetzgroesse() {
    bool hatPlatte = false;
    double duennste = 1000.0;
    for (const CKelfRegion& r : Regionen) {
        if (r.IstLoch()) continue;
        hatPlatte = true;
        duennste = std::min(duennste, static_cast<double>(r.RegionDicke));
    }
    // Only holes (or nothing): the start value would give a 30 m mesh.
    if (hatPlatte) Netzgroesse = kNetzFaktor * duennste;
}

int CKelfEingabe::IsGeomLastPunkt(int punkt) const {
    for (const CKelfLast& l : Lasten)
        if (l.LastTyp == CKelfLast::kPunktlast && kelf::ListeEnthaelt(l.Liste, punkt)) return 0;
    // A point support needs a mesh node at its point whatever loads it carries.
    for (const CKelfAuflager& a : Auflager)
        if (a.AuflagerTyp == CKelfAuflager::kPunktlager && kelf::ListeEnthaelt(a.Liste, punkt)) return 0;
    // Needs its own pass after the two checks above: returning 1 in the first loop would let list
    // order decide for a point with both a geometric and a point load.
    for (const CKelfLast& l : Lasten)
        if (l.IstGeometrisch() && kelf::ListeEnthaelt(l.Liste, punkt)) return 1;
    return 0;
}

CKelfPunkt* CKelfEingabe::GetPunkt(int nummer) {
    return Punkte.FindNummer(nummer, [](const CKelfPunkt& r) { return r.PunktNummer; });
}
CKelfLinie* CKelfEingabe::GetLinie(int nummer) {
    return Linien.FindNummer(nummer, [](const CKelfLinie& r) { return r.LinienNummer; });
}
CKelfRegion* CKelfEingabe::GetRegion(int nummer) {
    return Regionen.FindNummer(nummer, [](const CKelfRegion& r) { return r.RegionsNummer; });
}
const CKelfPunkt* CKelfEingabe::GetPunkt(int nummer) const {
    return Punkte.FindNummer(nummer, [](const CKelfPunkt& r) { return r.PunktNummer; });
}
const CKelfLinie* CKelfEingabe::GetLinie(int nummer) const {
    return Linien.FindNummer(nummer, [](const CKelfLinie& r) { return r.LinienNummer; });
}
const CKelfRegion* CKelfEingabe::GetRegion(int nummer) const {
    return Regionen.FindNummer(nummer, [](const CKelfRegion& r) { return r.RegionsNummer; });
}

int CKelfEingabe::FindPunkt(double x, double y) const {
    const CKelfPunkt* p = Punkte.Find([x, y](const CKelfPunkt& q) {
        // Compares per axis and strictly: offsets of 0.00009 in both x and y still match, 0.0001
        // in one does not.
        return std::fabs(q.X.GetValue() - x) < kGleicherPunkt &&
               std::fabs(q.Y.GetValue() - y) < kGleicherPunkt;
    });
    return p != nullptr ? p->PunktNummer : 0;
}

namespace {

// Only ever raises hoechste, so calls over several lists accumulate one maximum.
void HoechsteAusListe(std::string_view liste, int& hoechste) {
    for (const int n : kelf::ParseListe(liste)) hoechste = std::max(hoechste, n);
}

}  // namespace

// With points up to 5 and a point support still naming 8, the result is 9; giving out 8 would
// attach that support to the new point. The type tests matter because other supports and loads
// list line or region numbers in the same field.
int CKelfEingabe::NeuePunktNummer() const {
    int hoechste = 0;
    for (const CKelfPunkt& p : Punkte) hoechste = std::max(hoechste, static_cast<int>(p.PunktNummer));
    for (const CKelfAuflager& a : Auflager)
        if (a.AuflagerTyp == CKelfAuflager::kPunktlager) HoechsteAusListe(a.Liste, hoechste);
    for (const CKelfLast& l : Lasten)
        if (l.LastTyp == CKelfLast::kPunktlast || l.IstGeometrisch()) HoechsteAusListe(l.Liste, hoechste);
    return hoechste + 1;
}

int CKelfEingabe::NeueLinienNummer() const {
    int hoechste = 0;
    for (const CKelfLinie& l : Linien) hoechste = std::max(hoechste, static_cast<int>(l.LinienNummer));
    for (const CKelfAuflager& a : Auflager)
        if (a.AuflagerTyp == CKelfAuflager::kLinienlager) HoechsteAusListe(a.Liste, hoechste);
    for (const CKelfLast& l : Lasten)
        if (l.LastTyp == CKelfLast::kLinienlast) HoechsteAusListe(l.Liste, hoechste);
    // Beams need no type test, as their lists name lines: lines up to 12 and a beam naming 15 give
    // 16.
    for (const CKelfBalken& b : Balken) HoechsteAusListe(b.Liste, hoechste);
    return hoechste + 1;
}
