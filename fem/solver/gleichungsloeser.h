#pragma once
// The direct solvers of the plate system K·u = f behind one interface: the profile solver on the
// work pools for small systems, the sparse Cholesky solver for large ones. The calculation
// assembles the matrix in the storage of the solver it chose, sets its supports, and then only
// factorises and solves through this interface.
//
// Units are those of the matrix (kN, m, rad).

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fem {

enum class LoeserStatus {
    Ok,
    Mechanismus,     // a pivot failed the test: the system is unstable at `Gleichung`
    PoolGrenze,      // the arrays do not fit the work pools
    SpeicherGrenze,  // the estimated memory of the factorisation exceeds what is available
    KeinSpeicher,    // an allocation failed
    Fehler,          // another failure of the solver (in the text)
};

struct LoeserErgebnis {
    LoeserStatus Status = LoeserStatus::Ok;
    int Gleichung = 0;  // Mechanismus: the failing equation (from 1)
    // The memory estimate of an analysis made by this call (bytes), none when no analysis was made.
    std::optional<std::int64_t> Speicherbedarf;
    std::string Text;  // what failed, for the user (German), empty when Ok
    bool Ok() const { return Status == LoeserStatus::Ok; }
};

// A factorised system that solves.
class Loesung {
public:
    virtual ~Loesung() = default;
    // Solves for `anzahl` right-hand sides stored one after another in `b` (NEQ values each), each
    // replaced by its solution. An equation absent from the system gets 0.
    virtual LoeserErgebnis Loese(std::span<double> b, int anzahl) = 0;
    // The same `anzahl` right-hand sides, each solved on its own with the numbers one call of Loese
    // per side gives (a block of sides may take other kernels, whose last bits differ); side by side
    // where the solver can.
    virtual LoeserErgebnis LoeseEinzeln(std::span<double> b, int anzahl);
    // The entries (K⁻¹)(s_p, s_q) for the equations `s` (from 0), m × m row by row; empty when the
    // solver cannot give them for less than m solutions.
    virtual std::vector<double> InverseAuf(std::span<const std::int64_t> s) const;
};

class Gleichungsloeser : public Loesung {
public:
    // Factorises the system as it stands, supports included.
    virtual LoeserErgebnis Zerlege() = 0;
    // A copy of the factor that solves with the same numbers while this solver factorises other
    // systems; null when the solver keeps none or the memory is not to be had.
    virtual std::unique_ptr<Loesung> KopieDerZerlegung() const;
    // Estimated bytes of such a copy (0: none to be had).
    virtual std::int64_t GeschaetzterBedarf() const;
    // A solver that factorises its matrix in place keeps the matrix without supports before the
    // first support state and puts it back before each next one; nothing to do for one that keeps
    // its matrix apart from the factor.
    virtual void MatrixOhneLagerMerken();
    virtual void MatrixOhneLagerHerstellen();
    // Gives back the memory of the factor once the last solution is made, so that what follows
    // (the result rows) reuses its pages; the solver solves again only after its next Zerlege.
    // Nothing to give back for a solver whose factor lies in storage of its caller.
    virtual void ZerlegungFreigeben();
};

}  // namespace fem
