#include "tools/kelf/punch.h"

#include <filesystem>
#include <string>

#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"
#include "dialogs/diagnosen_zeigen.h"
#include "model/deckung.h"
#include "model/document/ergebnisse_zur_eingabe.h"
#include "model/document/platten_material.h"
#include "model/formel_auswertung.h"
#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "punching/modell/durchstanz_lage.h"
#include "punching/modell/durchstanz_norm.h"
#include "punching/modell/durchstanz_uebernahme.h"
#include "punching/modell/laengsbewehrung_band.h"
#include "punching/modell/purn_lasten_hinweis.h"
#include "punching/purn_berechnen.h"
#include "punching/purn_normname.h"
#include "punching/purn_urteil.h"
#include "tools/kelf/positions_datei.h"

namespace kelf {

namespace {

const char* AusgangText(PurnAusgang a) {
    switch (a) {
        case PurnAusgang::OhneBewehrung:
            return "keine Durchstanzbewehrung nötig";
        case PurnAusgang::Schubbewehrung:
            return "Schubbewehrung";
        case PurnAusgang::Duebelleisten:
            return "Dübelleisten";
        case PurnAusgang::ErhoehungReichtNicht:
            return "nicht erfüllt: Erhöhung der Längsbewehrung reicht nicht aus";
        case PurnAusgang::VerlegtReichtNicht:
            return "nicht erfüllt: verlegte Längsbewehrung reicht nicht aus";
        case PurnAusgang::GrenzeUeberschritten:
            return "nicht erfüllt: Grenztragfähigkeit überschritten";
        case PurnAusgang::AnordnungPasstNicht:
            return "nicht erfüllt: Leistenanordnung passt nicht";
        case PurnAusgang::AussenschnittFehlt:
            return "nicht erfüllt: äußerer Rundschnitt nicht gefunden";
        case PurnAusgang::UngueltigeEingabe:
            return "ungültige Eingabe";
    }
    return "ungültige Eingabe";
}

}  // namespace

int Punch(const std::string& path, std::ostream& out) {
    if (const std::string fehlt = PositionsDateiFehlt(path); !fehlt.empty()) {
        out << "kelf punch: " << fehlt << '\n';
        return kPunchFehler;
    }
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(path);
    if (doc == 0) {
        out << "kelf punch: " << path << " kann nicht gelesen werden\n";
        return kPunchFehler;
    }
    CKelfData model;
    model.m_melde = ZeigePositionsMeldung;
    const int gelesen = model.ReadData(doc);
    const bool veraltet = gelesen != 0 && doc::VerwirfVeralteteErgebnisse(model, doc);
    QXDOM_CloseDoc(doc);
    if (gelesen == 0) {
        out << "kelf punch: " << path << " ist keine Position\n";
        return kPunchFehler;
    }
    // A variable or a formula that gives no number: no point of that slab is checked.
    if (const std::vector<std::string> formeln = NichtAuswertbareFormeln(model); !formeln.empty()) {
        out << "kelf punch: " << path << ": Formeln ohne Zahl, kein Punkt wird geprüft:\n";
        for (const std::string& f : formeln) out << "  " << f << '\n';
        return kPunchFehler;
    }
    CMateHandler datenbank;
    datenbank.melde = ZeigePositionsMeldung;
    const CMateQuelle material(datenbank);
    // An outer layer inside the cover of the stated exposure classes: `kelf calc`, `kelf checks` and
    // `kelf report` refuse such a slab, and its points (whose effective depth comes from these
    // distances) are not checked either.
    if (const std::vector<std::string> fehler =
            nachweise::AchsabstandsFehler(nachweise::PruefeDeckung(model, &model.Verlegebereiche, &material));
        !fehler.empty()) {
        out << "kelf punch: " << path
            << ": Achsabstände unter cnom + Ø/2 der Expositionsklassen, bitte korrigieren, kein Punkt wird "
               "geprüft:\n";
        for (const std::string& f : fehler) out << "  " << f << '\n';
        return kPunchFehler;
    }
    // Loads taken over from results of another input are not the loads of this slab.
    if (veraltet) {
        out << "kelf punch: " << path << ": " << doc::kVeralteteErgebnisse
            << " Die Position muss neu berechnet werden (kelf calc), kein Punkt wird geprüft.\n";
        return kPunchUngueltig;
    }
    // A slab whose records name objects that are not there is not the slab the engineer entered:
    // its points are not checked.
    if (!model.FehlendeVerweise.empty()) {
        out << "kelf punch: " << path
            << ": Verweise auf nicht vorhandene Objekte, kein Punkt wird geprüft:\n";
        for (const std::string& v : model.FehlendeVerweise) out << "  " << v << '\n';
        return kPunchUngueltig;
    }
    if (!model.UnbekannteGueten.empty()) {
        out << "kelf punch: " << path << ": " << UnbekannteGuetenText(model.UnbekannteGueten) << '\n';
        return kPunchFehler;
    }
    int rc = kPunchFertig;
    out << "Durchstanzpunkte: " << model.PurnDaten.size() << '\n';
    for (std::size_t i = 0; i < model.PurnDaten.size(); ++i) {
        const auto* fall = dynamic_cast<const CPurnDaten*>(model.PurnDaten[i].get());
        if (fall == nullptr) {
            out << "Durchstanzpunkt " << i + 1 << ": " << AusgangText(PurnAusgang::UngueltigeEingabe) << '\n';
            rc = kPunchUngueltig;
            continue;
        }
        // The point number, as the report's heading names it.
        out << "Plattenpunkt " << fall->ipktnr << ": ";
        if (const std::string grund = durchstanz::LageAusserhalbDerPlatte(model, *fall); !grund.empty()) {
            out << AusgangText(PurnAusgang::UngueltigeEingabe) << '\n' << "  Meldung: " << grund << '\n';
            rc = kPunchUngueltig;
            continue;
        }
        // A column type whose control perimeter leaves the slab where the type has no free edge would
        // be checked on slab that is not there.
        if (const std::string grund = durchstanz::TypPasstNichtZurLage(model, *fall); !grund.empty()) {
            out << AusgangText(PurnAusgang::UngueltigeEingabe) << '\n' << "  Meldung: " << grund << '\n';
            rc = kPunchUngueltig;
            continue;
        }
        // Loads taken from results that the position no longer has are not this slab's loads.
        if (!model.HatErgebnisse() && durchstanz::LastenAusErgebnissen(*fall)) {
            out << AusgangText(PurnAusgang::UngueltigeEingabe) << '\n'
                << "  Meldung: " << durchstanz::OhneErgebnisseText(*fall) << '\n';
            rc = kPunchUngueltig;
            continue;
        }
        // The calculation works on a copy; the model's record stays as read.
        CPurnDaten arbeit;
        arbeit.Reset();
        arbeit.Copy(*fall);
        const std::string andereNorm = durchstanz::NormDerPlatteSetzen(model, arbeit);
        durchstanz::LaengsbewehrungFuerNachweis(model, arbeit);
        const PurnErgebnis e = PurnBerechnen(arbeit, material);
        // The verdict stands whole in the point's first line: a pass on raised steel with its condition,
        // a check held to a laying area's bars with the steel it needed and the steel laid.
        const PurnUrteil urteil = PurnUrteilLesen(arbeit);
        out << AusgangText(e.ausgang);
        if (!urteil.bedingung.empty()) out << ", " << urteil.bedingung;
        if (!urteil.mehrAlsVerlegt.empty()) out << " (" << urteil.mehrAlsVerlegt << ")";
        out << '\n';
        if (!andereNorm.empty()) out << "  Meldung: " << andereNorm << '\n';
        // A point without loads is told where its loads come from and what to choose, as on screen.
        for (const PurnDiagnose& d : e.diagnosen) {
            std::string text = d.text;
            durchstanz::NenneLastenHerkunft(text, model, arbeit);
            out << "  Meldung: " << text << '\n';
        }
        out << "  Norm: " << purn::NormName(arbeit.BemV) << '\n';
        // The governing load by the name the report gives it: the combination it was taken from.
        if (e.ausgang != PurnAusgang::UngueltigeEingabe && e.iMass >= 0 && e.iMass < arbeit.Lf &&
            e.iMass < CPurnDaten::kMaxLasten) {
            std::string name = arbeit.Lasten[static_cast<std::size_t>(e.iMass)].LastText;
            // The extremum over the combinations by the combination it came from, as the report names it.
            const int k = model.HatErgebnisse() ? durchstanz::ExtremalKollektiv(model, arbeit) : -1;
            if (name == "Extremal" && k >= 1) {
                name = "Extremal: LK " + std::to_string(k);
                if (static_cast<std::size_t>(k) < model.Kollektive.size() &&
                    !model.Kollektive[static_cast<std::size_t>(k)].Name.empty())
                    name += " " + model.Kollektive[static_cast<std::size_t>(k)].Name;
            }
            out << "  Maßgebend: Einwirkung " << e.iMass + 1;
            if (!name.empty()) out << " (" << name << ")";
            out << '\n';
        }
        for (char c : arbeit.ResultText)
            if (c != '\r') out << c;
        if (e.ausgang == PurnAusgang::UngueltigeEingabe)
            rc = kPunchUngueltig;
        else if (!PurnErfuellt(e.ausgang) && rc == kPunchFertig)
            rc = kPunchNichtErfuellt;
    }
    return rc;
}

}  // namespace kelf
