#pragma once
// FemKontext: everything a calculation changes besides its model, owned by whoever runs it and
// passed down: the registered completing steps, the phase times, invalid cases and diagnostics of
// its last run,
// the profile test hook, the work pools of the profile path and the plate element. Two contexts
// share nothing, so two calculations can run at the same time in one process (each on its own
// thread), and a calculation leaves nothing behind for the next one but what its context keeps.
//
// The overloads of FemBerechnen without a context use the calling thread's own (ThreadKontext),
// and so do SetzeFemNachlauf, LetzteFemZeiten, LetzteUngueltigeFaelle and SetzeProfilTesthaken.

#include <cstdint>
#include <functional>
#include <span>

#include "fem/driver/fem_berechnen.h"
#include "fem/element/platten_element.h"
#include "fem/solver/work_pool.h"

class ProgressDlg;

namespace fem {

struct FemKontext {
    FemNachlauf Nachlauf;    // the completing steps of the runs without their own
    FemZeiten Zeiten;        // of the last run [s]
    FemUngueltig Ungueltig;  // of the last run
    Diagnosen Meldungen;     // of the last run, in the order they arose
    std::function<void(std::span<std::int32_t>)> ProfilHaken;  // empty in production
    WorkPool<std::int32_t> IntPool;
    WorkPool<double> DoublePool;
    CPlattenElement Element;
};

// The context of the calling thread.
FemKontext& ThreadKontext();

// The calculation in `kontext` with the given completing steps (see FemBerechnen).
int FemBerechnen(CKelfData& model, ProgressDlg* progress, const FemNachlauf& nachlauf,
                 const FemOptionen& optionen, FemKontext& kontext);

}  // namespace fem
