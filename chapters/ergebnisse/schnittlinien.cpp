#include "chapters/ergebnisse/schnittlinien.h"

#include <utility>
#include <vector>

#include "dialogs/rueckfrage_zeigen.h"
#include "graphics/ergebnis_ansicht.h"
#include "graphics/schnitt_diagramm.h"

namespace kelf::ergebnisse {

CKelfSchnittlinie* FindeSchnittlinie(CKelfData& model, int nummer) {
    return model.GetSchnittlinie(nummer);
}

SchnittErgebnis AddSchnittlinie(CKelfData& model, double x1, double y1, double x2, double y2, int nummer) {
    SchnittErgebnis e;
    const kelf::EditErgebnis neu = model.AddSchnittlinie(x1, y1, x2, y2, nummer > 0 ? nummer : 0);
    ZeigeMeldungen(neu.meldungen);
    if (!neu.ok) return e;
    const CKelfSchnittlinie& linie = *model.GetSchnittlinie(neu.nummer);
    grafik::ErgebnisAnsicht aktuell;
    aktuell.ErgebnisTyp = model.ErgebnisKomponente;
    aktuell.ErgebnisFall = model.ErgebnisFall;
    if (auto v = grafik::BerechneSchnittVerlauf(model, aktuell, linie)) {
        std::vector<double> werte = std::move(v->Ergebnisdaten);
        model.SetzeSchnittVerlauf(linie, std::move(*v), std::move(werte));
    }
    e.ok = true;
    e.nummer = neu.nummer;
    return e;
}

bool LoescheSchnittlinie(CKelfData& model, int nummer) {
    if (model.GetSchnittlinie(nummer) == nullptr) return false;
    const kelf::EditErgebnis e = model.DeleteSchnittlinie(nummer);
    ZeigeMeldungen(e.meldungen);
    return e.ok;
}

}  // namespace kelf::ergebnisse
