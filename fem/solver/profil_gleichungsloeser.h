#pragma once
// The profile solver (profil_loeser.h) behind the solver interface: it factorises the profile
// matrix in the pools in place.

#include "fem/solver/gleichungsloeser.h"
#include "fem/solver/profil_loeser.h"

namespace fem {

class ProfilGleichungsloeser final : public Gleichungsloeser {
public:
    // `kopie`: double-pool position of room for the matrix without supports (as many values as the
    // profile holds), 0 when the supports are set once. The pools are the caller's and must outlive
    // the solver.
    ProfilGleichungsloeser(WorkPools& pools, const ProfilMatrix& matrix, int kopie);

    LoeserErgebnis Zerlege() override;
    LoeserErgebnis Loese(std::span<double> b, int anzahl) override;
    void MatrixOhneLagerMerken() override;
    void MatrixOhneLagerHerstellen() override;

private:
    int Eintraege() const;

    WorkPools& pools_;
    ProfilMatrix matrix_;
    int kopie_;
};

}  // namespace fem
