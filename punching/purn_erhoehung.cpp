#include "punching/purn_erhoehung.h"

#include <utility>

#include "punching/purn_pruefung.h"

namespace purn {

std::optional<PurnNachweis> ErhoeheLaengsbewehrung(CPurnDaten& fall, const ErhoehungsRegeln& regeln,
                                                   PurnNachweis r,
                                                   const std::function<Durchgang(int pass)>& durchgang) {
    PurnWerte& w = fall.werte;
    auto ende = [&r](PurnAusgang a) {
        r.ausgang = a;
        return std::optional<PurnNachweis>(r);
    };
    auto reichtNicht = [&] {
        w.nw = -1;
        return ende(PurnAusgang::ErhoehungReichtNicht);
    };
    const bool darfErhoehen = fall.IbTyp == 0 || fall.IbTyp == 2;
    for (int pass = 0; pass <= regeln.durchgaengeMax; ++pass) {
        Durchgang d = durchgang(pass);
        switch (d.art) {
            case Durchgang::Art::Ungueltig:
                r.meldung = std::move(d.meldung);
                return ende(PurnAusgang::UngueltigeEingabe);
            case Durchgang::Art::Traegt:
                return ende(PurnAusgang::OhneBewehrung);
            case Durchgang::Art::Grenze:
                PurnMeldung(fall, PurnSchwere::Fehler, std::move(d.meldung));
                return ende(PurnAusgang::GrenzeUeberschritten);
            case Durchgang::Art::Weiter:
                break;
        }
        if (!darfErhoehen) return std::nullopt;
        if (!d.amLimit) {
            w.asx0 *= kErhoehung;
            w.asy0 *= kErhoehung;
            w.LaengsErhoeht = 1;
            continue;
        }
        if (fall.IbTyp == 2) return std::nullopt;
        PurnMeldung(fall, PurnSchwere::Fehler, regeln.reichtNicht);
        return reichtNicht();
    }
    switch (regeln.erschoepft) {
        case Erschoepft::NurIbTyp0Scheitert:
            if (fall.IbTyp != 0) return std::nullopt;
            break;
        case Erschoepft::Scheitert:
            break;
        case Erschoepft::ScheitertMitMeldung:
            PurnMeldung(fall, PurnSchwere::Fehler, regeln.reichtNicht);
            break;
    }
    return reichtNicht();
}

}  // namespace purn
