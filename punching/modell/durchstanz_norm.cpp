#include "punching/modell/durchstanz_norm.h"

#include <memory>

#include "model/kelf_data.h"
#include "model/kelf_norm_tabelle.h"
#include "punching/modell/durchstanz_meldungen.h"
#include "punching/purn_daten.h"
#include "punching/purn_norm.h"
#include "punching/purn_normname.h"

namespace kelf::durchstanz {

bool FolgeNorm(CPurnDaten& f, int bemNorm) {
    return f.FolgeNorm(bemNorm);
}

int PunkteFolgenNorm(CKelfData& m) {
    const int bemNorm = BemNormVonModell(m.Norm);
    int geaendert = 0;
    for (const std::unique_ptr<IKelfPurnFall>& p : m.PurnDaten)
        if (p && p->FolgeNorm(bemNorm)) ++geaendert;
    return geaendert;
}

std::string NormDerPlatteSetzen(const CKelfEingabe& model, CPurnDaten& arbeit) {
    const int alt = arbeit.BemV;
    if (!FolgeNorm(arbeit, BemNormVonModell(model.Norm))) return {};
    const std::string_view altName = purn::NormName(alt);
    const std::string altText = altName.empty() ? "Norm " + std::to_string(alt) : std::string(altName);
    const std::string neuText(purn::NormName(arbeit.BemV));
    return Text(
        "Durchstanzpunkt am Plattenpunkt %d: gespeichert nach %s, nachgewiesen nach %s, der Norm der "
        "Platte.",
        {static_cast<long>(arbeit.ipktnr), altText, neuText});
}

}  // namespace kelf::durchstanz
