#pragma once
// FemBerechnen: the finite-element solution of the slab.
//
// Assembles the quadrilateral plate elements (and the beam elements) into one symmetric matrix
// (profile, or sparse: FemLoeser), applies supports, springs and bedding, solves every load
// case and stores per node and case: deflection w (m, positive downward), the element forces
// averaged to the node (mxx, myy, mxy in kNm/m, vx, vy and the resultant in kN/m) and the
// residual K·u − F of the stiffness without supports (kN, kNm): at a restrained DOF the support
// reaction (negative when the support pushes upward against a downward load), at a spring −k·u,
// elsewhere close to 0.
//
// Two paths:
// - linear: one factorisation, one reduction and back substitution per load case; combinations
//   are superposed afterwards by the node design;
// - iterative (bedding with tension exclusion, BettungsID ≥ 2, or the torsion-soft option):
//   every load case and every combination entry from 1 on is solved by itself, at most 20 passes
//   of the whole system, switching off the springs that pull; a case ends when the set of active
//   springs is the same in two passes. Between two passes of the whole system the support passes
//   run to their end on the system condensed onto the switchable supports (VerdichteteLagerung),
//   so a slab whose lifted zones grow by a node a pass needs two or three passes of the whole
//   system, not one per node.
//
// A case of the iterative path without an active support, whose system is unstable, or whose set
// of active springs still changes after 20 passes or comes back to a set of an earlier pass, is
// invalid: its results stay 0.0, it is named in a message and in the bedding's ZugMsg, listed in
// the outcome, excluded by the node design, and the run returns kFemUngueltigeFaelle.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "fem/driver/fem_teile.h"
#include "model/results/fem_diagnose.h"

class ProgressDlg;

namespace fem {

enum FemRueckgabe : int {
    kFemFertig = 0,
    kFemAbbruch = 1,  // a refusal with its own message, no supports, a faulty element
    kFemInstabil =
        2,  // unstable: a pivot or the equilibrium of a case shows a mechanism (node and DOF named)
    kFemOhneLast = 3,          // a case without loads (with its message)
    kFemSpeicher = 4,          // out of memory, or the mesh exceeds the core's limits
    kFemUngueltigeFaelle = 6,  // done, but some cases of the iterative path are invalid
};

// Load cases (1 … LF) and combination entries (1 … LK−1) the last run marked invalid.
struct FemUngueltig {
    std::vector<int> Lastfaelle;
    std::vector<int> Kollektive;
    bool Leer() const { return Lastfaelle.empty() && Kollektive.empty(); }
    // True when result slot `slot` of the result array belongs to an invalid case.
    bool SlotUngueltig(const CKelfEingabe& eingabe, int slot) const;
};

// The steps that complete the results after the solution, provided by their subsystems. An
// empty step is skipped. Each works on the run's parts (the input read only) and adds what it has
// to report to the run's diagnostics.
struct FemNachlauf {
    using Schritt = std::function<void(const FemTeile&, Diagnosen&)>;
    Schritt SetzeBettungsFedern;  // before the solution, BettungsID > 0
    Schritt RechneLagerLinien;
    Schritt RechneQuerkraftLagerlinien;
    Schritt BemessungLinear;
    std::function<void(const FemTeile&, const FemUngueltig&, Diagnosen&)> BemessungIterativ;
    Schritt RechneBodenspannung;
    Schritt UeberlagereBalkenErgebnisse;
};

// Solver of the plate system. The sparse solver (fill-reducing order, supernodal Cholesky) takes
// any size; the profile solver is kept for small systems, where it is as fast, and as the
// reference. Both treat a DOF without stiffness as absent and apply the same pivot test.
enum class FemLoeser {
    Automatisch,  // profile up to kFemProfilHoechstens equations, sparse above
    Profil,
    Sparse,
};
inline constexpr int kFemProfilHoechstens = 3000;

struct FemOptionen {
    FemLoeser Loeser = FemLoeser::Automatisch;
    // Bytes the matrix and its factorisation may take; 0: the memory the system has available. A
    // system estimated above it is refused with a message naming both figures.
    std::int64_t Speichergrenze = 0;
    // Passes of the whole system a case of the iterative path may take before it is invalid.
    int Durchlaeufe = 20;
    // The support passes of the iterative path run on the system condensed onto its switchable
    // supports and only the state they settle on is solved and checked on the whole system. Off:
    // every pass solves the whole system (the reference of the condensed passes).
    bool Verdichten = true;
    // Threads of the condensed searches of the cases: 0 every usable core, the longest searches
    // first and free cores helping the last ones; 1 one case after the other in case order on one
    // thread (the reference of the side-by-side searches, which give the same numbers).
    int SucheThreads = 0;
};

// The steps with the bedding's own node springs and soil pressure where they have none.
FemNachlauf MitBettungsSchritten(FemNachlauf nachlauf);

// The run itself takes a context (fem_kontext.h), which keeps what the run leaves besides the
// parts: its invalid cases, its diagnostics in the order they arose, and these phase times.

// The support passes of one case of the iterative path.
struct FemFallDurchlaeufe {
    enum class Ende { Konvergiert, NichtKonvergiert, Ungueltig };
    int Slot = 0;        // result slot: the load case (from 0), or LF + the combination
    int Ganz = 0;        // solutions of the whole system
    int Verdichtet = 0;  // passes on the condensed system
    Ende Ausgang = Ende::Konvergiert;
    bool operator==(const FemFallDurchlaeufe&) const = default;
};

// Wall-clock seconds of the phases of a run, for benchmarks and logs.
struct FemZeiten {
    double Aufbau = 0.0;             // column heights, element stiffnesses, assembly
    double Zerlegung = 0.0;          // supports and factorisations
    double Loesung = 0.0;            // load vectors, reduction and back substitution, recovery
    double Nachlauf = 0.0;           // the completing steps
    double Bemessung = 0.0;          // of which the node design
    int Zerlegungen = 0;             // number of factorisations
    int VerdichteteDurchlaeufe = 0;  // support passes on the condensed system, all cases together
    std::vector<FemFallDurchlaeufe> Durchlaeufe;  // iterative path: every case in slot order
    double Gleichungsloeser = 0.0;  // of Zerlegung and Loesung: inside the solver (order, factor, solves)
    bool Sparse = false;            // the sparse solver was used
    std::int64_t Gleichungen = 0;
    std::int64_t Speicherbedarf = 0;  // estimated bytes of the matrix and its factorisation
};

}  // namespace fem
