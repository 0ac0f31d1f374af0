#include "report/kapitel_auswahl.h"

#include "chapters/ausgabe/ausgabe_kapitel.h"
#include "chapters/ausgabe/ausgabe_umfang.h"

namespace kelf::bericht {

std::vector<std::int32_t> AlleKapitel(const CKelfData& model, QXDOM_HANDLE /*doc*/) {
    const ausgabe::AusgabeSchema schema(ausgabe::UmfangAusModell(model));
    std::vector<std::int32_t> codes;
    for (const ausgabe::AusgabeEintrag& e : schema.Eintraege())
        if (!ausgabe::IstBild3D(e.code)) codes.push_back(e.code);
    return codes;
}

}  // namespace kelf::bericht
