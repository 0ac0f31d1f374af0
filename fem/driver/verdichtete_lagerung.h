#pragma once
// The support passes of the iterative path on the system condensed onto its switchable supports.
//
// A switchable support is a spring of stiffness d_s (kN/m) on one equation s of the plate system
// that acts while the deflection there is positive (pressed into its support) and is released
// otherwise (tension-only bedding springs, the supports of a torsion-soft slab). Let K be the
// system with every switchable spring acting, u₀ = K⁻¹·f its solution and G = K⁻¹ restricted to
// the switchable equations S (the flexibility, m/kN). With the springs of a set R ⊂ S released,
//     K_R = K − Σ_{s∈R} d_s·e_s·e_sᵀ,
// and the solution u of K_R·u = f follows at the switchable equations from the small system
//     (D_R⁻¹ − G_RR)·λ = u₀_R,   u_S = u₀_S + G_SR·λ        (λ_s = d_s·u_s, the released force)
// whose matrix is positive definite exactly when K_R is. One pass of the support step (release
// every spring whose deflection is not positive, take back every one pressed) therefore costs a
// few products of the size of S instead of a factorisation of the whole slab. The passes follow
// the same states as passes on the whole system (up to rounding); their result is a prediction
// only: the caller solves the whole system in the state found and checks it there.
//
// The factor of D_R⁻¹ − G_RR is kept from pass to pass and from one search of a case to its next
// (`Stand`): a spring released adds one row at its end, a spring taken back removes its row and
// column, which leaves the rows below it a rank-one update of what they were. So a pass that takes
// back a few springs does not refactorise the rows after them; one that takes back many computes
// those rows anew where that is cheaper.

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace fem {

class VerdichteteLagerung {
public:
    // `federn[p]`: the stiffness d of switchable equation p (kN/m, > 0); `nachgiebigkeit`: G, m × m
    // row by row (m/kN), symmetric.
    VerdichteteLagerung(std::vector<double> federn, std::vector<double> nachgiebigkeit);

    // The factor of one case's released set, carried from search to search of that case.
    class Stand {
    public:
        std::size_t Bytes() const { return (l_.capacity() + hilfe_.capacity()) * sizeof(double); }
        void Freigeben() { *this = Stand{}; }

    private:
        friend class VerdichteteLagerung;
        std::vector<std::size_t> ordnung_;  // released equations in the order of the factor's rows
        std::vector<double> l_;             // lower factor, row r packed at r(r+1)/2
        std::vector<double> hilfe_;         // the rotations of a removal
    };

    struct Vorhersage {
        bool Gefunden = false;     // the passes settled on a state
        std::vector<double> Wert;  // Gefunden: the deflection at every switchable equation
        int Durchlaeufe = 0;       // passes made
    };
    // Threads that may share the sums of the next pass (≥ 1), asked once per pass; the passes give
    // the same numbers bit for bit whatever it answers.
    using Mithelfer = std::function<int()>;
    // Passes from the state in which the springs with `start[p] <= 0` are released, with `basis` =
    // u₀_S of the case, until the released set repeats the one before (Gefunden), comes back to an
    // earlier set, the pass limit is reached or a system is not positive definite (not found).
    // `stand` holds the factor the case's last search ended with (or none) and keeps the one this
    // search ends with.
    Vorhersage Suche(std::span<const double> basis, std::span<const double> start, int hoechstens,
                     Stand& stand, const Mithelfer& mithelfer = {}) const;

    int Anzahl() const { return m_; }
    // Bytes of a Stand at most.
    std::size_t StandBytes() const;

private:
    // Brings the factor of `stand` to the released set `gehoben`; false (and `stand` emptied) when a
    // pivot shows the system is not positive definite.
    bool Nachfuehren(Stand& stand, const std::vector<char>& gehoben) const;
    void Streichen(Stand& stand, std::size_t zeile) const;
    // Row r of the factor for the spring `stand.ordnung_[r]` from the rows before it; false when
    // its pivot is not positive.
    bool ZeileBerechnen(Stand& stand, std::size_t r) const;

    int m_ = 0;
    std::vector<double> federn_;
    std::vector<double> g_;
};

}  // namespace fem
