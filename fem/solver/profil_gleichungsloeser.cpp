/*
 * Adapts the profile routines to the solver interface by translating their results into status
 * values. Factorising overwrites the matrix, so it must be saved beforehand if it is to be
 * restored and factorised with other supports.
 */
#include "fem/solver/profil_gleichungsloeser.h"

#include "fem/solver/matrix_utils.h"
#include "fem/solver/work_pool.h"

namespace fem {

ProfilGleichungsloeser::ProfilGleichungsloeser(WorkPools& pools, const ProfilMatrix& matrix, int kopie)
    : pools_(pools), matrix_(matrix), kopie_(kopie) {}

LoeserErgebnis ProfilGleichungsloeser::Zerlege() {
    LoeserErgebnis e;
    const ProfilZerlegung z = fem::Zerlege(pools_, matrix_);
    if (!z.PoolPasst)
        e.Status = LoeserStatus::PoolGrenze;
    else if (z.FehlerSpalte != 0) {
        e.Status = LoeserStatus::Mechanismus;
        // The factorisation carries on after a bad pivot and overwrites the column, so this is the
        // last failing equation.
        e.Gleichung = z.FehlerSpalte;
    }
    return e;
}

LoeserErgebnis ProfilGleichungsloeser::Loese(std::span<double> b, int anzahl) {
    LoeserErgebnis e;
    if (LoeseProfilMehrfach(pools_, matrix_, b, anzahl) != 0) e.Status = LoeserStatus::PoolGrenze;
    return e;
}

int ProfilGleichungsloeser::Eintraege() const {
    if (!pools_.Ints.Enthaelt(matrix_.M, std::int64_t{matrix_.NEQ} + 1)) return 0;
    // Addresses 1, 2, 4, 7 for three equations give 7 − 1 = 6 stored values.
    return pools_.Ints[matrix_.M + matrix_.NEQ] - pools_.Ints[matrix_.M];  // MAXA(NEQ + 1) − MAXA(1)
}

void ProfilGleichungsloeser::MatrixOhneLagerMerken() {
    if (kopie_ > 0) KopiereVektor(pools_, matrix_.A, kopie_, Eintraege());
}

void ProfilGleichungsloeser::MatrixOhneLagerHerstellen() {
    if (kopie_ > 0) KopiereVektor(pools_, kopie_, matrix_.A, Eintraege());
}

}  // namespace fem
