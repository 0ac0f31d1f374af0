#include "punching/modell/ved_aus_last.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "model/kelf_eingabe.h"
#include "model/kelf_ergebnisse.h"
#include "punching/modell/durchstanz_uebernahme.h"

namespace kelf::durchstanz {

void CalcVedAusLast(const CKelfEingabe& m, CKelfErgebnisse& ergebnisse, Meldungen& meldungen) {
    const int punkte = static_cast<int>(m.Punkte.GetCount());
    const int lf = std::max(0, static_cast<int>(m.AnzahlLastfaelle));
    const int n = m.AnzahlKollektive();
    // work[q·LF + k − 1]: the load of load case k at point position q (kN).
    std::vector<double> arbeit(static_cast<std::size_t>(punkte) * static_cast<std::size_t>(lf), 0.0);
    auto addiere = [&](int position, int lastfall, double wert) {
        if (position < 0) return;
        arbeit[static_cast<std::size_t>(position) * static_cast<std::size_t>(lf) +
               static_cast<std::size_t>(lastfall - 1)] += wert;
    };

    for (const CKelfLast& last : m.Lasten) {
        if (last.LastTyp != CKelfLast::kPunktlast && last.LastTyp != CKelfLast::kLinienlast) continue;
        if (last.LastFallnummer < 1 || last.LastFallnummer > lf) {
            meldungen.push_back(Text(
                "Die Last Nr. %d gehört zu keinem der %d Lastfälle und wird beim Durchstanznachweis nicht "
                "berücksichtigt.",
                {static_cast<long>(last.LastNummer), static_cast<long>(lf)}));
            continue;
        }
        const double pa = last.Pza.GetValue();
        for (const int nr : CKelfEingabe::ParseListe(last.Liste)) {
            if (last.LastTyp == CKelfLast::kPunktlast) {
                addiere(PunktPosition(m, nr), last.LastFallnummer, pa);
                continue;
            }
            const CKelfLinie* linie = m.GetLinie(nr);
            if (linie == nullptr) continue;
            const double pe = last.Pze.GetValue();
            const double l = linie->Laenge;
            const CKelfPunkt* a = linie->StartPunkt.Get();
            const CKelfPunkt* e = linie->EndPunkt.Get();
            if (a != nullptr)
                addiere(PunktPosition(m, a->PunktNummer), last.LastFallnummer,
                        (pa + (pe - pa) * 0.25) * l * 0.5);
            if (e != nullptr)
                addiere(PunktPosition(m, e->PunktNummer), last.LastFallnummer,
                        (pa + (pe - pa) * 0.75) * l * 0.5);
        }
    }

    ergebnisse.VedAusLast.assign(static_cast<std::size_t>(punkte) * static_cast<std::size_t>(std::max(n, 0)),
                                 0.0);
    for (int i = 1; i < n; ++i) {
        const CKelfKollektiv& k = m.Kollektive[static_cast<std::size_t>(i)];
        const KollektivFaktoren f = CKelfEingabe::ParseKollektivFormel(k.Formel);
        for (int q = 0; q < punkte; ++q) {
            double summe = 0.0;
            for (int lastfall = 1; lastfall <= lf; ++lastfall)
                summe += arbeit[static_cast<std::size_t>(q) * static_cast<std::size_t>(lf) +
                                static_cast<std::size_t>(lastfall - 1)] *
                         f.Faktor[static_cast<std::size_t>(lastfall - 1)];
            double* zeile =
                ergebnisse.VedAusLast.data() + static_cast<std::size_t>(q) * static_cast<std::size_t>(n);
            zeile[i] = summe;
            if (k.Typ < 3 && std::fabs(zeile[0]) < std::fabs(zeile[i])) zeile[0] = zeile[i];
        }
    }
}

}  // namespace kelf::durchstanz
