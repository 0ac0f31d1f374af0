#pragma once
// FemKontext: everything a calculation changes besides the parts of its position, owned by whoever
// runs it and passed down: the phase times, invalid cases and diagnostics of its last run, the
// profile hook, the work pools of the profile path and the plate element. Two contexts share
// nothing, so two calculations can run at the same time in one process (each on its own thread),
// and a calculation leaves nothing behind for the next one but what its context keeps. There is no
// default context: every caller owns the one it reads the run's times, invalid cases and
// diagnostics from.

#include <cstdint>
#include <functional>
#include <span>

#include "fem/driver/fem_berechnen.h"
#include "fem/element/platten_element.h"
#include "fem/solver/work_pool.h"

class ProgressDlg;

namespace fem {

struct FemKontext {
    FemZeiten Zeiten;        // of the last run [s]
    FemUngueltig Ungueltig;  // of the last run
    Diagnosen Meldungen;     // of the last run, in the order they arose
    // Called with the diagonal addresses of the profile (NEQ + 1 entries, from 1) once they are
    // computed and before anything is assembled, so that a test can damage the profile; empty in
    // production.
    std::function<void(std::span<std::int32_t>)> ProfilHaken;
    WorkPools Pools;
    CPlattenElement Element;
};

// The calculation of the input of `teile` in `kontext` with the given completing steps: the mesh
// of `teile` (as the mesher made it) gets its node springs and support lines, the results are made
// anew. The input and the load-combination settings are only read. `progress` may be null; it is
// advanced only when the input's silent flag (ProgressDlg) is 0. A run without steps of its own
// takes MitBettungsSchritten({}): a bedded slab is never solved without its node springs.
int FemBerechnen(const FemTeile& teile, ProgressDlg* progress, const FemNachlauf& nachlauf,
                 const FemOptionen& optionen, FemKontext& kontext);

}  // namespace fem
