#include "punching/modell/durchstanz_norm.h"

#include <cmath>
#include <memory>

#include "model/kelf_data.h"
#include "model/kelf_norm_tabelle.h"
#include "punching/modell/durchstanz_meldungen.h"
#include "punching/modell/durchstanz_uebernahme.h"
#include "punching/purn_daten.h"
#include "punching/purn_norm.h"
#include "punching/purn_normname.h"

namespace kelf::durchstanz {

namespace {

// A stored load factor this close to a code's default (percent) is that default.
constexpr double kGleicherFaktor = 1e-6;

}  // namespace

bool FolgeNorm(CPurnDaten& f, int bemNorm) {
    if (!purn::GueltigeNorm(bemNorm) || bemNorm == f.BemV) return false;
    const double alt = StandardErhoehung(f.BemV, f.Fall);
    const double neu = StandardErhoehung(bemNorm, f.Fall);
    for (PurnLast& l : f.Lasten)
        if (l.Lfakt.IsNumber() && std::fabs(l.Lfakt.GetValue() - alt) < kGleicherFaktor) l.Lfakt = neu;
    if (bemNorm == purn::kSia262 && f.Lx.IsNumber() && f.Ly.IsNumber() && f.Lx.GetValue() == 0.0 &&
        f.Ly.GetValue() == 0.0) {
        f.Lx = kVorgabeSpannweite;
        f.Ly = kVorgabeSpannweite;
    }
    f.BemV = bemNorm;
    f.ResultText.clear();
    return true;
}

int PunkteFolgenNorm(CKelfData& m) {
    const int bemNorm = BemNormVonModell(m.Norm);
    int geaendert = 0;
    for (const std::unique_ptr<IKelfPurnFall>& p : m.PurnDaten)
        if (auto* f = dynamic_cast<CPurnDaten*>(p.get()); f != nullptr && FolgeNorm(*f, bemNorm)) ++geaendert;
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
