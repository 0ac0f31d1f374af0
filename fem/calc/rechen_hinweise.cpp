/*
 * Turns the input model into lines of text for the summary, without calculating or changing
 * anything. One entry point rebuilds the stored combinations as plain records and lets the
 * field-by-field balance decide which actions they split. The other goes through the loads, then
 * the supports, resolves their number lists to points and writes one line per record that still
 * has a point to name. Numbers that resolve to no point are passed over without a message, and a
 * model with nothing to report gives an empty vector.
 */
#include "fem/calc/rechen_hinweise.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/loadcomb/lk_data.h"
#include "common/loadcomb/lk_feldweise.h"
#include "model/kelf_eingabe.h"
#include "platform/tramo/tramo.h"

namespace fem {

namespace {

std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfCalc", text);
}

// A value too long for the buffer is cut off at 63 characters instead of overrunning it.
std::string Zahl(double v, int stellen) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", stellen, v);
    return text;
}

// Within a millimetre of the segment a–b (m).
bool AufStrecke(double x, double y, const CKelfPunkt& a, const CKelfPunkt& b) {
    const double ax = a.X.GetValue(), ay = a.Y.GetValue();
    const double dx = b.X.GetValue() - ax, dy = b.Y.GetValue() - ay;
    const double l2 = dx * dx + dy * dy;
    // The foot of the perpendicular is held between the end points: with a = (0, 0), b = (4, 0)
    // and the point (5, 0), t = 1.25 becomes 1 and the distance is 1 m, so the point is off the
    // line. A segment of zero length takes t = 0 and is compared as the point a.
    const double t = l2 > 0.0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(x - ax - t * dx, y - ay - t * dy) <= 1e-3;
}

// A point on a rigid support or on a beam: a force there goes into them, not into the plate.
bool Getragen(const CKelfEingabe& model, const CKelfPunkt& p) {
    const double x = p.X.GetValue(), y = p.Y.GetValue();
    const auto auf = [&](const std::string& liste) {
        for (const int nr : CKelfEingabe::ParseListe(liste)) {
            const CKelfLinie* l = model.GetLinie(nr);
            if (l != nullptr && l->StartPunkt.Get() != nullptr && l->EndPunkt.Get() != nullptr &&
                AufStrecke(x, y, *l->StartPunkt.Get(), *l->EndPunkt.Get()))
                return true;
        }
        return false;
    };
    for (const CKelfAuflager& a : model.Auflager) {
        // Only the exact value -1 counts as rigid here; a load on a support with another value is
        // still reported.
        if (a.vz != -1.0) continue;
        if (a.AuflagerTyp == CKelfAuflager::kLinienlager && auf(a.Liste)) return true;
        // Point supports are matched by point number, lines and beams by geometry.
        if (a.AuflagerTyp == CKelfAuflager::kPunktlager)
            for (const int nr : CKelfEingabe::ParseListe(a.Liste))
                if (nr == p.PunktNummer) return true;
    }
    for (const CKelfBalken& b : model.Balken)
        if (auf(b.Liste)) return true;
    return false;
}

// Gives for example "Punkte 3 (x 1.50, y 2.00 m), 7 (...)" with the plural word in its dative
// form; callers pass at least one point.
std::string Punkte(const std::vector<const CKelfPunkt*>& punkte) {
    std::string text = punkte.size() == 1 ? Tr("Punkt") : Tr("Punkten");
    for (std::size_t i = 0; i < punkte.size(); ++i)
        text += std::string(i == 0 ? " " : ", ") + std::to_string(punkte[i]->PunktNummer) + " (x " +
                Zahl(punkte[i]->X.GetValue(), 2) + ", y " + Zahl(punkte[i]->Y.GetValue(), 2) + " m)";
    return text;
}

}  // namespace

std::vector<std::string> FeldweiseHinweise(const CKelfEingabe& model, const CLKData& lk) {
    std::vector<LKKombination> gebildet;
    // Entry 0 is the load-case extremum, which is not a combination of its own, so counting starts
    // at 1.
    for (std::size_t k = 1; k < model.Kollektive.size(); ++k)
        gebildet.push_back({model.Kollektive[k].Name, model.Kollektive[k].Formel, "", ""});
    std::vector<std::string> zeilen;
    for (const LKFeldweiseEinwirkung& a : FeldweiseBilanz(gebildet, FeldweiseEinwirkungen(lk)).aufgeteilt)
        zeilen.push_back(Tr("Feldweise aufgeteilt:") + " " + FeldweiseBeschreibung(a));
    return zeilen;
}

std::vector<std::string> EinzelknotenHinweise(const CKelfEingabe& model) {
    std::vector<std::string> zeilen;
    const auto getroffen = [&](const std::string& liste, bool nurFrei) {
        std::vector<const CKelfPunkt*> punkte;
        for (const int nr : CKelfEingabe::ParseListe(liste))
            if (const CKelfPunkt* p = model.GetPunkt(nr); p != nullptr && (!nurFrei || !Getragen(model, *p)))
                punkte.push_back(p);
        return punkte;
    };
    for (const CKelfLast& l : model.Lasten) {
        if (l.LastTyp != CKelfLast::kPunktlast && l.LastTyp != CKelfLast::kGeomPunktlast) continue;
        if (l.Pza.GetValue() == 0.0) continue;
        // Carried points are dropped one by one: a load on points 4 (on a beam) and 9 (free) names
        // only 9, and a load whose points are all carried gives no line.
        const std::vector<const CKelfPunkt*> punkte = getroffen(l.Liste, true);
        if (punkte.empty()) continue;
        zeilen.push_back(Tr("Einzellast") + " " + std::to_string(l.LastNummer) + " (" + Tr("Lastfall") + " " +
                         std::to_string(l.LastFallnummer) + ", " + Zahl(l.Pza.GetValue(), 1) + " kN) " +
                         Tr("auf") + " " + Punkte(punkte) + ": " +
                         Tr("die Bewehrung dort hängt vom Netz ab (je feiner, desto mehr); eine Stützenlast "
                            "besser als Flächenlast über ihre Aufstandsfläche eingeben"));
    }
    for (const CKelfAuflager& a : model.Auflager) {
        if (a.AuflagerTyp != CKelfAuflager::kPunktlager || a.vz == 0.0) continue;
        // No filter here: a rigid point support would find its own point carried by itself and
        // never be named.
        const std::vector<const CKelfPunkt*> punkte = getroffen(a.Liste, false);
        if (punkte.empty()) continue;
        zeilen.push_back(Tr("Punktlager") + " " + std::to_string(a.AuflagerNummer) + " " + Tr("auf") + " " +
                         Punkte(punkte) + ": " +
                         Tr("die Bewehrung dort hängt vom Netz ab (je feiner, desto mehr); bemessen wird "
                            "der Spitzenwert über dem Knoten, nicht der Wert am Stützenrand"));
    }
    return zeilen;
}

}  // namespace fem
