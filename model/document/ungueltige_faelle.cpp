#include "model/document/ungueltige_faelle.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "model/document/kelf_dom.h"
#include "model/lastfall_grenze.h"

namespace kelf::doc {

namespace {

constexpr const char* kLastfaelle = "UngueltigeLastfaelle";
constexpr const char* kKollektive = "UngueltigeKollektive";

QXDOM_HANDLE Ergebnisdaten(QXDOM_HANDLE doc) {
    const QXDOM_HANDLE result = QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "result");
    return result != 0 ? QXDOM_FindFirstChild(result, "Ergebnisdaten") : 0;
}

// One entry per case at most: the load cases the model allows, the combinations the results were
// made with.
std::size_t Hoechstens(QXDOM_HANDLE ergebnisdaten, const char* liste) {
    const int n = std::string_view(liste) == kLastfaelle
                      ? std::max(kelf::kHoechsterLastfall, QXDOM_GetInt(ergebnisdaten, "maxLF"))
                      : QXDOM_GetInt(ergebnisdaten, "maxLK");
    return static_cast<std::size_t>(std::max(n, 0));
}

}  // namespace

void SchreibeUngueltigeFaelle(QXDOM_HANDLE doc, const UngueltigeFaelle& faelle) {
    const QXDOM_HANDLE e = Ergebnisdaten(doc);
    if (e == 0) return;
    LoescheUngueltigeFaelle(e);
    if (!faelle.lastfaelle.empty()) dom::SetInt32Array(e, kLastfaelle, faelle.lastfaelle, 0);
    if (!faelle.kollektive.empty()) dom::SetInt32Array(e, kKollektive, faelle.kollektive, 0);
}

UngueltigeFaelle LiesUngueltigeFaelle(QXDOM_HANDLE doc) {
    UngueltigeFaelle f;
    const QXDOM_HANDLE e = Ergebnisdaten(doc);
    if (e == 0 || QXDOM_GetInt(e, "maxNode") < 1) return f;
    const MeldungsSenke still;
    if (QXDOM_HasAttr(e, kLastfaelle) != 0)
        f.lastfaelle = dom::GetInt32Array(e, kLastfaelle, still, Hoechstens(e, kLastfaelle));
    if (QXDOM_HasAttr(e, kKollektive) != 0)
        f.kollektive = dom::GetInt32Array(e, kKollektive, still, Hoechstens(e, kKollektive));
    return f;
}

void PruefeUngueltigeFaelle(QXDOM_HANDLE ergebnisdaten, const MeldungsSenke& melde) {
    if (ergebnisdaten == 0 || QXDOM_GetInt(ergebnisdaten, "maxNode") < 1) return;
    for (const char* liste : {kLastfaelle, kKollektive})
        if (QXDOM_HasAttr(ergebnisdaten, liste) != 0)
            dom::RecordCount(ergebnisdaten, liste, 4, melde, Hoechstens(ergebnisdaten, liste));
}

void LoescheUngueltigeFaelle(QXDOM_HANDLE ergebnisdaten) {
    QXDOM_DeleteAttr(ergebnisdaten, kLastfaelle);
    QXDOM_DeleteAttr(ergebnisdaten, kKollektive);
}

}  // namespace kelf::doc
