#include "chapters/nachweise/verlegebereich.h"

#include "dialogs/rueckfrage_zeigen.h"
#include "model/kelf_data.h"

namespace kelf::nachweise {

BereichErgebnis AddVerlegebereich(CKelfData& model, double x1, double y1, double x2, double y2, int nummer,
                                  int wkid, const std::function<bool(CKelfVerlegebereich&)>& bestaetige) {
    const kelf::EditErgebnis e =
        model.AddVerlegebereich(x1, y1, x2, y2, nummer > 0 ? nummer : 0, wkid, bestaetige);
    ZeigeMeldungen(e.meldungen);
    return {e.ok, e.ok ? e.nummer : 0};
}

bool LoescheVerlegebereich(CKelfData& model, int nummer) {
    if (model.GetVerlegebereich(nummer) == nullptr) return false;
    const kelf::EditErgebnis e = model.DeleteVerlegebereich(nummer);
    ZeigeMeldungen(e.meldungen);
    return e.ok;
}

bool HatVorgabe(const CKelfVerlegebereich& b) {
    for (const int d : {b.asu_idDurch_u, b.asu_idDurch_v, b.aso_idDurch_u, b.aso_idDurch_v})
        if (d >= 0) return true;
    return false;
}

}  // namespace kelf::nachweise
