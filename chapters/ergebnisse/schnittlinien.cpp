#include "chapters/ergebnisse/schnittlinien.h"

#include "graphics/ergebnis_ansicht.h"
#include "graphics/schnitt_diagramm.h"

namespace kelf::ergebnisse {

CKelfSchnittlinie* FindeSchnittlinie(CKelfData& model, int nummer) {
    return model.GetSchnittlinie(nummer);
}

SchnittErgebnis AddSchnittlinie(CKelfData& model, double x1, double y1, double x2, double y2, int nummer) {
    SchnittErgebnis e;
    const kelf::EditErgebnis neu = model.AddSchnittlinie(x1, y1, x2, y2, nummer > 0 ? nummer : 0);
    if (!neu.ok) return e;
    CKelfSchnittlinie& linie = *model.GetSchnittlinie(neu.nummer);
    grafik::ErgebnisAnsicht aktuell;
    aktuell.ErgebnisTyp = model.ErgebnisKomponente;
    aktuell.ErgebnisFall = model.ErgebnisFall;
    CKelfSchnittlinie mitWerten = linie;
    if (grafik::BerechneSchnittProben(model, aktuell, mitWerten)) linie = std::move(mitWerten);
    e.ok = true;
    e.nummer = neu.nummer;
    return e;
}

bool LoescheSchnittlinie(CKelfData& model, int nummer) {
    return model.GetSchnittlinie(nummer) != nullptr && model.DeleteSchnittlinie(nummer).ok;
}

}  // namespace kelf::ergebnisse
