#include "punching/purn_duebelleisten.h"

#include <cmath>
#include <string>

#include "punching/purn_format.h"
#include "punching/purn_hilfen.h"
#include "punching/purn_nachweis.h"

namespace {

constexpr double kFydAnker = 435.0;  // N/mm²

constexpr std::array<LeistenBild, 27> kBilder = {{
    {"A8", 8}, {"A12", 12}, {"A16", 16}, {"A20", 20}, {"B10", 10}, {"B14", 14}, {"B18", 18},
    {"C6", 6}, {"C8", 8},   {"C10", 10}, {"C12", 12}, {"C14", 14}, {"C16", 16}, {"D5", 5},
    {"D6", 6}, {"D7", 7},   {"D8", 8},   {"E5", 5},   {"E6", 6},   {"E7", 7},   {"E8", 8},
    {"F3", 3}, {"F4", 4},   {"F5", 5},   {"G3", 3},   {"G4", 4},   {"G5", 5},
}};

// Region D by the length L of the stud zone: anchors per rail and the
// installed length in units of hm.
struct BereichD {
    int anker;
    double faktor;
};
BereichD BereichDVon(double l, double hm) {
    if (l <= 1.05 * hm) return {0, 1.4};
    if (l <= 1.75 * hm) return {1, 2.1};
    if (l <= 2.45 * hm) return {2, 2.8};
    if (l <= 3.15 * hm) return {3, 3.5};
    return {4, 4.2};
}

}  // namespace

double DuebelEta(double hm) {
    if (hm < 20.0) return 1.0;
    if (hm > 80.0) return 1.6;
    return 1.0 + (hm - 20.0) * 0.01;
}

const LeistenBild& Leistenbild(int index) {
    return kBilder[static_cast<std::size_t>(index)];
}

LeistenFamilie FamilieVon(const CPurnDaten& f) {
    switch (f.Fall) {
        case 0: {
            const double b = f.Bst.GetValue(), d = f.Dst.GetValue();
            if (b > 1.5 * d || d > 1.5 * b) return {4, 6};
            return {0, 3};
        }
        case 4:
            return {7, 12};
        case 1:
        case 2:
        case 8:
            return {13, 16};
        case 5:
            return {17, 20};
        case 3:
        case 7:
            return {21, 23};
        default:
            return {24, 26};
    }
}

double VRdSy(const CPurnDaten& f) {
    const PurnWerte& w = f.werte;
    if (f.Bdur < 0 || f.Bdur > 5) return 0.0;
    return w.leisten * w.ankerC * kAnkerFlaeche[static_cast<std::size_t>(f.Bdur)] * kFydAnker * 0.001 /
           DuebelEta(w.hm);
}

PurnAusgang DuebelLeisten(CPurnDaten& f, double vEd, double ui, double ua, double ls) {
    (void)ui;
    PurnWerte& w = f.werte;
    if (!std::isfinite(vEd) || !std::isfinite(ua) || !std::isfinite(ls) || !(w.hm > 0.0))
        return PurnAusgang::UngueltigeEingabe;
    const double eta = DuebelEta(w.hm);
    for (std::size_t i = 0; i < kAnkerFlaeche.size(); ++i) {
        if (std::abs(vEd) < 0.001) {
            w.nic[i] = 0;
            continue;
        }
        // R(x) + 1 rather than ⌈x⌉: one anchor more where x is near a whole number, kept.
        w.nic[i] = Runde(std::abs(vEd) * eta * 1000.0 / (kAnkerFlaeche[i] * kFydAnker)) + 1;
    }
    w.ls = ls;
    w.ua = ua;
    return LeistenAnordnung(f);
}

PurnAusgang LeistenAnordnung(CPurnDaten& f) {
    PurnWerte& w = f.werte;
    if (f.Bdur < 0 || f.Bdur > 5) return PurnAusgang::UngueltigeEingabe;
    const LeistenFamilie fam = FamilieVon(f);
    if (f.Bolbild < 0 || fam.erste + f.Bolbild > fam.letzte) return PurnAusgang::UngueltigeEingabe;

    // The zone beyond the inner boundary; an outer perimeter inside it still
    // gets the shortest rails, region C only.
    const double l = w.ls - w.dra * w.hm;
    const BereichD d = BereichDVon(l, w.hm);
    w.einbauLaenge = d.faktor * w.hm;
    w.ankerC = 2;
    w.ankerProLeisteD = d.anker;
    auto setze = [&](int bild) {
        w.leisten = Leistenbild(bild).leisten;
        for (int& a : w.ankerD) a = d.anker * w.leisten;
    };
    setze(fam.erste + f.Bolbild);
    const int noetig = w.nic[static_cast<std::size_t>(f.Bdur)];
    if (noetig <= w.ankerC * w.leisten) return PurnAusgang::Duebelleisten;

    for (int bild = fam.erste; bild <= fam.letzte; ++bild) {
        if (noetig <= w.ankerC * Leistenbild(bild).leisten) {
            setze(bild);
            f.Bolbild = bild - fam.erste;
            PurnMeldung(f, PurnSchwere::Warnung,
                        PurnText("Leistenanordnung passt nicht, wird konstruktiv verändert zu %s",
                                 {Leistenbild(bild).name}));
            return PurnAusgang::Duebelleisten;
        }
    }
    PurnMeldung(
        f, PurnSchwere::Fehler,
        PurnText("Leistenanordnung passt nicht! Bitte Anzahl oder Durchmesser erhöhen (\"Dübelauswahl und "
                 "Anordnung\": eine Anordnung mit mehr Leisten oder einen größeren Durchmesser wählen)."));
    return PurnAusgang::AnordnungPasstNicht;
}
