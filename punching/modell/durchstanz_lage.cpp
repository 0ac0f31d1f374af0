#include "punching/modell/durchstanz_lage.h"

#include "model/editing/region_umriss.h"
#include "model/kelf_data.h"
#include "punching/modell/durchstanz_meldungen.h"
#include "punching/purn_daten.h"

namespace kelf::durchstanz {

std::string LageAusserhalbDerPlatte(const CKelfData& model, const CPurnDaten& fall) {
    const EbenenPunkt p{fall.X.GetValue(), fall.Y.GetValue()};
    bool platten = false, aufPlatte = false, imLoch = false;
    for (const CKelfRegion& r : model.Regionen) {
        const Umriss u = UmrissVon(model, r);
        if (!u.Gueltig()) continue;
        if (r.IstLoch()) {
            imLoch = imLoch || u.StrengInnen(p);
        } else {
            platten = true;
            aufPlatte = aufPlatte || u.Innen(p);
        }
    }
    if (!platten || (aufPlatte && !imLoch)) return {};
    return Text(
        "Durchstanzpunkt am Plattenpunkt %d: X = %s m, Y = %s m liegt nicht auf der Platte, der "
        "Nachweis wird nicht geführt.",
        {static_cast<long>(fall.ipktnr), FormatFixed(p.x, 2), FormatFixed(p.y, 2)});
}

}  // namespace kelf::durchstanz
