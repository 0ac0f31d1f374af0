/*
 * Fallbacks for solvers without the optional services: queries return empty, null or zero, hooks
 * do nothing, and LoeseEinzeln runs Loese side by side in sequence.
 */
#include "fem/solver/gleichungsloeser.h"

namespace fem {

std::vector<double> Loesung::InverseAuf(std::span<const std::int64_t>) const {
    return {};
}

LoeserErgebnis Loesung::LoeseEinzeln(std::span<double> b, int anzahl) {
    if (anzahl <= 0) return {};
    // Twelve values with anzahl 3 give n = 4, sides starting at 0, 4 and 8; a failing side ends
    // the loop, leaving later ones unsolved.
    const std::size_t n = b.size() / static_cast<std::size_t>(anzahl);
    for (int l = 0; l < anzahl; ++l)
        if (LoeserErgebnis e = Loese(b.subspan(static_cast<std::size_t>(l) * n, n), 1); !e.Ok()) return e;
    return {};
}

std::unique_ptr<Loesung> Gleichungsloeser::KopieDerZerlegung() const {
    return nullptr;
}

std::int64_t Gleichungsloeser::GeschaetzterBedarf() const {
    return 0;
}

void Gleichungsloeser::MatrixOhneLagerMerken() {}

void Gleichungsloeser::MatrixOhneLagerHerstellen() {}

void Gleichungsloeser::ZerlegungFreigeben() {}

}  // namespace fem
