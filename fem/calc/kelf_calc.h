#pragma once
// The calculation entry of one slab position: reads the position document into a private
// position (kelf::RechenPosition), removes the old results, meshes the slab, writes the input with
// its mesh, sets up the beams, runs the finite-element driver on the position's parts with the
// steps after the solution (support lines, node design from the material databases, beam
// combinations) and writes the position with its results back into the document. Steps a caller
// passes with a design of its own (KelfCalcOptionen::nachlauf) are used instead.
// On every failure the document receives the input (and the mesh, when there is one) without
// results, soil pressures included, so that no result of an earlier calculation is ever read back
// as current; also after an exception. The mesher's work files live in a private folder that is
// gone when the call returns.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/position/positions_meldung.h"
#include "fem/driver/fem_berechnen.h"
#include "fem/mesh/mesh_generator.h"
#include "model/results/fem_diagnose.h"
#include "platform/qxdom/qxdom.h"

namespace kelf {
class RechenPosition;
}

namespace fem {

enum class KelfCalcStatus : int {
    Fertig = 0,
    Abgebrochen = 1,         // the driver stopped (no supports, support set-up failed)
    Instabil = 2,            // the system is unstable
    LastfallOhneLasten = 3,  // a load case without loads
    KeinSpeicher = 4,        // out of memory
    NetzFehler = 5,          // the slab could not be meshed
    DokumentFehler = 6,      // the document could not be read or written
    UngueltigeFaelle = 7,    // calculated; some cases of the iterative path are invalid (named)
    EingabeFehler = 8,       // supports or loads name points, lines or plates that do not exist
    EingabeAbgewiesen = 9,   // the input was read but cannot be calculated (named); nothing changed
};

const char* StatusText(KelfCalcStatus status);

struct KelfCalcOptionen {
    MeshOptionen mesh;
    // Runs on the position of a run that has results, before it is stored: what other chapters
    // take from the results (the punching points' loads) is taken again from the new ones, so that
    // it never outlives the calculation it came from. What it reports joins the run's messages.
    std::function<void(kelf::RechenPosition&, Diagnosen&)> nachBerechnung;
    // Steps after the solution; with a node design of their own they replace the run's design from
    // the material databases.
    FemNachlauf nachlauf;
    // What reading and writing the position's document tells (a newer version, results dropped on
    // reading, the load-transfer hint), and what the material databases tell as the run reads them,
    // is handed here as it arises, as the host shows a position's messages; without a sink it joins
    // the run's messages, in their order.
    MeldungsSenke melde;
};

// Counts of the last calculation of the calling thread, for a summary.
struct KelfCalcZusammenfassung {
    int knoten = 0;
    int elemente = 0;
    int lastfaelle = 0;
    // The node design of the run: lines with the failed nodes and the largest required
    // reinforcement per face and direction (empty when the run stopped before the solution).
    std::vector<std::string> bemessung;
    int fehlerKnoten = 0;
    // Wall-clock seconds of the phases: meshing (with the mesh import), assembly of the system,
    // solution (factorisation, load cases, recovery, support lines), node design, writing the
    // position into the document.
    double zeitNetz = 0.0, zeitAufbau = 0.0, zeitLoesung = 0.0, zeitBemessung = 0.0, zeitSpeichern = 0.0;
    // The support passes of every case of the iterative path, one line each ("Lastfall 1: 77
    // verdichtet, 2 am ganzen System, konvergiert"); empty on the linear path.
    std::vector<std::string> durchlaeufe;
    // Load cases are assigned to actions, but the position has no combinations: the design rests on
    // the characteristic load cases alone (set with results only).
    bool ohneKombinationen = false;
    // What the run reports to the user, in the order it arose; the caller shows it.
    Diagnosen meldungen;
    // The checks the position held with its old results ("Rissnachweis", "Verformungsnachweis",
    // "Robustheitsbewehrung"): the run clears them with the results they were made on.
    std::vector<std::string> geloeschteNachweise;
};

// Progress steps of a whole run: n = 2·LF + 4 without combinations; otherwise n = k + 2·(LF + LK) + 3
// on the iterative path (bedding kind 2 or a torsionally soft slab) and n = k + 2·LF + 3 else
// (k: combination entries of type below 3). Step = 100 / n when n ≤ 100, else 1.
int FortschrittsSchritt(int lastfaelle, int kollektive, int kollektiveTypUnter3, bool iterativ);

// The lines of `durchlaeufe` above for the cases of a run with `lastfaelle` load cases.
std::vector<std::string> DurchlaufZeilen(const std::vector<FemFallDurchlaeufe>& faelle, int lastfaelle);

KelfCalcStatus KelfCalc(QXDOM_HANDLE doc, const KelfCalcOptionen& optionen = {},
                        KelfCalcZusammenfassung* zusammenfassung = nullptr);

}  // namespace fem
