#include "model/kelf_lk_daten.h"

namespace {

// Check switches of the load-combination settings for the combination kinds.
enum LKCheckSwitch : std::size_t {
    kSwitchTragSV = 0,
    kSwitchTragA = 1,
    kSwitchQuasiStaendig = 3,
    kSwitchHaeufig = 4,
    kSwitchNichtHaeufig = 5,
    kSwitchSelten = 6,
    kSwitchBettungGZ2 = 14,
    kSwitchBettungSTRGEO = 15,
};

}  // namespace

namespace kelf {

std::optional<CKelfLKSchalter> UpdateLKData(const CKelfEingabe& eingabe, CLKData& lk, int code) {
    return UpdateLKData(eingabe, lk, code, eingabe.BettungsKombination != 0);
}

std::optional<CKelfLKSchalter> UpdateLKData(const CKelfEingabe& eingabe, CLKData& lk, int code,
                                            bool bettungsKombination) {
    CKelfLKSchalter s = eingabe.BerechneLKSchalter(code);
    // The bedding's kinds as asked, whatever the input's flag says (CKelfEingabe::BerechneLKSchalter
    // takes them from the flag): the characteristic combination stands for "GZ 2" under EN 1990.
    s.selten = eingabe.selten != 0 || (code == 3 && bettungsKombination);
    s.BettungGZ2 = eingabe.Bettung.m_id_GZ2 == 0 && code != 3 && bettungsKombination;
    s.BettungSTRGEO = eingabe.Bettung.m_id_GZ2 != 0 && bettungsKombination;
    if (!lk.SetNorm(code)) return std::nullopt;
    lk.mitAlternativLasten = s.mitAlternativLasten;
    if (s.nachweisMitGammaInfAus) lk.nachweisMitGammaInf = false;
    lk.checkSwitches[kSwitchTragSV] = s.TragSV;
    lk.checkSwitches[kSwitchTragA] = s.TragA;
    lk.checkSwitches[kSwitchQuasiStaendig] = s.staendig;
    lk.checkSwitches[kSwitchHaeufig] = s.haeufig;
    lk.checkSwitches[kSwitchNichtHaeufig] = s.nichthaeufig;
    lk.checkSwitches[kSwitchSelten] = s.selten;
    lk.checkSwitches[kSwitchBettungGZ2] = s.BettungGZ2;
    lk.checkSwitches[kSwitchBettungSTRGEO] = s.BettungSTRGEO;
    lk.SetModus(s.Modus);
    return s;
}

}  // namespace kelf
