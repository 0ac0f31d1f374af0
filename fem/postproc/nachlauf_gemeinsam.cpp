/*
 * Answers the questions the post-solution steps ask before they touch results: which slots were
 * solved, whether the result array matches input and mesh, and whether the load-case count is
 * allowed, with a translated message on refusal.
 */
#include "fem/postproc/nachlauf_gemeinsam.h"

#include <cstdio>

#include "platform/tramo/tramo.h"

namespace fem::postproc {

bool IstIterativerPfad(const CKelfEingabe& eingabe) {
    return eingabe.Bettung.BettungsID >= 2 || eingabe.Drillweich != 0;
}

std::vector<int> GeloesteSlots(const CKelfEingabe& eingabe) {
    const int lf = eingabe.AnzahlLastfaelle;
    const int lk = eingabe.AnzahlKollektive();
    std::vector<int> slots;
    for (int s = 0; s < lf; ++s) slots.push_back(s);
    // With lf = 3 and lk = 3 this appends slots 4 and 5; slot 3 holds the extremum case, which is
    // derived, not solved.
    if (IstIterativerPfad(eingabe))
        for (int k = 1; k < lk; ++k) slots.push_back(lf + k);
    return slots;
}

bool ErgebnisPasst(const CKelfEingabe& eingabe, const CKelfNetz& netz, const CKelfErgebnisse& ergebnisse) {
    const CErgebnisFeld& e = ergebnisse.Ergebnis;
    // maxNode is tested for negative values before the cast, which would otherwise wrap to a huge
    // number.
    return e.HasData() && e.GetNodeCount() == ergebnisse.maxNode &&
           e.GetLoadCaseCount() == eingabe.AnzahlLastfaelle &&
           e.GetCombinationCount() == eingabe.AnzahlKollektive() &&
           e.GetComponentCount() == CKelfErgebnisse::kErgebnisKomponenten && ergebnisse.maxNode >= 0 &&
           static_cast<std::size_t>(ergebnisse.maxNode) <= netz.FEKnoten.size();
}

std::string NachlaufText(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "Kelf_Fem_Berechnen", text);
}

std::string NachlaufFormat(const std::string& format, int a) {
    // The first pass only measures; the length excludes the terminator, hence one extra char
    // below, trimmed after writing.
    const int n = std::snprintf(nullptr, 0, format.c_str(), a);
    if (n <= 0) return format;
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), format.c_str(), a);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

bool PruefeLastfallGrenze(const CKelfEingabe& eingabe, Diagnosen& meldungen) {
    if (eingabe.AnzahlLastfaelle <= kMaxLastfaelle) return true;
    Melde(meldungen,
          NachlaufText(
              "Es dürfen max. 100 Lastfälle definiert werden! Bitte Anzahl der Lastfälle reduzieren."));
    return false;
}

}  // namespace fem::postproc
