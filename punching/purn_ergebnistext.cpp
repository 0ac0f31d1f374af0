#include "punching/purn_ergebnistext.h"

#include <cmath>
#include <string>

#include "punching/purn_duebelleisten.h"
#include "punching/purn_format.h"
#include "punching/purn_norm.h"
#include "punching/purn_urteil.h"

namespace {

enum class Einheit { Keine, Kraft, Spannung };  // DIN 1045 (1988); DIN 1045-1 and SIA 262; EC2 family

Einheit EinheitVon(int bemV) {
    switch (bemV) {
        case purn::kDin1045_1:
        case purn::kSia262:
            return Einheit::Kraft;
        case purn::kEc2:
        case purn::kEc2De:
        case purn::kEc2Fr:
        case purn::kEc2Uk:
            return Einheit::Spannung;
        default:
            return Einheit::Keine;
    }
}

std::string CrLf(const std::string& s) {
    std::string out;
    out.reserve(s.size() + s.size() / 20);
    for (char c : s) {
        if (c == '\r') continue;
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace

void PurnErgebnisText(CPurnDaten& fall) {
    const PurnWerte& w = fall.werte;
    std::string t;
    if (w.ausgang == PurnAusgang::UngueltigeEingabe) {
        t += PurnText("Durchstanznachweis nicht geführt:\n");
        t += PurnText("**** Ungültige Eingabe, kein Nachweis: %s ****\n", {std::string_view(w.grund)});
        fall.ResultText = CrLf(t);
        return;
    }

    const Einheit e = EinheitVon(fall.BemV);
    const int iMass = w.iMass >= 0 && w.iMass < CPurnDaten::kMaxLasten ? w.iMass : 0;
    const double aufla = fall.Lasten[static_cast<std::size_t>(iMass)].Aufla.GetValue();
    const bool unten = fall.PlattenTyp == 1 || fall.LastPkt != 0;
    const char* seite = unten ? "unten: as,x\t = %.2f [cm²/m]\tas,y\t\t = %.2f [cm²/m]\n"
                              : "oben: as,x\t = %.2f [cm²/m]\tas,y\t\t = %.2f [cm²/m]\n";
    const char* andere = unten ? "oben: as,x\t = %.2f [cm²/m]\tas,y\t\t = %.2f [cm²/m]\n"
                               : "unten: as,x\t = %.2f [cm²/m]\tas,y\t\t = %.2f [cm²/m]\n";

    // 1 to 3: the governing load and the reinforcement it was checked with.
    t +=
        PurnText(fall.PlattenTyp == 1 ? "Durchstanznachweis Bodenplatte für maßgebende Einwirkung %d mit:\n"
                                      : "Durchstanznachweis Deckenplatte für maßgebende Einwirkung %d mit:\n",
                 {iMass + 1});
    t += PurnText("Ved\t\t\t = %.2lf[kN]\tVsd\t\t = %.2lf[kN]\n", {aufla, aufla * w.beta});
    // SIA 262 on a ground slab: the force less the soil pressure inside the perimeter.
    if (fall.BemV == purn::kSia262 && std::abs(w.bodenAbzug) > 0.005)
        t += PurnText("Bodenpressung im Rundschnitt abgezogen = %.2lf[kN]\tVsd\t\t = %.2lf[kN]\n",
                      {w.bodenAbzug, w.VEd});
    // Steel taken from the slab is named with where it comes from: the band of the code, not a node.
    using Quelle = PurnBewehrungsHerkunft::Quelle;
    const PurnBewehrungsHerkunft& h = fall.bewehrung;
    if (h.quelle == Quelle::ErgebnisseBand) {
        t += PurnText(
            "Längsbewehrung: Mittel der erforderlichen Bewehrung (Extremum der Lastkombinationen) im "
            "Streifen %s, as,x über %.2f m, as,y über %.2f m auf der Platte:\n",
            {std::string_view(h.regel), h.aufPlatteX, h.aufPlatteY});
        t += PurnText(seite, {fall.Asx.GetValue(), fall.Asy.GetValue()});
    } else if (h.quelle == Quelle::Verlegebereich) {
        t += PurnText("Längsbewehrung: verlegte Bewehrung des Verlegebereichs %d:\n", {h.verlegebereich});
        t += PurnText(seite, {fall.Asx.GetValue(), fall.Asy.GetValue()});
    }
    if (fall.Neubem != 0) {
        t += PurnText("Neubemessung für vorhandene Momente unter Berücksichtigung der Mindestmomente:\n");
        t += PurnText(seite, {w.asxErf, w.asyErf});
        if (w.asxGegen + w.asyGegen > 0.00001) t += PurnText(andere, {w.asxGegen, w.asyGegen});
    } else if (h.quelle == Quelle::Eingabe) {
        t += PurnText("vorhandene Bewehrung ohne Neubemessung für vorhandene Momente:\n");
        t += PurnText(seite, {fall.Asx.GetValue(), fall.Asy.GetValue()});
    }

    // 4 to 8: perimeter and resistances.
    t += PurnText("Kritischer Rundschnitt:\n");
    if (w.vEdAnU0) {
        t += PurnText("u0\t\t\t = %.2f m\t\tved\t\t = %.2lf kN/m²\n", {w.u0 / 100.0, w.VEd});
    } else if (e == Einheit::Kraft) {
        const double u = w.umf / 100.0;
        t += PurnText("ui\t\t\t = %.2f m\t\tvsd\t\t = %.2lf kN/m\n", {u, u > 0.0 ? w.VEd / u : 0.0});
    } else if (e == Einheit::Spannung) {
        t += PurnText("ui\t\t\t = %.2f m\t\tved\t\t = %.2lf kN/m²\n", {w.umf / 100.0, w.VEd});
    }
    if (w.LaengsErhoeht != 0 && (fall.IbTyp == 0 || fall.IbTyp == 2)) {
        t += PurnText("Erhöhte Bewehrung:\n");
        t += PurnText(seite, {w.asx0, w.asy0});
    }
    t += PurnText(fall.BemV == purn::kSia262 ? "mit fck\t\t = %.2f MN/m²\tkr\t\t = %.2f\n"
                                             : "mit fck\t\t = %.2f MN/m²\tk\t\t = %.2f\n",
                  {w.fck, w.k});
    if (e == Einheit::Kraft)
        t += PurnText("VR,ct\t\t = %.2f kN\t\tVRdmax\t = %.2f kN\n", {w.VRdct, w.VRdmax});
    else if (e == Einheit::Spannung)
        t += PurnText("vRd,c\t\t = %.2f kN/m²\t\tvRdmax\t = %.2f kN/m²\n", {w.VRdct, w.VRdmax});

    // 9 to 13: the verdict of the outcome.
    const std::initializer_list<PurnArg> vergleich = {w.VEd, w.VRdct};
    switch (w.ausgang) {
        case PurnAusgang::OhneBewehrung:
            if (e == Einheit::Kraft)
                t += PurnText(
                    "**** keine Schubbewehrung nötig, da VSd = %.2lf [kN] < VR,ct = %.2lf [kN] ****\n",
                    vergleich);
            else if (e == Einheit::Spannung)
                t += PurnText(
                    "**** keine Schubbewehrung nötig, da ved = %.2lf [kN/m²] < vRd,c = %.2lf [kN/m²] ****\n",
                    vergleich);
            else
                t += PurnText("**** keine Schubbewehrung nötig ****\n");
            break;
        case PurnAusgang::Schubbewehrung: {
            if (e == Einheit::Kraft)
                t += PurnText(
                    "**** Schubbewehrung erforderlich, da VSd = %.2lf [kN] > VRd,ct = %.2lf [kN] ****\n",
                    vergleich);
            else if (e == Einheit::Spannung)
                t += PurnText(
                    "**** Schubbewehrung erforderlich, da ved = %.2lf [kN/m²] > vRd,c = %.2lf [kN/m²] ****\n",
                    vergleich);
            if (w.duebelAlsSchub)
                t += PurnText("Dübelleisten: Nachweis als Schubbewehrung mit deren Grenzwerten\n");
            const char* neigung =
                fall.Sauf == 0   ? "erf. Schubbewehrung im kritischen Rundschnitt ASw = %.2lf "
                                   "cm² (Aufbiegungen unter 45°)\n"
                : fall.Sauf == 1 ? "erf. Schubbewehrung im kritischen Rundschnitt ASw = %.2lf "
                                   "cm² (Aufbiegungen unter 60°)\n"
                                 : "erf. Schubbewehrung im kritischen Rundschnitt ASw = %.2lf "
                                   "cm² (senkrechte Bügel)\n";
            t += PurnText(neigung, {w.Asw});
            break;
        }
        case PurnAusgang::Duebelleisten:
        case PurnAusgang::AnordnungPasstNicht: {
            const auto b = static_cast<std::size_t>(fall.Bdur >= 0 && fall.Bdur <= 5 ? fall.Bdur : 0);
            t += PurnText("gewählte Ausführung mit Ankerdurchmesser %d mm Einbaulänge = %.1f cm\n",
                          {kAnkerDurchmesser[b], w.einbauLaenge});
            t += PurnText("%d Dübelleisten mit je %d Ankern im Bereich C und je %d Ankern im Bereich D\n",
                          {w.leisten, w.ankerC, w.ankerProLeisteD});
            const double vrdsy = VRdSy(fall), vsd = std::abs(aufla) * w.beta;
            if (vrdsy >= vsd)
                t += PurnText("VRd,sy = m*n*Aa*fyd/eta = %.2lf kN > %.2lf kN = VSd\n", {vrdsy, vsd});
            else
                t +=
                    PurnText("VRd,sy = m*n*Aa*fyd/eta = %.2lf kN < %.2lf kN = VSd Nachweis nicht erbracht!\n",
                             {vrdsy, vsd});
            if (w.ausgang == PurnAusgang::AnordnungPasstNicht)
                t += PurnText("**** Leistenanordnung passt nicht: Nachweis nicht erbracht! ****\n");
            break;
        }
        case PurnAusgang::ErhoehungReichtNicht:
            t += PurnText(
                "**** Erhöhung der Längsbewehrung reicht nicht aus: Nachweis nicht erbracht! ****\n");
            break;
        case PurnAusgang::AussenschnittFehlt:
            t += PurnText("**** Äußerer Rundschnitt nicht gefunden: Nachweis nicht erbracht! ****\n");
            break;
        case PurnAusgang::VerlegtReichtNicht:
            t += PurnText(
                "**** Nachweis nur mit erhöhter Längsbewehrung, mehr als verlegt: Nachweis nicht "
                "erbracht! ****\n");
            t += PurnUrteilLesen(fall).mehrAlsVerlegt + "\n";
            break;
        case PurnAusgang::GrenzeUeberschritten:
            if (e == Einheit::Kraft)
                t += PurnText(
                    "**** Grenztragfähigkeit überschritten, da VSd = %.2lf [kN] > VRdmax = %.2lf [kN] ****\n",
                    {w.VEd, w.VRdmax});
            else if (e == Einheit::Spannung)
                t += PurnText(
                    "**** Grenztragfähigkeit überschritten, da ved = %.2lf [kN/m²] > vRdmax = %.2lf "
                    "[kN/m²] ****\n",
                    {w.VEd, w.VRdmax});
            else
                t += PurnText("**** Grenztragfähigkeit überschritten ****\n");
            break;
        case PurnAusgang::UngueltigeEingabe:
            break;
    }
    // A pass on raised steel holds only where that steel is laid.
    if (const std::string bedingung = PurnUrteilLesen(fall).bedingung; !bedingung.empty())
        t += "**** " + bedingung + " ****\n";
    if (fall.StuV != 0 && w.dri == 0.0)
        t += PurnText("**** Nachweis im Bereich der Stützenkopfverstärkung nicht erforderlich ****\n");
    if (purn::VorgabeStuetze(fall.Fall, fall.Dst.GetValue(), fall.Bst.GetValue()))
        t += PurnText(
            "Hinweis: Stütze %.0f x %.0f cm ist die Vorgabe eines neuen Durchstanzpunktes; bitte die "
            "wirklichen Abmessungen prüfen.\n",
            {purn::kVorgabeStuetze, purn::kVorgabeStuetze});
    fall.ResultText = CrLf(t);
}
