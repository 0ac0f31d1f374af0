#pragma once
// Points and lines of the slab: the members of CKelfData declared in
// model/kelf_data.h (AddLinie, CheckNeueLinie, SplitLinie, DeletePunkt,
// DeleteLinie, ResetSelection) are defined in punkte_linien.cpp; here the
// helpers that go with them.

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

}  // namespace kelf
