#include "fem/solver/profil_gleichungsloeser.h"

#include "fem/solver/matrix_utils.h"
#include "fem/solver/work_pool.h"

namespace fem {

ProfilGleichungsloeser::ProfilGleichungsloeser(const ProfilMatrix& matrix, int kopie)
    : matrix_(matrix), kopie_(kopie) {}

LoeserErgebnis ProfilGleichungsloeser::Zerlege() {
    LoeserErgebnis e;
    const ProfilZerlegung z = fem::Zerlege(matrix_);
    if (!z.PoolPasst)
        e.Status = LoeserStatus::PoolGrenze;
    else if (z.FehlerSpalte != 0) {
        e.Status = LoeserStatus::Mechanismus;
        e.Gleichung = z.FehlerSpalte;
    }
    return e;
}

LoeserErgebnis ProfilGleichungsloeser::Loese(std::span<double> b, int anzahl) {
    LoeserErgebnis e;
    if (LoeseProfilMehrfach(matrix_, b, anzahl) != 0) e.Status = LoeserStatus::PoolGrenze;
    return e;
}

int ProfilGleichungsloeser::Eintraege() const {
    if (!IntPool().Enthaelt(matrix_.M, std::int64_t{matrix_.NEQ} + 1)) return 0;
    return IntPool()[matrix_.M + matrix_.NEQ] - IntPool()[matrix_.M];  // MAXA(NEQ + 1) − MAXA(1)
}

void ProfilGleichungsloeser::MatrixOhneLagerMerken() {
    if (kopie_ > 0) KopiereVektor(matrix_.A, kopie_, Eintraege());
}

void ProfilGleichungsloeser::MatrixOhneLagerHerstellen() {
    if (kopie_ > 0) KopiereVektor(kopie_, matrix_.A, Eintraege());
}

}  // namespace fem
