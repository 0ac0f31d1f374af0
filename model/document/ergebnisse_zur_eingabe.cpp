#include "model/document/ergebnisse_zur_eingabe.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/kelf_data.h"

namespace kelf::doc {

bool ErgebnisseZurEingabe(const CKelfData& model, QXDOM_HANDLE doc) {
    if (!model.HatErgebnisse() || model.ErgebnisVeraltet != 0) return false;
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    const QXDOM_HANDLE info = QXDOM_FindFirstChild(root, "info");
    if (info == 0 || QXDOM_HasAttr(info, "input_fingerprint") == 0) return true;
    constexpr std::size_t kLaenge = CFingerprint::kBytes;
    if (QXDOM_GetAttrKind(info, "input_fingerprint") != QXDOM_ATTR_BINARY ||
        QXDOM_GetBinDataLength(info, "input_fingerprint") != kLaenge)
        return false;
    std::array<std::uint8_t, kLaenge> gespeichert{}, jetzt{};
    QXDOM_GetBinData(info, "input_fingerprint", gespeichert.data(), kLaenge);
    const QXDOM_HANDLE input = QXDOM_FindFirstChild(root, "input");
    if (input == 0 || QXDOM_GetFingerPrintWithout(input, model.m_ohneFingerabdruck, jetzt.data()) == 0)
        return false;
    const bool geloescht =
        std::all_of(gespeichert.begin(), gespeichert.end(), [](std::uint8_t b) { return b == 0; });
    return !geloescht && gespeichert == jetzt;
}

std::vector<std::uint8_t> ErgebnisFingerabdruck(QXDOM_HANDLE doc) {
    const QXDOM_HANDLE info = QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "info");
    if (info == 0 || QXDOM_GetAttrKind(info, "input_fingerprint") != QXDOM_ATTR_BINARY) return {};
    std::vector<std::uint8_t> f(QXDOM_GetBinDataLength(info, "input_fingerprint"));
    f.resize(QXDOM_GetBinData(info, "input_fingerprint", f.data(), f.size()));
    return f;
}

bool VerwirfVeralteteErgebnisse(CKelfData& model, QXDOM_HANDLE doc) {
    if (!model.HatErgebnisse() || ErgebnisseZurEingabe(model, doc)) return false;
    model.DeleteErgebnisse();
    return true;
}

}  // namespace kelf::doc
