#include "model/formel_auswertung.h"

#include "foundation/expr/typed_formula.h"
#include "model/kelf_data.h"

namespace kelf {

std::vector<std::string> NichtAuswertbareFormeln(CKelfData& m) {
    std::vector<std::string> fehler = m.m_varDefs.NichtAuswertbar();
    const auto pruefe = [&fehler](const std::string& objekt, const char* feld, const CFormulaValue& wert) {
        if (wert.IsNumber()) return;  // a plain number is checked against its range with the document
        const std::string grund = FormelFehler(wert);
        if (grund.empty()) return;
        // Worded as the calculation's own check words it.
        fehler.push_back(objekt + " " + feld + ": \"" + wert.GetExpression() +
                         "\" ergibt keine endliche Zahl (" + grund + ")");
    };
    for (const CKelfPunkt& p : m.Punkte) {
        const std::string name = "Punkt " + std::to_string(p.PunktNummer);
        pruefe(name, "XKoord", p.X);
        pruefe(name, "YKoord", p.Y);
    }
    for (const CKelfLast& l : m.Lasten) {
        const std::string name = "Last " + std::to_string(l.LastNummer);
        pruefe(name, "Pza", l.Pza);
        pruefe(name, "Pze", l.Pze);
    }
    return fehler;
}

}  // namespace kelf
