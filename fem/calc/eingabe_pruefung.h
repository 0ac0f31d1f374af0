#pragma once
// The input of a slab position checked before anything is meshed, allocated or solved.
//
// Units: coordinates and mesh sizes in m, areas in m², thicknesses and covers in cm (as the
// model stores them). Every number the calculation takes from the input must be finite and in
// its range, every reference must name something, the design code must be one the slab knows,
// and the sizes that decide the memory of the run (load-case numbers, the mesh's node count
// estimated from the plate area and the element size) must stay within their bounds. A position
// that fails is not calculated: the caller refuses it with the problems as its message.

#include <string>
#include <vector>

class CKelfEingabe;

namespace fem {

// Memory of one run per estimated mesh node (plate area / h², bytes): the peak of `kelf calc` on the
// benchmark slab (five load cases, four combinations) was 11.3 kB per node at 290,000 nodes and
// 12.4 kB at 966,000 (the sparse factor grows slowly with the size), mesher, element data, results
// and the node design's work included, and the mesher's quadrilaterals give about 1.25 nodes per h².
inline constexpr double kBytesProKnoten = 16.0 * 1024.0;

// The most mesh nodes one run may estimate: what four fifths of the machine's memory hold at
// kBytesProKnoten, a slab of about a million nodes on a machine of 16 GiB (a 6 × 4 m slab meshed at
// 1 mm would hold 24 million nodes).
double MaxGeschaetzteKnoten();

// The problem of a result array of `bytes` for `knoten` nodes and `faelle` cases, empty when it
// fits: it may take a quarter of the machine's memory, and the position document must be able to
// hold it (a calculation whose results the document cannot store would lose them on saving).
std::string ErgebnisGroessenProblem(double bytes, double knoten, int faelle);

// The element size the mesher is given for the model (m): the model's mesh size, or 3 % of the
// thinnest plate when it is automatic, and not above the shortest line.
double EffektiveElementgroesse(const CKelfEingabe& model);

// Plate area minus hole area (m²) from the boundary polygons; a boundary that is no closed
// chain of lines counts with the bounding box of its points.
double Plattenflaeche(const CKelfEingabe& model);

// The problems of the input, one text each (empty: the position can be calculated). A load of any
// kind that reaches no plate (wholly outside every plate or wholly in a hole) is one.
std::vector<std::string> PruefeEingabe(const CKelfEingabe& model);

// Line and geometric line loads that reach the slab only in part, one text each naming the load
// and the share of its length lost; the calculation takes the part on the slab.
std::vector<std::string> TeilweiseAusserhalb(const CKelfEingabe& model);

}  // namespace fem
