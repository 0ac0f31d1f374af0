#pragma once
// Points and lines of the slab: the members of CKelfData declared in
// model/kelf_data.h (AddLinie, CheckNeueLinie, SplitLinie, DeletePunkt,
// DeleteLinie, ResetSelection) are defined in punkte_linien.cpp; here the
// helpers that go with them.

#include <cstddef>
#include <string>
#include <vector>

class CKelfData;

namespace kelf {

// Rounds x and y half away from zero to the raster pitches (cm) of the graphic
// input: rx = px · n with px the pitch in m. A pitch that is not above 0 (or
// not a number) leaves its coordinate as it is.
void SnapToRaster(double x, double y, double rasterXcm, double rasterYcm, double* rx, double* ry);

// After a change: the 2D and 3D graphics are redrawn and the registered views
// refill themselves from the model.
void ZeigeAenderung(CKelfData& model);

// True when the line bounds a region: Region1 or Region2 is set, or a region
// lists it.
bool IstBereichslinie(const CKelfData& model, int linie);

// What stands on point `nr`, named for a message: "Punktlager 2", "Punktlast 5", "Durchstanzpunkt 1"
// (its place in the punching chapter's list); empty when nothing. A punching case stands on the point
// whose place it was taken from (x and y within 1 mm).
std::vector<std::string> AufPunkt(const CKelfData& model, int nr);
// The punching cases (indices into PurnDaten) at point `nr`.
std::vector<std::size_t> DurchstanzfaelleAmPunkt(const CKelfData& model, int nr);
// The names joined for a message ("Punktlager 2, Durchstanzpunkt 1").
std::string Aufzaehlung(const std::vector<std::string>& namen);

}  // namespace kelf
