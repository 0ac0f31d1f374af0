#include "evaluation/nachweise_neu.h"

#include <utility>

#include "evaluation/ausgabe_text.h"
#include "evaluation/nachweis_urteile.h"
#include "evaluation/riss_nachweis.h"
#include "evaluation/robustheit.h"
#include "evaluation/verformung_nachweis.h"
#include "model/kelf_data.h"

namespace kelf::nachweise {

namespace {

std::string T(std::string_view text) {
    return ausgabe::Tr(text, "CKelfDlgNachweise");
}

int VerformungsAnforderung(const CKelfData& m) {
    if (const CKelfVerformung* v = m.Verformungen.GetHead()) return v->Typ;
    return m.VerformungNeuZuFuehren;
}

bool HatRobustheit(const CKelfData& m) {
    return !m.Robustheit.empty() || m.RobustheitNeuZuFuehren != 0;
}

// The result case the crack check ran for last: its combination where it is still a serviceability
// combination of these results, otherwise the extremum over the combinations.
int RissFall(const CKelfData& m) {
    const int lf = m.Ergebnis.GetLoadCaseCount(), n = m.Ergebnis.GetCombinationCount();
    const CKelfVerlegebereich* b = m.Verlegebereiche.GetHead();
    const int k = b != nullptr ? b->LKNummer : 0;
    if (k > 0 && k < n && static_cast<std::size_t>(k) < m.Kollektive.size() && m.Kollektive[k].Typ == 3)
        return lf + k;
    return lf + n;
}

std::string FallText(const CKelfData& m, int fall) {
    const int lf = m.Ergebnis.GetLoadCaseCount(), n = m.Ergebnis.GetCombinationCount();
    return fall == lf + n ? T("Extremum der Lastkollektive") : T("LK") + " " + std::to_string(fall - lf);
}

}  // namespace

bool NachweiseNeuZuFuehren(const CKelfData& model) {
    if (!model.HatErgebnisse()) return false;
    for (const CKelfVerlegebereich& b : model.Verlegebereiche)
        if (b.Gerechnet != 1) return true;
    return (model.Verformungen.IsEmpty() && model.VerformungNeuZuFuehren >= 0) ||
           (model.Robustheit.empty() && model.RobustheitNeuZuFuehren != 0);
}

NeuGefuehrteNachweise FuehreNachweiseNeu(CKelfData& model, IRissRechner* rissRechner,
                                         const design::MaterialQuelle& material) {
    NeuGefuehrteNachweise aus;
    if (!model.HatErgebnisse()) {
        aus.nichtGefuehrt.push_back(
            T("Nachweise: keine Ergebnisse vorhanden; die Position ist zu berechnen."));
        return aus;
    }
    const auto nichtGefuehrt = [&](UrteilArt art, std::string text) {
        ProtokolliereNachweis(art, std::vector<std::string>{text});
        aus.nichtGefuehrt.push_back(std::move(text));
    };

    if (!model.Verlegebereiche.IsEmpty()) {
        const int vorher = model.ErgebnisFall;
        model.ErgebnisFall = RissFall(model);
        const std::string fall = FallText(model, model.ErgebnisFall);
        const int rissklasse = model.Verlegebereiche.GetHead()->wkid;
        RissBericht bericht;
        if (rissRechner != nullptr) bericht = FuehreRissnachweis(model, rissklasse, *rissRechner);
        model.ErgebnisFall = vorher;
        if (bericht.gefuehrt) {
            ProtokolliereNachweis(UrteilArt::Riss, model);
            aus.gefuehrt.push_back(T("Rissnachweis") + " (" + fall + ")");
        } else {
            std::string grund =
                rissRechner == nullptr ? T("Die Rissbreitenberechnung ist nicht verfügbar.") : std::string();
            for (const fem::Diagnose& d : bericht.meldungen) grund += (grund.empty() ? "" : " ") + d.text;
            nichtGefuehrt(UrteilArt::Riss, T("Rissnachweis nicht geführt") + " (" + fall + "): " + grund);
        }
        for (fem::Diagnose& d : bericht.meldungen) aus.meldungen.push_back(std::move(d));
    }

    if (const int anforderung = VerformungsAnforderung(model); anforderung >= 0) {
        const VerformungSchritt1 s1 = FuehreVerformungSchritt1(model, anforderung);
        if (s1.ok && FuehreVerformungSchritt2(model)) {
            model.VerformungNeuZuFuehren = -1;
            ProtokolliereNachweis(UrteilArt::Verformung, model);
            aus.gefuehrt.push_back(T(anforderung == 0 ? "Verformungsnachweis (normale Anforderung)"
                                                      : "Verformungsnachweis (höhere Anforderung)"));
        } else {
            nichtGefuehrt(UrteilArt::Verformung,
                          T("Verformungsnachweis nicht geführt") +
                              (s1.meldung.empty() ? std::string() : ": " + s1.meldung));
        }
    }

    if (HatRobustheit(model)) {
        const RobustheitsLauf lauf = BerechneRobustheit(model, material);
        if (lauf.ok) {
            model.RobustheitNeuZuFuehren = 0;
            ProtokolliereNachweis(UrteilArt::Robustheit, model);
            aus.gefuehrt.push_back(T("Robustheitsbewehrung"));
        } else {
            nichtGefuehrt(UrteilArt::Robustheit, T("Robustheitsbewehrung nicht berechnet: ") + lauf.meldung);
        }
    }

    for (NichtErfuellt& n : NichtErfuellteNachweise(model)) aus.nichtErfuellt.push_back(std::move(n.text));
    return aus;
}

}  // namespace kelf::nachweise
