#include "punching/purn_pruefung.h"

#include "punching/purn_eingabe.h"
#include "punching/purn_format.h"

namespace purn {

double SinAlpha(int sauf) {
    return sauf == 0 ? 0.707 : sauf == 1 ? 0.866 : 1.0;
}

std::string LastUngueltig(const CPurnDaten& fall, int last) {
    if (fall.Lf <= 0) return PurnText("Keine Lasten vorhanden.");
    if (const PurnStatus st = PruefeEingaben(fall); !st.Ok()) return st.meldung;
    if (last < 0 || last >= fall.Lf || last >= CPurnDaten::kMaxLasten) return PurnText("Lastfall ungültig.");
    if (fall.IbTyp < 0 || fall.IbTyp > 3) return PurnText("Bewehrungsart ungültig.");
    return {};
}

PurnNachweis Ungueltig(std::string grund) {
    PurnNachweis r;
    r.ausgang = PurnAusgang::UngueltigeEingabe;
    r.meldung = std::move(grund);
    return r;
}

Weiter NaechsterSchritt(CPurnDaten& fall, bool amLimit, std::string_view meldung) {
    if (fall.IbTyp != 0 && fall.IbTyp != 2) return Weiter::Bewehren;
    PurnWerte& w = fall.werte;
    if (!amLimit) {
        w.asx0 *= kErhoehung;
        w.asy0 *= kErhoehung;
        w.LaengsErhoeht = 1;
        return Weiter::Erhoehen;
    }
    if (fall.IbTyp == 2) return Weiter::Bewehren;
    PurnMeldung(fall, PurnText(meldung));
    w.nw = -1;
    return Weiter::ReichtNicht;
}

}  // namespace purn
