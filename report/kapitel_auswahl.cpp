#include "report/kapitel_auswahl.h"

#include <algorithm>

#include "evaluation/ausgabe_kapitel.h"
#include "evaluation/ausgabe_umfang.h"
#include "model/kelf_data.h"
#include "report/rtf_schreiber.h"

namespace kelf::bericht {

std::vector<std::int32_t> AlleKapitel(const CKelfData& model, QXDOM_HANDLE /*doc*/) {
    const ausgabe::AusgabeSchema schema(ausgabe::UmfangAusModell(model));
    std::vector<std::int32_t> codes;
    for (const ausgabe::AusgabeEintrag& e : schema.Eintraege()) codes.push_back(e.code);
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::string OhneAlleKnotenwerte(const CKelfData& model, std::vector<std::int32_t>& codes) {
    using namespace kelf::ausgabe;
    const std::size_t knoten = model.FEKnoten.size();
    if (knoten <= kAlleKnotenBis) return {};
    // The loads chapter shares the item numbers; its item 1 is the load table, not node values.
    const auto knotenwerte = [](std::int32_t code) {
        const CodeBedeutung b = Dekodiere(code);
        return b.art == CodeArt::Teil && b.teil == TeilTabelleAlles && b.kapitel != KapBelastung;
    };
    const bool punkte = !CKelfData::ParseListe(model.ListeAusKnoten).empty();
    const auto vorher = codes.size();
    codes.erase(std::remove_if(codes.begin(), codes.end(),
                               [&](std::int32_t c) {
                                   // Without output points item 7 would only say that there are none,
                                   // and it would take the place of each plate's extremes.
                                   const CodeBedeutung b = Dekodiere(c);
                                   return knotenwerte(c) || (!punkte && b.art == CodeArt::Teil &&
                                                             b.teil == TeilTabelleAusgabePunkte);
                               }),
                codes.end());
    if (codes.size() == vorher) return {};
    return Tr("Die Position hat") + " " + std::to_string(knoten) + " " + Tr("Knoten, mehr als") + " " +
           std::to_string(kAlleKnotenBis) + ": " + Tr("die Knotentabellen zeigen") + " " +
           (punkte ? Tr("die Werte der Ausgabepunkte") : Tr("die größten und kleinsten Werte jeder Platte")) +
           " " + Tr("statt aller Knotenwerte. Alle Knotenwerte: kelf report --all-nodes.");
}

}  // namespace kelf::bericht
