#include "punching/modell/durchstanz_pruefbar.h"

#include "punching/purn_daten.h"
#include "punching/purn_eingabe.h"

namespace kelf::durchstanz {

void NichtPruefbarePunkte(const PurnFaelle& punkte, Meldungen& meldungen) {
    for (const auto& p : punkte) {
        const auto* f = dynamic_cast<const CPurnDaten*>(p.get());
        if (f == nullptr) continue;
        if (const PurnStatus st = PruefeEingaben(*f); !st.Ok())
            meldungen.push_back(Text("Durchstanzpunkt am Plattenpunkt %d kann nicht nachgewiesen werden: %s",
                                     {static_cast<long>(f->ipktnr), st.meldung}));
    }
}

}  // namespace kelf::durchstanz
