#include "report/kapitel_auswahl.h"

#include <algorithm>

#include "chapters/ausgabe/ausgabe_kapitel.h"
#include "chapters/ausgabe/ausgabe_umfang.h"

namespace kelf::bericht {

std::vector<std::int32_t> AlleKapitel(const CKelfData& model, QXDOM_HANDLE /*doc*/) {
    const ausgabe::AusgabeSchema schema(ausgabe::UmfangAusModell(model));
    std::vector<std::int32_t> codes;
    for (const ausgabe::AusgabeEintrag& e : schema.Eintraege()) codes.push_back(e.code);
    std::sort(codes.begin(), codes.end());
    return codes;
}

}  // namespace kelf::bericht
