/*
 * Opens the two reinforcement dialogs modally and reports whether OK closed them. For a laying
 * area, the fields of both faces are copied into the dialog, and the chosen bars come back through
 * one shared lambda, which serves the check before OK as well as the final transfer.
 */
#include "chapters/belastung/bewehrung_dialog_aufruf.h"

#include "chapters/belastung/grundbewehrung.h"
#include "chapters/belastung/kelf_as_setzen.h"
#include "model/deckung.h"
#include "model/kelf_data.h"

namespace kelf::belastung {

bool GrundbewehrungBearbeiten(CKelfData& model, const BewehrungsKatalog* katalog) {
    CGrundbewehrung dlg;
    dlg.SetData(&model);
    if (katalog != nullptr) {
        dlg.katalog = *katalog;
        dlg.katalogGesetzt = true;
    }
    return dlg.DoModal() == ui::IDOK;
}

bool BewehrungVorgeben(CKelfData& model, CKelfVerlegebereich& b, const BewehrungsKatalog* katalog,
                       const design::MaterialQuelle* material) {
    CKelfAsSetzen dlg;
    // Without a catalogue from the caller, the model's IDLagerMatte picks the mesh standard to
    // load.
    dlg.katalog = katalog != nullptr ? *katalog : BewehrungsKatalog::AusDatenbank(model.IDLagerMatte);
    dlg.modus = 0;
    dlg.rissFlag = b.wkid;
    dlg.norm = model.Norm;
    dlg.nummer = b.Nummer;
    // Looks at direction u only: a bar index of 0 or more on either face counts as given, so −1
    // below and 3 above yields 1.
    dlg.werteGegeben = b.asu_idDurch_u >= 0 || b.aso_idDurch_u >= 0 ? 1 : 0;
    const bool riss = model.BewehrungsText != 0;
    auto hin = [riss](BewehrungFlaeche& f, double ru, double rv, int du, int dv, int au, int av) {
        // Index 0 is direction u and 1 is v; each takes bar index, spacing and required area, in
        // that order.
        f.riss = riss;
        f.rtg[0] = {du, au, ru};
        f.rtg[1] = {dv, av, rv};
    };
    hin(dlg.Unten(), b.asu_req_u, b.asu_req_v, b.asu_idDurch_u, b.asu_idDurch_v, b.asu_abst_u, b.asu_abst_v);
    hin(dlg.Oben(), b.aso_req_u, b.aso_req_v, b.aso_idDurch_u, b.aso_idDurch_v, b.aso_abst_u, b.aso_abst_v);
    // Only a shown face was chosen in the dialog.
    auto zurueck = [](const BewehrungFlaeche& f, int& du, int& dv, int& au, int& av, double& gu, double& gv) {
        if (!f.Sichtbar()) return;
        du = f.rtg[0].auswahl;
        dv = f.rtg[1].auswahl;
        au = f.rtg[0].abstand;
        av = f.rtg[1].abstand;
        gu = f.rtg[0].vorhanden;
        gv = f.rtg[1].vorhanden;
    };
    const auto uebernimm = [&](CKelfVerlegebereich& ziel) {
        zurueck(dlg.Unten(), ziel.asu_idDurch_u, ziel.asu_idDurch_v, ziel.asu_abst_u, ziel.asu_abst_v,
                ziel.asu_gew_u, ziel.asu_gew_v);
        zurueck(dlg.Oben(), ziel.aso_idDurch_u, ziel.aso_idDurch_v, ziel.aso_abst_u, ziel.aso_abst_v,
                ziel.aso_gew_u, ziel.aso_gew_v);
    };
    // The lambda holds references to locals of this function, which is sound because it is needed
    // only while DoModal below runs.
    if (material != nullptr)
        dlg.lagePruefen = [&] {
            // The area as OK would leave it: the dialog lays bars only.
            CKelfVerlegebereich probe = b;
            // Works on a copy, so a refused choice never reaches b.
            uebernimm(probe);
            probe.Typ = 0;
            return nachweise::AchsabstandsFehlerDerStaebe(model, probe, *material);
        };
    // Leaving by any way other than OK returns before b is touched.
    if (dlg.DoModal() != ui::IDOK) return false;
    uebernimm(b);
    return true;
}

}  // namespace kelf::belastung
