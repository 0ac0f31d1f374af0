#include "chapters/ergebnisse/ergebnis_werte.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "chapters/ergebnisse/ergebnis_auswahl.h"
#include "graphics/ergebnis_ansicht.h"
#include "graphics/modell_grenzen.h"
#include "graphics/schnitt_diagramm.h"
#include "model/kelf_data.h"

namespace kelf::ergebnisse {

namespace {

grafik::ErgebnisAnsicht Ansicht(const CKelfData& model, int bettungsArt) {
    grafik::ErgebnisAnsicht a;
    a.ErgebnisTyp = model.ErgebnisKomponente;
    a.ErgebnisFall = model.ErgebnisFall;
    a.BettungsKomponente = bettungsArt;
    return a;
}

}  // namespace

bool BerechneErgebnisWerte(CKelfData& model, ErgebnisZustand& zustand, int nurLinie) {
    if (model.ErgebnisKomponente < 0 || model.ErgebnisFall < 0) return false;
    const grafik::ErgebnisAnsicht a = Ansicht(model, zustand.bettungsArt);
    if (grafik::PruefeAnsicht(model, a)) return false;
    zustand.knotenwerte = grafik::Knotenwerte(model, a, a.ErgebnisTyp);
    for (const CKelfSchnittlinie& linie : model.Schnittlinien) {
        if (nurLinie > 0 && linie.Nummer != nurLinie) continue;
        grafik::SchnittVerlauf v =
            grafik::BerechneSchnittVerlauf(model, a, linie).value_or(grafik::SchnittVerlauf{});
        std::vector<double> werte = std::move(v.Ergebnisdaten);
        model.SetzeSchnittVerlauf(linie, std::move(v), std::move(werte));
    }
    return true;
}

double VerformungsFaktor(const CKelfData& model, int bettungsArt) {
    const int typ = model.ErgebnisKomponente;
    const int fall = model.ErgebnisFall;
    double faktor = 0.0;
    if (typ >= 0 && fall >= 0) {
        // The range of the nodes with a value: the stored extremes hold the mark of nodes not designed.
        const grafik::ErgebnisAnsicht a = Ansicht(model, bettungsArt);
        const grafik::Wertebereich b =
            grafik::AutomatischerBereich(model, a, typ, grafik::Knotenwerte(model, a, typ));
        const double f = std::fabs(b.vMax - b.vMin);
        if (f >= 1e-6) faktor = 0.2 * grafik::CalcExtents(model, false).ModellDiagonale / f;
    }
    if (model.Darstellung.ErgFaktor > 0.0) faktor = model.Darstellung.ErgFaktor;
    return faktor;
}

int SpurPosition(double faktor) {
    if (!(faktor > 0.0)) return 0;
    return std::clamp(static_cast<int>(10.0 * std::log10(faktor) + 50.0), 0, 100);
}

double FaktorAusSpur(int position) {
    return std::pow(10.0, (position - 50) * 0.1);
}

void AktualisiereFaktor(const CKelfData& model, ErgebnisZustand& zustand) {
    zustand.faktor = VerformungsFaktor(model, zustand.bettungsArt);
    // The factor the 3D drawing is scaled by: the automatic one times the model's multiplier, which the
    // track bar set (a fixed "ErgFaktor" of the settings stands as it is).
    const double mal = model.Verformungsfaktor3D;
    if (model.Darstellung.ErgFaktor <= 0.0 && std::isfinite(mal) && mal > 0.0) zustand.faktor *= mal;
    zustand.spurPosition = SpurPosition(zustand.faktor);
}

void SetzeFaktorAusSpur(CKelfData& model, ErgebnisZustand& zustand, int position) {
    zustand.spurPosition = position;
    zustand.faktor = FaktorAusSpur(position);
    // The bar replaces a fixed factor of the settings, as the settings' own bar does.
    if (model.Darstellung.ErgFaktor > 0.0) model.Darstellung.ErgFaktor = -1.0;
    const double automatisch = VerformungsFaktor(model, zustand.bettungsArt);
    if (automatisch > 0.0) model.Verformungsfaktor3D = zustand.faktor / automatisch;
}

}  // namespace kelf::ergebnisse
