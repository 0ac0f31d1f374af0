#include "punching/modell/durchstanz_urteile.h"

#include "model/kelf_data.h"
#include "punching/modell/durchstanz_lage.h"
#include "punching/modell/durchstanz_norm.h"
#include "punching/modell/durchstanz_uebernahme.h"
#include "punching/modell/laengsbewehrung_band.h"
#include "punching/purn_ausgang.h"
#include "punching/purn_berechnen.h"
#include "punching/purn_urteil.h"

namespace kelf::durchstanz {

std::vector<DurchstanzUrteil> DurchstanzUrteile(const CKelfData& model,
                                                const design::MaterialQuelle& material) {
    std::vector<DurchstanzUrteil> urteile;
    for (std::size_t i = 0; i < model.PurnDaten.size(); ++i) {
        DurchstanzUrteil u;
        const auto* fall = dynamic_cast<const CPurnDaten*>(model.PurnDaten[i].get());
        if (fall == nullptr) {
            u.nichtGeprueft =
                "Durchstanzpunkt " + std::to_string(i + 1) + ": ungültige Eingabe - kein Nachweis geführt.";
            urteile.push_back(std::move(u));
            continue;
        }
        u.punkt = fall->ipktnr;
        if (std::string grund = LageAusserhalbDerPlatte(model, *fall); !grund.empty()) {
            u.nichtGeprueft = std::move(grund);
        } else if (std::string typ = TypPasstNichtZurLage(model, *fall); !typ.empty()) {
            u.nichtGeprueft = std::move(typ);
        } else if (!model.HatErgebnisse() && LastenAusErgebnissen(*fall)) {
            u.nichtGeprueft = OhneErgebnisseText(*fall);
        } else {
            CPurnDaten arbeit;
            arbeit.Reset();
            arbeit.Copy(*fall);
            NormDerPlatteSetzen(model, arbeit);
            LaengsbewehrungFuerNachweis(model, arbeit);
            const PurnErgebnis e = PurnBerechnen(arbeit, material);
            if (e.ausgang == PurnAusgang::UngueltigeEingabe) {
                u.nichtGeprueft = "Durchstanzpunkt " + std::to_string(fall->ipktnr) + ": " +
                                  (arbeit.Lf <= 0 ? std::string("keine Lasten") : arbeit.werte.grund) +
                                  " - kein Nachweis geführt.";
            } else {
                u.geprueft = true;
                const std::string punkt =
                    "Durchstanznachweis Plattenpunkt " + std::to_string(fall->ipktnr) + ": ";
                const PurnUrteil urteil = PurnUrteilLesen(arbeit);
                if (!urteil.nichtErfuellt.empty()) u.nichtErfuellt = punkt + urteil.nichtErfuellt;
                if (!urteil.bedingung.empty()) u.bedingung = punkt + urteil.bedingung;
            }
        }
        urteile.push_back(std::move(u));
    }
    return urteile;
}

}  // namespace kelf::durchstanz
