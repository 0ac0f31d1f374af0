// The slab module's entry in the table of calculation functions, so that the
// position driver (CBaseData::Recalc) can calculate a slab position by the name
// its program-info document gives ("kelfCalc"). The registration lives in the
// module library itself: it is made when the library is loaded.

#include "common/calcdriver/calc_function_table.h"
#include "fem/calc/kelf_calc.h"
#include "host/kelf_berechnung.h"
#include "platform/qxdom/qxdom.h"

namespace {

// The driver reads a run's outcome from the document: a "result" element
// whose "abbruch" is non-zero means aborted; no "result" means failed. The old
// results are still there when the run fails early, so such a run is marked;
// a run that showed why it failed is marked so, and the driver adds nothing
// (the driver puts the document's results back as they were before the run).
int KelfCalcForDriver(QXDOM_HANDLE doc, int /*flag: the slab writes its report apart*/) {
    fem::KelfCalcZusammenfassung z;
    const fem::KelfCalcStatus status = kelf::BerechneUndZeige(doc, &z);
    const bool calculated =
        status == fem::KelfCalcStatus::Fertig || status == fem::KelfCalcStatus::UngueltigeFaelle;
    if (!calculated) {
        const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
        QXDOM_HANDLE result = QXDOM_FindFirstChild(root, "result");
        const bool gemeldet = !z.meldungen.empty();
        if (result == 0 && gemeldet) result = QXDOM_AddChildElement(root, "result");
        if (result != 0) QXDOM_SetInt(result, "abbruch", gemeldet ? kAbbruchGemeldet : 1);
    }
    return static_cast<int>(status);
}

// The slab keeps the engineer's output selection, punching points and beam pieces under "result"; the
// calculation reads them and replaces the results itself, as `kelf calc` does.
const ScopedCalcFunction g_kelfCalc("kelfCalc", KelfCalcForDriver, OldResults::ReplacedByFunction);

}  // namespace
