#pragma once
// Where a punching point stands: its check takes the slab's thickness,
// reinforcement and loads at X, Y (m, slab coordinates), so a point that lies
// on no plate of the slab (or inside a hole) has nothing to be checked and is
// refused, never checked with numbers from elsewhere. A point on a plate's
// edge lies on the plate.

#include <string>

class CKelfData;
class CPurnDaten;

namespace kelf::durchstanz {

// Empty when the point lies on a plate of the model; otherwise the message that names the point
// (its point number) and its coordinates. A model without plates has no outline to test against
// and refuses nothing.
std::string LageAusserhalbDerPlatte(const CKelfData& model, const CPurnDaten& fall);

}  // namespace kelf::durchstanz
