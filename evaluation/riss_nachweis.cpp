#include "evaluation/riss_nachweis.h"

#include <cmath>
#include <map>
#include <string>

#include "evaluation/ausgabe_text.h"
#include "evaluation/nachweis_flags.h"
#include "model/kelf_data.h"
#include "model/kelf_norm_tabelle.h"

namespace kelf::nachweise {

namespace {

constexpr double kWkToleranz = 0.00001;      // mm
constexpr double kFlaechenToleranz = 0.005;  // cm²/m: the areas are printed with two decimals

// Offsets of the node entry's doubles, each followed by its four groups.
constexpr std::size_t kWert = 0, kStahl = 4, kMoment = 12, kMxx = 16, kMyy = 20, kMxy = 24;

std::string T(std::string_view text) {
    return ausgabe::Tr(text, "CKelfDlgNachweise");
}

constexpr std::size_t Gruppe(int seite, int richtung) {
    return static_cast<std::size_t>(2 * seite + richtung);
}

}  // namespace

RissFaelle BestimmeRissFaelle(const CKelfData& model) {
    RissFaelle r;
    const int lf = model.Ergebnis.GetLoadCaseCount();
    const int n = model.Ergebnis.GetCombinationCount();
    const int fall = model.ErgebnisFall;
    if (n > 0 && fall == lf + n) {
        for (int c = lf + 1; c <= lf + n - 1; ++c) r.faelle.push_back(c);
        r.gueltig = true;
    } else if (fall > lf && fall < lf + n) {
        const auto i = static_cast<std::size_t>(fall - lf);
        if (i < model.Kollektive.size() && model.Kollektive[i].Typ > 2) {
            r.faelle.push_back(fall);
            r.gueltig = true;
        }
    }
    if (!r.gueltig) r.meldung = T("Der Rissnachweis wird nur für Gebrauchstauglichkeitskollektive geführt!");
    return r;
}

int RissBemNorm(int modellNorm) {
    // A code the slab does not know is checked after DIN 1045-1.
    const int bemNorm = kelf::BemNormVonModell(modellNorm);
    return bemNorm >= 0 ? bemNorm : kelf::BemNormVonModell(0);
}

RissBericht FuehreRissnachweis(CKelfData& model, int rissklasse, IRissRechner& rechner) {
    RissBericht bericht;
    if (!model.HatErgebnisse()) return bericht;
    const RissFaelle faelle = BestimmeRissFaelle(model);
    if (!faelle.gueltig) {
        fem::Melde(bericht.meldungen, faelle.meldung);
        return bericht;
    }
    if (model.Verlegebereiche.IsEmpty()) {
        fem::Melde(bericht.meldungen,
                   T("Keine Verlegebereiche vorhanden. Nachweis kann nicht geführt werden."));
        return bericht;
    }
    bericht.gefuehrt = true;
    const int lf = model.Ergebnis.GetLoadCaseCount();
    const int bemNorm = RissBemNorm(model.Norm);

    // Plate of every node: the last element naming the node decides.
    std::map<int, const CKelfRegion*> platteVon;
    for (const CKelfFEElement& el : model.FEElemente) {
        const CKelfRegion* p = model.GetRegion(el.RegionsNummer);
        for (const int k : el.Knoten) platteVon[k] = p;
    }

    std::vector<BereichsErgebnis> ergebnisse;
    for (CKelfVerlegebereich& b : model.Verlegebereiche) {
        for (CKelfVerlegeKnoten& k : b.Knotendaten) {
            k.Werte.fill(0.0);
            k.IntWerte.fill(0);
        }
        BereichsErgebnis e;
        e.nummer = b.Nummer;
        ergebnisse.push_back(e);
    }

    for (const int c : faelle.faelle) {
        const auto kollektiv = static_cast<std::size_t>(c - lf);
        if (kollektiv >= model.Kollektive.size() || model.Kollektive[kollektiv].Typ != 3) continue;
        ++bericht.gerechneteFaelle;
        std::size_t bi = 0;
        for (CKelfVerlegebereich& b : model.Verlegebereiche) {
            BereichsErgebnis& be = ergebnisse[bi++];
            for (CKelfVerlegeKnoten& k : b.Knotendaten) {
                RissEingabe e;
                e.knoten = k.Knoten;
                e.fall = c;
                e.mxx = model.Ergebnis.Get(k.Knoten, c, 1);
                e.myy = model.Ergebnis.Get(k.Knoten, c, 2);
                e.mxy = model.Ergebnis.Get(k.Knoten, c, 3);
                const auto p = platteVon.find(k.Knoten);
                e.platte = p != platteVon.end() ? p->second : nullptr;
                e.bereich = &b;
                e.rissklasse = rissklasse + 1;
                e.bemNorm = bemNorm;
                std::array<RissSeite, 2> seiten{};
                if (!rechner.Rechne(e, seiten)) {
                    // A node that cannot be checked must not let its area pass.
                    be.bestanden = false;
                    be.nichtBerechnet = true;
                    continue;
                }
                for (int s = 0; s < 2; ++s) {
                    const RissSeite& seite = seiten[static_cast<std::size_t>(s)];
                    const int art = seite.art;
                    for (int r = 0; r < 2; ++r) {
                        if ((r == 0 && !(art < 1 || art > 2)) || (r == 1 && !(art > 1))) continue;
                        const RissRichtung& rr = seite.richtung[static_cast<std::size_t>(r)];
                        const std::size_t g = Gruppe(s, r);
                        if (!(rr.wk <= rr.wkZul + kWkToleranz)) be.bestanden = false;
                        // The crack width is limited by the crack reinforcement only where it is laid.
                        if (rr.asRiss > rr.asVorh + kFlaechenToleranz) {
                            be.bestanden = false;
                            be.zuWenigStahl[g] = true;
                        }
                        be.wkMax[g] = std::max(be.wkMax[g], rr.wk);
                        // Each face and direction keeps its own governing case: the largest |moment|.
                        const double m = std::fabs(rr.moment);
                        if (m < k.Werte[kMoment + g]) continue;
                        k.Werte[kWert + g] = rr.asRiss;
                        k.Werte[kStahl + 2 * g] = rr.stahl1;
                        k.Werte[kStahl + 2 * g + 1] = rr.stahl2;
                        k.Werte[kMoment + g] = m;
                        k.Werte[kMxx + g] = e.mxx;
                        k.Werte[kMyy + g] = e.myy;
                        k.Werte[kMxy + g] = e.mxy;
                        k.IntWerte[g] = c - lf;
                    }
                }
            }
        }
    }

    std::size_t bi = 0;
    for (CKelfVerlegebereich& b : model.Verlegebereiche) {
        const BereichsErgebnis& be = ergebnisse[bi++];
        const int ok = be.bestanden ? 1 : 0;
        if (be.nichtBerechnet)
            fem::Melde(
                bericht.meldungen,
                ausgabe::Formatiere(T("Die Rissbreite im Verlegebereich %d kann nicht berechnet werden "
                                      "(Platte, Baustoffe oder Bewehrung prüfen)."),
                                    {std::to_string(b.Nummer)}),
                fem::Schwere::Meldung, "Verlegebereich " + std::to_string(b.Nummer));
        if (!be.bestanden)
            fem::Melde(bericht.meldungen,
                       ausgabe::Formatiere(
                           T("Nachweis für Verlegebereich %d nicht erbracht. Bewehrung bitte ändern"),
                           {std::to_string(b.Nummer)}),
                       fem::Schwere::Meldung, "Verlegebereich " + std::to_string(b.Nummer));
        static constexpr const char* kLage[] = {"unten u", "unten v", "oben u", "oben v"};
        std::string lagen;
        for (std::size_t g = 0; g < 4; ++g)
            if (be.zuWenigStahl[g]) lagen += (lagen.empty() ? "" : ", ") + std::string(kLage[g]);
        if (!lagen.empty())
            fem::Melde(bericht.meldungen,
                       ausgabe::Formatiere(T("Verlegebereich %d, %s: mehr Bewehrung erforderlich, als "
                                             "verlegt ist (a_s,riss > a_s,vorh)."),
                                           {std::to_string(b.Nummer), lagen}),
                       fem::Schwere::Meldung, "Verlegebereich " + std::to_string(b.Nummer));
        b.Fertig = ok;
        b.Gerechnet = 1;
        // The case it ran for, so that running the checks again takes the same: a combination by
        // its number, 0 for the extremum over the combinations.
        const int fall = model.ErgebnisFall;
        b.LKNummer = fall > lf && fall < lf + model.Ergebnis.GetCombinationCount() ? fall - lf : 0;
    }
    bericht.bereiche = std::move(ergebnisse);
    SetzeNachweisFlag(model, NachweisArt::Riss);
    return bericht;
}

}  // namespace kelf::nachweise
