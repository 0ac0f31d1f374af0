#include "model/kelf_norm_tabelle.h"

#include <array>

namespace kelf {
namespace {

// The design library numbers the codes 0 DIN 1045 (1988), 1 DIN 1045-1, 2 EC2,
// 3 SIA 262, 11 .. 13 EC2 with annex; the slab has no DIN 1045 (1988) and keeps
// each code one below. The combination generator knows 0 DIN 1045-1, 2 SIA 262,
// 3 EC and 4 EC with the German annex; the French and British annexes have no
// rules of their own and combine as plain EC2. Those two annexes are listed
// under the German annex's materials.
constexpr std::array<NormEintrag, 6> kTabelle{{
    {0, 1, 0, 0, -1, "DIN 1045-1", "DIN 1045-I", "Normalbeton DIN 1045-1:2008", "Betonstahl DIN 1045-1:2008",
     "DIN"},
    {1, 2, 3, 1, -1, "EC2", "EC2", "Normalbeton EC2:2005", "Betonstahl EC2:2005", "EC"},
    {2, 3, 2, 2, -1, "SIA 262", "SIA 262:2003", "Normalbeton SIA 262", "Betonstahl SIA 262", "SIA"},
    {10, 11, 4, 3, 0, "EC2 NA (DE)", "EC2 NA (DE)", "Normalbeton EC2 NA (DE)", "Betonstahl EC2 NA (DE)",
     "ECNA"},
    {11, 12, 3, 3, 1, "EC2 NA (F)", "EC2 NA (DE)", "Normalbeton EC2 NA (F)", "Betonstahl EC2 NA (F)", ""},
    {12, 13, 3, 3, 2, "EC2 NA (GB)", "EC2 NA (DE)", "Normalbeton EC2 NA (GB)", "Betonstahl EC2 NA (GB)", ""},
}};

}  // namespace

std::span<const NormEintrag> NormTabelle() {
    return kTabelle;
}

const NormEintrag* NormVonModell(int modellNorm) {
    for (const NormEintrag& e : kTabelle)
        if (e.modellNorm == modellNorm) return &e;
    return nullptr;
}

const NormEintrag* NormVonOption(int option, int anhang) {
    for (const NormEintrag& e : kTabelle)
        if (e.option == option && (option != 3 || e.anhang == anhang)) return &e;
    return nullptr;
}

const NormEintrag* NormVonVorgabe(std::string_view vorgabe) {
    if (vorgabe.empty()) return nullptr;
    for (const NormEintrag& e : kTabelle)
        if (e.vorgabe == vorgabe) return &e;
    return nullptr;
}

int BemNormVonModell(int modellNorm) {
    const NormEintrag* e = NormVonModell(modellNorm);
    return e != nullptr ? e->bemNorm : -1;
}

}  // namespace kelf
