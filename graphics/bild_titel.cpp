/*
 * Builds the title of a result picture from two halves: the kind of result with its unit, and the
 * case the view shows. Both halves are looked up afresh on each call and nothing is kept between
 * calls. A kind or slot that matches nothing gives an empty half instead of an error.
 */
#include "graphics/bild_titel.h"

#include <array>

#include "graphics/beschriftung.h"
#include "graphics/ergebnis_ansicht.h"
#include "model/kelf_data.h"
#include "model/results/ergebnis_feld.h"

namespace kelf::grafik {

std::string ArtTitel(int art) {
    // The position is the kind's number, so the order is fixed: kind 1 gives "Moment mxx". An
    // entry inserted in between would shift the titles of the kinds after it.
    static constexpr std::array<const char*, 25> kTitel = {
        "Verschiebung vz",
        "Moment mxx",
        "Moment myy",
        "Moment mxy",
        "Querkraft vx",
        "Querkraft vy",
        "Querkraft vres",
        "bem. Querkraft ved",
        "Auflagerkraft Az",
        "Auflagermoment Rx",
        "Auflagermoment Ry",
        "Auflagerreaktion Azr",
        "Auflagerreaktion Rxr",
        "Auflagerreaktion Ryr",
        "gem. Auflagerreaktion Azm",
        "gem. Auflagerreaktion Rxm",
        "gem. Auflagerreaktion Rym",
        "Bewehrung unten Rtg. u",
        "Bewehrung unten Rtg. v",
        "Bewehrung oben Rtg. u",
        "Bewehrung oben Rtg. v",
        "Schubbewehrung durch Längseisen Rtg. u",
        "Schubbewehrung durch Längseisen Rtg. v",
        "Schubbewehrung durch Lotrechte Bügel Rtg. u",
        "Schubbewehrung durch Lotrechte Bügel Rtg. v",
    };
    std::string name;
    if (art >= 0 && art < static_cast<int>(kTitel.size()))
        name = kTitel[static_cast<std::size_t>(art)];
    else if (art == 37)
        name = "Bodenspannung";
    else
        return {};
    return Tx(name) + " [" + Einheit(art) + "]";
}

std::string FallTitel(const CKelfData& model, const ErgebnisAnsicht& a) {
    const CErgebnisFeld& feld = FeldVon(model, a.ErgebnisTyp);
    const int nLF = feld.GetLoadCaseCount(), slot = a.ErgebnisFall;
    // Slots count from 0, titles from 1. With three load cases, slot 2 reads "Lastfall 3" and slot
    // 4 reads "Lastkollektiv 1".
    if (slot >= 0 && slot < nLF) return Fuelle(Tx("Lastfall %d"), {double(slot + 1)});
    if (slot == feld.SlotOfCombination(0)) return Tx("extremum Lastfälle");
    if (slot == feld.SlotCombinationExtremum()) return Tx("extremum Lastkollektive");
    if (slot > nLF && slot < feld.SlotCombinationExtremum())
        return Fuelle(Tx("Lastkollektiv %d"), {double(slot - nLF)});
    return {};
}

std::string BildTitel(const CKelfData& model, const ErgebnisAnsicht& a) {
    const std::string art = ArtTitel(a.ErgebnisTyp), fall = FallTitel(model, a);
    // Without a case text the kind stands alone, with no trailing blank.
    return fall.empty() ? art : art + " " + fall;
}

}  // namespace kelf::grafik
