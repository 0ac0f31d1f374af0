#include "punching/purn_pruefung.h"

#include <cmath>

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

std::string NormUndLastUngueltig(const CPurnDaten& fall, int last, int bemV,
                                 std::string_view nichtDieseNorm) {
    if (fall.BemV != bemV) return PurnText(nichtDieseNorm);
    return LastUngueltig(fall, last);
}

bool EndlichPositiv(std::initializer_list<double> werte) {
    for (const double x : werte)
        if (!std::isfinite(x) || x <= 0.0) return false;
    return true;
}

PurnNachweis Ungueltig(std::string grund) {
    PurnNachweis r;
    r.ausgang = PurnAusgang::UngueltigeEingabe;
    r.meldung = std::move(grund);
    return r;
}

}  // namespace purn
