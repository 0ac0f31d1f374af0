// The crossings and values kept for the section lines (CKelfData), handed out
// only for the record they were made for, as it stands.

#include <utility>

#include "model/kelf_data.h"
#include "model/kelf_schnittlinien_position.h"

std::size_t kelf::SchnittlinienPosition(const CKelfList<CKelfSchnittlinie>& liste,
                                        const CKelfSchnittlinie* linie) {
    std::size_t index = 0;
    for (const CKelfSchnittlinie& s : liste) {
        if (&s == linie) return index;
        ++index;
    }
    return kKeineSchnittlinie;
}

const CKelfSchnittKreuzungen* CKelfData::SchnittKreuzungenVon(const CKelfSchnittlinie& linie) const {
    return SchnittlinienKreuzungen.Von(kelf::SchnittlinienPosition(Schnittlinien, &linie), linie);
}

const std::vector<double>* CKelfData::SchnittWerteVon(const CKelfSchnittlinie& linie) const {
    return SchnittlinienWerte.Von(kelf::SchnittlinienPosition(Schnittlinien, &linie), linie);
}

void CKelfData::SetzeSchnittVerlauf(const CKelfSchnittlinie& linie, CKelfSchnittKreuzungen kreuzungen,
                                    std::vector<double> werte) {
    const std::size_t index = kelf::SchnittlinienPosition(Schnittlinien, &linie);
    if (index == kelf::kKeineSchnittlinie) return;
    SchnittlinienKreuzungen.Setze(index, linie, std::move(kreuzungen));
    SchnittlinienWerte.Setze(index, linie, std::move(werte));
}
