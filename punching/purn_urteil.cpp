#include "punching/purn_urteil.h"

#include <cmath>

#include "punching/purn_format.h"

namespace {

// Steel of the check and steel given agree to the printed hundredth of a cm²/m and below.
constexpr double kGleicheBewehrung = 0.005;  // cm²/m

bool Erhoeht(const CPurnDaten& f) {
    return f.werte.LaengsErhoeht != 0 && (f.IbTyp == 0 || f.IbTyp == 2);
}

// The tension face: the underside for a ground slab or a load point, as the result text names it.
const char* Seite(const CPurnDaten& f) {
    return f.PlattenTyp == 1 || f.LastPkt != 0 ? "unten" : "oben";
}

// "im Streifen 1.54 m"; the bands of as,x and as,y named apart where a rectangular column makes them
// differ; empty where the steel is not a band's (the engineer's values).
std::string Streifen(const CPurnDaten& f) {
    const PurnBewehrungsHerkunft& h = f.bewehrung;
    if (h.quelle != PurnBewehrungsHerkunft::Quelle::ErgebnisseBand) return {};
    if (std::fabs(h.bandX - h.bandY) < 0.005) return PurnText(" im Streifen %.2f m", {h.bandX});
    return PurnText(" im Streifen %.2f m (as,x) und %.2f m (as,y)", {h.bandX, h.bandY});
}

}  // namespace

bool PurnErfuellt(PurnAusgang a) {
    return a == PurnAusgang::OhneBewehrung || a == PurnAusgang::Schubbewehrung ||
           a == PurnAusgang::Duebelleisten;
}

bool PurnMehrAlsGegeben(const CPurnDaten& f) {
    return f.werte.asx0 > f.Asx.GetValue() + kGleicheBewehrung ||
           f.werte.asy0 > f.Asy.GetValue() + kGleicheBewehrung;
}

PurnUrteil PurnUrteilLesen(const CPurnDaten& f) {
    const PurnWerte& w = f.werte;
    PurnUrteil u;
    if (w.ausgang == PurnAusgang::VerlegtReichtNicht) {
        u.mehrAlsVerlegt = PurnText(
            "erhöhte Längsbewehrung %s as,x = %.2f, as,y = %.2f cm²/m nötig, verlegt im "
            "Verlegebereich %d as,x = %.2f, as,y = %.2f cm²/m",
            {Seite(f), w.asx0, w.asy0, f.bewehrung.verlegebereich, f.Asx.GetValue(), f.Asy.GetValue()});
        u.nichtErfuellt = PurnText("nicht erfüllt (verlegte Längsbewehrung reicht nicht aus: %s)",
                                   {std::string_view(u.mehrAlsVerlegt)});
        return u;
    }
    u.nichtErfuellt = PurnNichtErfuelltText(w.ausgang);
    if (!PurnErfuellt(w.ausgang) || !Erhoeht(f) || !PurnMehrAlsGegeben(f)) return u;
    u.bedingung = PurnText("erfüllt mit erhöhter Längsbewehrung %s as,x = %.2f, as,y = %.2f cm²/m",
                           {Seite(f), w.asx0, w.asy0}) +
                  Streifen(f);
    return u;
}
