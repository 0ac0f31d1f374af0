#pragma once
// The places of a slab's supports as the support tables list them: every place
// once, whatever number of support lines, point supports and plates meet
// there, with all of them named.
//
// Along an interior supported line the mesh splits a node into one copy per
// plate; each copy carries the place's whole support force. A corner stands on
// two support lines. Listing each copy and each line's node apart would count
// a force twice, so that the printed Az no longer added up to the load.
//
// The envelopes of the support values over the load cases and over the
// combinations: the load cases superposed action by action (or, where no
// action names them, each load case alone); the combinations each by itself,
// with the combination that gives the extreme.

#include <span>
#include <string>
#include <vector>

#include "report/gemittelte_reaktionen.h"

class CKelfData;

namespace kelf::bericht {

// The plates whose elements use each FE node (index = node), ascending; a node
// no element uses keeps its own record's plate.
std::vector<std::vector<int>> KnotenPlatten(const CKelfData& model);

// "1" or "1/2".
std::string PlattenText(const std::vector<int>& platten);

struct Lagerstelle {
    int knoten = -1;              // the FE node the table names (the first copy found)
    std::vector<int> kopien;      // every FE node at the place, `knoten` first
    double x = 0.0, y = 0.0;      // m
    std::vector<int> platten;     // plates of the place's copies, ascending
    std::vector<int> linien;      // supported lines through the place, in record order
    std::vector<int> punktlager;  // point supports (their numbers) holding the place
    // "L1/L4", "RB2", "L3/RB2".
    std::string LagerText() const;
};

// Every support place of the model once: plate by plate (region order, holes
// skipped), first the places on support lines in record order, then those of
// point supports.
std::vector<Lagerstelle> Lagerstellen(const CKelfData& model);

// Envelope of single values with the case that gives each extreme (the case
// number as given, 0 when the extreme is a superposition).
struct Extrem {
    double max = 0.0, min = 0.0;
    int maxFall = 0, minFall = 0;
    int maxKnoten = -1, minKnoten = -1;  // FE node of each extreme, where a place gives it
    bool gueltig = false;
    void Nimm(double wert, int fall);
    void Nimm(const Extrem& e);
};

// The envelope of per-load-case values (werte[l - 1] of load case l): by the
// actions of the model's combination settings when any of them names a load
// case, else the largest and smallest single load case (with its number).
Extrem LastfallHuelle(const CKelfData& model, std::span<const double> werte);
// Whether that envelope superposes the load cases by the actions (else each case stands alone).
bool LastfaelleUeberlagert(const CKelfData& model, int lastfaelle);

}  // namespace kelf::bericht
