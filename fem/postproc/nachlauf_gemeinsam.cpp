#include "fem/postproc/nachlauf_gemeinsam.h"

#include <cstdio>

#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"

namespace fem::postproc {

bool IstIterativerPfad(const CKelfData& model) {
    return model.Bettung.BettungsID >= 2 || model.Drillweich != 0;
}

std::vector<int> GeloesteSlots(const CKelfData& model) {
    const int lf = model.AnzahlLastfaelle;
    const int lk = model.AnzahlKollektive();
    std::vector<int> slots;
    for (int s = 0; s < lf; ++s) slots.push_back(s);
    if (IstIterativerPfad(model))
        for (int k = 1; k < lk; ++k) slots.push_back(lf + k);
    return slots;
}

bool ErgebnisPasst(const CKelfData& model) {
    const CErgebnisFeld& e = model.Ergebnis;
    return e.HasData() && e.GetNodeCount() == model.maxNode &&
           e.GetLoadCaseCount() == model.AnzahlLastfaelle &&
           e.GetCombinationCount() == model.AnzahlKollektive() &&
           e.GetComponentCount() == CKelfData::kErgebnisKomponenten && model.maxNode >= 0 &&
           static_cast<std::size_t>(model.maxNode) <= model.FEKnoten.size();
}

std::string NachlaufText(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "Kelf_Fem_Berechnen", text);
}

std::string NachlaufFormat(const std::string& format, int a) {
    const int n = std::snprintf(nullptr, 0, format.c_str(), a);
    if (n <= 0) return format;
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), format.c_str(), a);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

bool PruefeLastfallGrenze(const CKelfData& model, Diagnosen& meldungen) {
    if (model.AnzahlLastfaelle <= kMaxLastfaelle) return true;
    Melde(meldungen,
          NachlaufText(
              "Es dürfen max. 100 Lastfälle definiert werden! Bitte Anzahl der Lastfälle reduzieren."));
    return false;
}

}  // namespace fem::postproc
