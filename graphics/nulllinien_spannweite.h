#pragma once
// The spans li of the deflection check, measured from the closed zero lines of
// a result field (the principal-moment zero lines of the checks chapter).
//
// For one closed line (points in m, the last repeating the first): b = the
// shorter side of its bounding box, A = its enclosed area (m²). Every
// deflection-check record that belongs to a plate, whose li is below b, and
// whose plate outline holds one of the line's points (a point on the plate's
// edge counts) takes li = b, moflaeche = A and the line's points. Over several
// lines a plate thus keeps the line with the largest shorter side; li never
// decreases. The chapter decides when the records are reset.
//
// These are the model's own computations: they draw nothing, and drawing a
// view never calls them.

#include <span>

class CKelfData;

namespace kelf::grafik {

struct ErgebnisAnsicht;

// Offers one closed line; returns the number of records that took it.
int SetNulllinieSpannweite(CKelfData& model, std::span<const double> x, std::span<const double> y);

// Every closed zero line of the per-node values over the mesh; returns the number of records changed.
int BerechneNulllinienSpannweiten(CKelfData& model, std::span<const double> knotenwerte);

// The same for the node values of a result view (kind and case).
int BerechneNulllinienSpannweiten(CKelfData& model, const ErgebnisAnsicht& ansicht);

}  // namespace kelf::grafik
