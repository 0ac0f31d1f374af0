#include "chapters/ergebnisse/schnitt_werte_anbindung.h"

#include "chapters/ergebnisse/ergebnis_werte.h"

namespace kelf::ergebnisse {

void CSchnittWerteAnbindung::ErgebnisWerteNeu(CKelfData& model) {
    ErgebnisZustand zustand;
    BerechneErgebnisWerte(model, zustand);
}

}  // namespace kelf::ergebnisse
