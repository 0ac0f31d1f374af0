#pragma once
// What the engineer who signs the report must be told about the numbers beside them, as one block
// of the design basis: how each extremum table is formed, the design strengths the bending design
// used, where the crack limit comes from, the sign conventions, the mesh and the code editions.

#include <string>
#include <vector>

class CKelfData;

namespace kelf::bericht {

// The code editions as this program implements them ("EN 1992-1-1:2004 ..."); empty for a code the
// slab does not know.
std::string NormFassung(int modellNorm);
std::string KombinationsFassung(int lknorm);

// The element size the mesh generator takes for the model, and why (given, or automatic from the
// thinnest plate, shortened to the shortest line).
struct Netzangabe {
    double groesse = 0.0;  // m
    bool vorgegeben = false;
    double duennstePlatte = 0.0;  // cm
    double kuerzesteLinie = 0.0;  // m; 0 when none
    bool gekuerzt = false;        // the shortest line was shorter than the size
};
Netzangabe BestimmeNetzangabe(const CKelfData& model);

// The line that stands in place of the tables and pictures of a case the calculation left invalid
// (nummer from 1; lastfall 1 a load case, 0 a combination).
std::string UngueltigerFallText(int nummer, int lastfall);

// The block's paragraphs (RTF text, the user's names escaped), in print order.
std::vector<std::string> UnterzeichnerAngaben(const CKelfData& model);

}  // namespace kelf::bericht
