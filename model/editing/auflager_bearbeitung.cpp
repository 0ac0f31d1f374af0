#include "model/editing/auflager_bearbeitung.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "model/editing/edit_meldung.h"
#include "model/kelf_data.h"

namespace kelf {
namespace {

// The first number of the list that names no record, 0 when all exist; -1 for an empty list.
template <class Gibt>
int FehlendeNummer(const std::string& liste, Gibt gibt) {
    const std::vector<int> zahlen = CKelfData::ParseListe(liste);
    if (zahlen.empty()) return -1;
    for (const int n : zahlen)
        if (n < 1 || !gibt(n)) return n;
    return 0;
}

// Position of the record in the list.
std::size_t Position(const CKelfList<CKelfAuflager>& liste, const CKelfAuflager* record) {
    std::size_t index = 0;
    for (const CKelfAuflager& a : liste) {
        if (&a == record) break;
        ++index;
    }
    return index;
}

int LetzteNummer(const CKelfList<CKelfAuflager>& liste) {
    const CKelfAuflager* a = liste.GetTail();
    return a == nullptr ? 0 : a->AuflagerNummer;
}

}  // namespace

FederArt FederArtVon(double wert) {
    if (wert == kLagerStarr) return kFederStarr;
    if (wert == kLagerFrei) return kFederFrei;
    return kFederElastisch;
}

double FederWert(FederArt art, double steifigkeit) {
    switch (art) {
        case kFederStarr:
            return kLagerStarr;
        case kFederFrei:
            return kLagerFrei;
        default:
            return steifigkeit;
    }
}

bool GueltigeFeder(double steifigkeit) {
    return std::isfinite(steifigkeit) && steifigkeit > 0.0;
}

EditErgebnis SpeichereAuflager(CKelfData& model, int nummer, const CKelfAuflager& werte) {
    return SpeichereAuflager(model, nummer, werte,
                             {FederArtVon(werte.vz), FederArtVon(werte.rx), FederArtVon(werte.ry)});
}

EditErgebnis SpeichereAuflager(CKelfData& model, int nummer, const CKelfAuflager& werte,
                               const std::array<FederArt, 3>& arten) {
    const bool linie = werte.AuflagerTyp == CKelfAuflager::kLinienlager;
    const int fehlt = linie
                          ? FehlendeNummer(werte.Liste, [&](int n) { return model.GetLinie(n) != nullptr; })
                          : FehlendeNummer(werte.Liste, [&](int n) { return model.GetPunkt(n) != nullptr; });
    if (fehlt < 0) return Abgelehnt("Bitte zuerst die Punkte oder Linien des Auflagers wählen.");
    if (fehlt > 0)
        return Ablehnung(
            EditText(linie ? "Linie %d ist nicht vorhanden." : "Punkt %d ist nicht vorhanden.", fehlt));
    CKelfAuflager neu = werte;
    neu.AuflagerTyp = linie ? CKelfAuflager::kLinienlager : CKelfAuflager::kPunktlager;
    double* werteDerArten[] = {&neu.vz, &neu.rx, &neu.ry};
    for (int i = 0; i < 3; ++i) {
        const FederArt art = arten[static_cast<std::size_t>(i)];
        if (art != kFederElastisch) *werteDerArten[i] = FederWert(art, 0.0);
    }
    if (linie) neu.ry = kLagerFrei;
    for (int i = 0; i < (linie ? 2 : 3); ++i)
        if (arten[static_cast<std::size_t>(i)] == kFederElastisch && !GueltigeFeder(*werteDerArten[i]))
            return Abgelehnt("Die Federsteifigkeit muss größer als 0.0 sein. Bitte ändern.");
    neu.AuflagerUID = 0;
    if (CKelfAuflager* alt =
            model.Auflager.Find([&](const CKelfAuflager& a) { return a.AuflagerNummer == nummer; })) {
        neu.AuflagerNummer = alt->AuflagerNummer;
        *alt = std::move(neu);
        // The mesh's nodes of a changed support are found again at the next calculation.
        if (const std::size_t index = Position(model.Auflager, alt); index < model.AuflagerKnoten.size())
            CKelfNetz::SetzeKnoten(model.AuflagerKnoten, index, nummer, {});
        return {true, {}, nummer, {}};
    }
    neu.AuflagerNummer = LetzteNummer(model.Auflager) + 1;
    const int vergeben = neu.AuflagerNummer;
    model.Auflager.AddTail(std::move(neu));
    if (const std::size_t index = model.Auflager.GetCount() - 1; index < model.AuflagerKnoten.size())
        CKelfNetz::SetzeKnoten(model.AuflagerKnoten, index, vergeben, {});
    return {true, {}, vergeben, {}};
}

EditErgebnis LoescheAuflager(CKelfData& model, int nummer) {
    const CKelfAuflager* a =
        model.Auflager.Find([&](const CKelfAuflager& x) { return x.AuflagerNummer == nummer; });
    if (a == nullptr) return {false, {}, 0, {}};
    CKelfNetz::EntferneKnoten(model.AuflagerKnoten, Position(model.Auflager, a));
    model.Auflager.Remove(a);
    return {true, {}, nummer, {}};
}

EditErgebnis SetzeBalkenLinien(CKelfData& model, int nummer, const std::string& liste) {
    CKelfBalken* b = model.Balken.Find([&](const CKelfBalken& x) { return x.Nummer == nummer; });
    if (b == nullptr) return Abgelehnt("Bitte zuerst die Balkengeometrie definieren!");
    const int fehlt = FehlendeNummer(liste, [&](int n) { return model.GetLinie(n) != nullptr; });
    if (fehlt < 0) return Abgelehnt("Bitte die Linien des Balkens wählen.");
    if (fehlt > 0) return Ablehnung(EditText("Linie %d ist nicht vorhanden.", fehlt));
    b->Liste = liste;
    b->bFertig = 1;
    return {true, {}, nummer, {}};
}

EditErgebnis LoescheBalken(CKelfData& model, int nummer) {
    const CKelfBalken* b = model.Balken.Find([&](const CKelfBalken& x) { return x.Nummer == nummer; });
    if (b == nullptr) return {false, {}, 0, {}};
    const std::vector<int> eigene = CKelfData::ParseListe(b->Liste);
    std::set<int> weg(eigene.begin(), eigene.end());
    for (const CKelfBalken& andere : model.Balken)
        if (&andere != b)
            for (const int l : CKelfData::ParseListe(andere.Liste)) weg.erase(l);
    model.Balken.Remove(b);
    std::erase_if(model.BalkenErgebnisse,
                  [&](const CKelfBalkenErgebnis& c) { return weg.contains(c.LinienNummer); });
    std::erase_if(model.BalkenKnoten,
                  [&](const CKelfBalkenKnoten& k) { return weg.contains(k.LinienNummer); });
    return {true, {}, nummer, {}};
}

std::string PruefeBodenSchichten(const CBettungsWerte& werte) {
    double vorige = 0.0;
    for (int i = 0; i < CBettungsWerte::kSchichten; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (werte.Steifeziffer[k] <= 1.0) continue;
        const double z = werte.Tiefe[k];
        if (!std::isfinite(z) || z < 0.0) return EditText("Bitte Schichttiefe > 0.0 eingeben.");
        if (z <= 0.001) continue;
        if (z <= vorige)
            return EditText("Aktuelle Schichttiefe < vorherige Schichttiefe.\nBitte Schichttiefe ändern.");
        vorige = z;
    }
    return {};
}

EditErgebnis SpeichereBettungsWerte(CKelfData& model, int nummer, const CBettungsWerte& werte) {
    const double ks = werte.Bettungsziffer.GetValue();
    if (!std::isfinite(ks) || ks <= 0.0) return Abgelehnt("Bitte Bettungsziffer ks > 0.0 eingeben.");
    const int fehlt = FehlendeNummer(werte.RegionsListe, [&](int n) {
        const CKelfRegion* r = model.GetRegion(n);
        return r != nullptr && !r->IstLoch();
    });
    if (fehlt < 0) return Abgelehnt("Bitte zuerst die Platten der Bettung wählen.");
    if (fehlt > 0) return Ablehnung(EditText("Platte %d ist nicht vorhanden.", fehlt));
    if (werte.Bsteife != 0)
        if (std::string m = PruefeBodenSchichten(werte); !m.empty()) return Ablehnung(m);
    auto& sets = model.Bettung.Werte;
    const auto alt =
        std::find_if(sets.begin(), sets.end(), [&](const CBettungsWerte& w) { return w.Nummer == nummer; });
    CBettungsWerte neu = werte;
    if (alt != sets.end()) {
        neu.Nummer = alt->Nummer;
        *alt = std::move(neu);
    } else {
        neu.Nummer = sets.empty() ? 1 : sets.back().Nummer + 1;
        nummer = neu.Nummer;
        sets.push_back(std::move(neu));
    }
    if (model.Bettung.BettungsID == 0) model.Bettung.BettungsID = 1;
    return {true, {}, nummer, {}};
}

EditErgebnis LoescheBettungsWerte(CKelfData& model, int nummer) {
    auto& sets = model.Bettung.Werte;
    if (std::erase_if(sets, [&](const CBettungsWerte& w) { return w.Nummer == nummer; }) == 0)
        return {false, {}, 0, {}};
    if (sets.empty()) model.Bettung.BettungsID = 0;
    return {true, {}, nummer, {}};
}

}  // namespace kelf
