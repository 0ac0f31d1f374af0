#pragma once
// Notes of a calculation for the engineer's summary: what the numbers rest on beyond the input
// itself.
//  - Field-by-field loading: which actions the stored combinations split, and whether they hold
//    every choice of the action's load cases (combinations of an older rule may not).
//  - Forces on single nodes: under a point load and over a point support the moments grow without
//    bound as the mesh is refined, so the steel there follows the mesh size, not the structure.
//    A point load or a rigid point support on a plate is named; a point load on a rigid support
//    or a beam goes into them and is not.

#include <string>
#include <vector>

class CKelfEingabe;
class CLKData;

namespace fem {

// "Feldweise aufgeteilt: Einwirkung 2 (Lastfälle 2, 3): jede Auswahl der Lastfälle (3 Varianten je
// Kombination)", one line per split action of the position's combinations.
std::vector<std::string> FeldweiseHinweise(const CKelfEingabe& model, const CLKData& lk);

// One line per point load and point support on plate nodes, naming the record and its points.
std::vector<std::string> EinzelknotenHinweise(const CKelfEingabe& model);

}  // namespace fem
