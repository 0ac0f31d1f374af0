#pragma once
// Memory of the solver path in bytes, computed in 64 bits before anything large is allocated, and
// the memory the system has available. A calculation that would not fit is refused with a message
// that names both figures rather than failing somewhere in the middle.

#include <cstdint>
#include <span>
#include <string>

namespace fem {

// Stored entries NWK of a profile matrix with the given column heights (a height of 0 counts as 1,
// the first column holds its diagonal only), 64-bit.
std::int64_t ProfilEintraege(std::span<const std::int64_t> hoehen);

// Bytes of the profile path: the matrix (and its copy on the iterative path) plus `vektoren`
// vectors of NEQ doubles.
std::int64_t ProfilBytes(std::int64_t neq, std::int64_t nwk, bool kopie, std::int64_t vektoren);

// True when the profile solver can address a profile of `nwk` entries: its positions are 32-bit, and
// its double pool holds the matrix (twice with `kopie`), one element matrix of 78 values and
// `vektoren` vectors of NEQ doubles behind it. A larger system is refused before anything is
// computed with those positions.
bool ProfilAdressierbar(std::int64_t neq, std::int64_t nwk, bool kopie, std::int64_t vektoren);

// Bytes of the sparse path: the matrix of `eintraege` stored entries (values and row indices, with
// its unsupported copy), the factor of `faktorEintraege` values and `faktorIndizes` indices, the
// update work area of `arbeit` values, and `vektoren` vectors of NEQ doubles.
std::int64_t SparseBytes(std::int64_t neq, std::int64_t eintraege, std::int64_t faktorEintraege,
                         std::int64_t faktorIndizes, std::int64_t arbeit, std::int64_t vektoren);

// Bytes of memory available to this process now (MemAvailable of the system); a large value when
// the system does not tell.
std::int64_t VerfuegbarerSpeicher();

// "Die Zerlegung des Gleichungssystems braucht etwa 12.4 GB Speicher, verfügbar sind 7.9 GB. ..."
std::string SpeicherMeldung(std::int64_t bedarf, std::int64_t verfuegbar);

}  // namespace fem
