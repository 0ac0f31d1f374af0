#pragma once
// The material block of every plate taken from the material database by the plate's grades.
//
// A plate names its concrete and its reinforcing steel by their positions in the design code's
// lists of the database (`RegionBetonID`, `RegionStahlID`); the design reads its values there. The
// plate's `Material` block is only a copy of them (moduli in MN/m², strengths in N/mm², alfat in
// 1/K) that the stiffness, the slenderness limit and the report read; a copy filled by another
// program, written by hand or left at 0 would give them other numbers than the design. So it is
// refilled from the grades whenever a position is read, and a grade that names no material is a
// position the module cannot calculate or report.
//
// Poisson's ratio `nue` is the engineer's own input and stays as stored; a value the database does
// not hold for a grade keeps the stored one. Holes carry no material.

#include <string>
#include <vector>

class CKelfEingabe;
class CMateHandler;

namespace kelf {

// One text per plate grade that names nothing in the lists of the model's code ("Platte 2: Beton
// 42 ist keine Betongüte der Norm"); empty when every plate's grades name a material. A code the
// slab does not know leaves the blocks as they are and names nothing here (the code is refused on
// its own). A grade whose database values the design cannot use (not a number, out of range) is
// named too, once, with the database file and the property.
std::vector<std::string> AktualisierePlattenMaterial(CKelfEingabe& model, CMateHandler& db);

// The same texts for the model as it stands, without changing it (the input dialog's check
// before the model goes back into the document).
std::vector<std::string> UnbekanntePlattenGueten(const CKelfEingabe& model, CMateHandler& db);

// The same texts for the beams with grades of their own (`bFertig`): a grade that is no position in
// the lists of the model's code would be designed in another concrete or steel of the list ("Balken
// 1: Beton 42 ist keine Betongüte der Norm …"). Beams that take their plates' grades name nothing.
std::vector<std::string> UnbekannteBalkenGueten(const CKelfEingabe& model, CMateHandler& db);

// The same texts for one pair of grades, named as `wer` ("Balken Linie 5").
std::vector<std::string> UnbekannteGueten(const CKelfEingabe& model, CMateHandler& db, int betonID,
                                          int stahlID, const std::string& wer);

// The message that refuses a position for those grades, one line per grade.
std::string UnbekannteGuetenText(const std::vector<std::string>& unbekannt);

}  // namespace kelf
