/*
 * Estimates in 64-bit arithmetic the bytes a profile or a sparse factorisation will occupy, reads
 * how much memory the system offers, and words the message that names both figures. The functions
 * share no state: the entry count from ProfilEintraege is the nwk that ProfilBytes and
 * ProfilAdressierbar take. Comparing demand with supply is left to the caller.
 */
#include "fem/solver/speicher_bedarf.h"

#include <charconv>
#include <fstream>
#include <limits>

namespace fem {

namespace {

constexpr std::int64_t kDouble = 8, kIndex = 8;

std::string Gigabyte(std::int64_t bytes) {
    char puffer[32];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, static_cast<double>(bytes) / 1e9,
                                 std::chars_format::fixed, 1);
    return std::string(puffer, r.ptr);
}

}  // namespace

std::int64_t ProfilEintraege(std::span<const std::int64_t> hoehen) {
    // Each column after the first counts its height plus its diagonal, so heights 0, 0, 3 give 1 +
    // 2 + 4 = 7.
    std::int64_t nwk = hoehen.empty() ? 0 : 1;
    for (std::size_t j = 1; j < hoehen.size(); ++j) nwk += (hoehen[j] == 0 ? 1 : hoehen[j]) + 1;
    return nwk;
}

std::int64_t ProfilBytes(std::int64_t neq, std::int64_t nwk, bool kopie, std::int64_t vektoren) {
    return kDouble * nwk * (kopie ? 2 : 1) + kDouble * neq * vektoren + 2 * 4 * neq;
}

bool ProfilAdressierbar(std::int64_t neq, std::int64_t nwk, bool kopie, std::int64_t vektoren) {
    if (neq < 0 || nwk < 0 || vektoren < 0) return false;
    constexpr std::int64_t grenze = std::numeric_limits<std::int32_t>::max();
    // Each term stays far below 2^63 for any size that passes the checks before it.
    if (neq >= grenze || nwk >= grenze) return false;
    // With neq = 10, nwk = 50, a copy and 2 vectors this is 1 + 100 + 78 + 30 = 209.
    const std::int64_t positionen = 1 + nwk * (kopie ? 2 : 1) + 78 + neq * (1 + vektoren);
    return positionen < grenze;
}

std::int64_t SparseBytes(std::int64_t neq, std::int64_t eintraege, std::int64_t faktorEintraege,
                         std::int64_t faktorIndizes, std::int64_t arbeit, std::int64_t vektoren) {
    return 2 * (kDouble + kIndex) * eintraege + kDouble * faktorEintraege + kIndex * faktorIndizes +
           kDouble * arbeit + kDouble * neq * vektoren + 8 * kIndex * neq;
}

std::int64_t VerfuegbarerSpeicher() {
    std::ifstream datei("/proc/meminfo");
    std::string schluessel;
    std::int64_t wert = 0;
    std::string einheit;
    // If the file cannot be opened, the first read fails and the loop never runs.
    while (datei >> schluessel >> wert >> einheit)
        if (schluessel == "MemAvailable:") return wert * 1024;
    // Half the maximum, so that a caller can still add to it without overflow.
    return std::numeric_limits<std::int64_t>::max() / 2;
}

std::string SpeicherMeldung(std::int64_t bedarf, std::int64_t verfuegbar) {
    return "Die Zerlegung des Gleichungssystems braucht etwa " + Gigabyte(bedarf) +
           " GB Speicher, verfügbar sind " + Gigabyte(verfuegbar) +
           " GB. Berechnung kann nicht erfolgen (Netz vergröbern oder Speicher freigeben).";
}

}  // namespace fem
