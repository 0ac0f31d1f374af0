#pragma once
// Storing and deleting supports, beams and bedding value sets as the chapter
// grids enter them. Every operation checks first and then applies: a refusal
// shows its message, returns it in the result and leaves the model as it was.
//
// Support coding of vz, rx, ry (CKelfAuflager): -1.0 fixed, 0.0 free, a
// positive value the spring stiffness (kN/m, kNm/rad; per metre of line for a
// line support). A spring typed with zero or negative stiffness is refused at
// entry; a stored odd value (say -2.0 from an old document) still reads as a
// spring and is refused only when the row is stored again.
//
// Bedding: a value set needs a modulus ks > 0 (kN/m³) and, when ks comes from
// the soil layers, layer depths (m) that grow from layer to layer; each set
// keeps its own layers.

#include <array>
#include <string>
#include <vector>

#include "model/editing/edit_ergebnis.h"

class CKelfData;
struct CKelfAuflager;
struct CKelfBalken;
struct CBettungsWerte;

namespace kelf {

// The condition of one degree of freedom of a support, as its drop list shows it.
enum FederArt : int { kFederStarr = 0, kFederFrei = 1, kFederElastisch = 2 };
inline constexpr double kLagerStarr = -1.0;
inline constexpr double kLagerFrei = 0.0;

// -1.0 fixed, exactly 0.0 free, any other value a spring.
FederArt FederArtVon(double wert);
// The stored value of a condition with the stiffness typed for it (used for a spring only).
double FederWert(FederArt art, double steifigkeit);
// True for a stiffness a spring may be given: finite and above 0.
bool GueltigeFeder(double steifigkeit);

// Stores the support `nummer`: overwrites the support of that number, or appends a
// new one numbered one above the last support of the list (1 for the first). The
// record's list must name existing points (point support) or lines (line support);
// a spring needs a stiffness above 0. A line support has no spring about y (ry 0).
// The FE node list is emptied and the unique id written as 0. `arten` says which of vz, rx,
// ry the user gave as springs (a typed 0.0 is then a spring without stiffness, refused);
// without it the values' own coding counts.
EditErgebnis SpeichereAuflager(CKelfData& model, int nummer, const CKelfAuflager& werte);
EditErgebnis SpeichereAuflager(CKelfData& model, int nummer, const CKelfAuflager& werte,
                               const std::array<FederArt, 3>& arten);
// Removes the support of that number; the others keep their numbers.
EditErgebnis LoescheAuflager(CKelfData& model, int nummer);

// The lines of a beam: refused when no beam has the number, when the list is not a
// list of existing lines or is empty. Sets Liste and bFertig.
EditErgebnis SetzeBalkenLinien(CKelfData& model, int nummer, const std::string& liste);
// Removes the beam of that number and the design results of its lines only (a line
// another beam still runs along keeps its results).
EditErgebnis LoescheBalken(CKelfData& model, int nummer);

// Checks the soil layers of a set: depths (m) that do not grow from one layer with a
// modulus to the next, or a negative depth, give the message; empty when in order.
std::string PruefeBodenSchichten(const CBettungsWerte& werte);
// Stores the bedding value set `nummer`: overwrites the set of that number (keeping
// it), or appends a new one numbered one above the last set. Refused for ks not
// above 0, an empty plate list or one naming no plate, and soil layers out of depth
// order. The first set switches the bedding on (BettungsID 1).
EditErgebnis SpeichereBettungsWerte(CKelfData& model, int nummer, const CBettungsWerte& werte);
// Removes the set of that number; with the last set gone the bedding is off (BettungsID 0).
EditErgebnis LoescheBettungsWerte(CKelfData& model, int nummer);

}  // namespace kelf
