#pragma once
// The results chapter's read-out: every value of the current result group at
// one FE node, as the multi-line text of the read-out field, and the list of
// output points the report prints tables for.
//
// Groups by type: 0-7 the deflection (cm) and internal forces; 8-10 the nodal
// support forces (kN, kNm); 11-16 the support reactions per metre; 17-24 the
// required reinforcement (cm²/m), less the plate's basic reinforcement, never
// below 0; 37 the soil pressure (kN/m²). At the extreme over the combinations
// the longitudinal shear reinforcement u (v) reads 0 where the combination
// that governs it (component 31, 32) needs less than 0.01 there.
// Numbers in the C locale with the model's decimals; lines end in "\r\n".

#include <string>

class CKelfData;

namespace kelf::ergebnisse {

// The text for node `knoten` (empty for -1, without type or case, or for a type without read-out).
std::string AblesungsText(const CKelfData& model, int knoten, int bettungsArt);

// The read-out at a point of the slab (m): the nearest node of the element that holds the point.
std::string AblesungBei(const CKelfData& model, double x, double y, int bettungsArt);

// Appends a node number to the output-point list ("n" on an empty list).
std::string AusgabepunktAnhaengen(const std::string& liste, int nummer);
// The list as the field leaves it: each ",," becomes "," (in one pass) and one trailing comma goes.
std::string NormiereAusgabeliste(const std::string& liste);

}  // namespace kelf::ergebnisse
