#pragma once
// What the report's averaged support reactions add to the one averaging of
// graphics/gemittelte_reaktion.h: where a node stands along its support line,
// and the envelope of the load cases for the extremum over the load cases.
//
// Units: weighted sums in kN (Az) or kNm (Rx, Ry), as the averaging takes them.

#include <span>
#include <vector>

class CKelfData;
struct CKelfLagerLinie;

namespace kelf::bericht {

// The relative position t (0 at the line's first node, 1 at its last) of a
// point projected onto the straight line through the two; clamped to 0 … 1.
// The support diagrams of the result views draw the averaged shape between the
// same two nodes, so table and picture agree. 0 for a line without length.
double AnteilAufLinie(const CKelfData& model, const CKelfLagerLinie& linie, double x, double y);

struct Huelle {
    double max = 0.0;
    double min = 0.0;
};

// The envelope of weighted line sums over the load cases, action by action.
// summen[l - 1] and typen[l - 1] belong to load case l (a missing type counts
// 0); each action lists its load-case numbers. Type 0 (permanent) counts in
// both, once however many actions name it; type 1 counts where it raises the
// maximum or lowers the minimum; any other type: per action only the most
// unfavourable single case, and only when unfavourable. Load cases in no
// action, or beyond the sums, do not count.
Huelle UeberlagereLastfaelle(std::span<const double> summen, std::span<const int> typen,
                             const std::vector<std::vector<int>>& aktionen);

// The actions of the model's load-combination settings as lists of load-case numbers.
std::vector<std::vector<int>> Aktionen(const CKelfData& model);
// The type of each of the model's nLF load cases (0 where the model has none).
std::vector<int> LastfallTypen(const CKelfData& model, int nLF);

}  // namespace kelf::bericht
