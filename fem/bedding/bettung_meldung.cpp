/*
 * Translates bedding texts through TRAMO and passes them on to the caller's diagnostics list by
 * way of `fem::Melde`.
 */
#include "fem/bedding/bettung_meldung.h"

#include "platform/tramo/tramo.h"

namespace bedding {

std::string BettungText(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CBettung", text);
}

void BettungMeldung(fem::Diagnosen& meldungen, std::string_view text) {
    fem::Melde(meldungen, BettungText(text));
}

}  // namespace bedding
