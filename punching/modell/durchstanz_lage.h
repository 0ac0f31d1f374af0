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

// Empty when the control perimeter of the record's column type, at the code's distance from the
// column face, stays on the slab on every side the type does not declare free (with an edge
// distance); otherwise the message that names the point, the sides where the perimeter leaves the
// slab, the edge distances found there and the column type that fits. Such a point is not
// checked: an interior column at a corner would be checked on a perimeter that lies mostly off the
// slab and with the interior column's β. An opening is no edge: where the perimeter runs through a
// hole or gap the record holds as its opening, the check takes off the part the opening shadows; a
// hole the record does not hold refuses the point until its openings are searched again. Types are
// named as the punching chapter's list shows them. A wall end's perimeter runs around its end and along both
// flanks, a wall corner's around the walls' outer corner (the sides its position names), at the
// code's distance from the wall's face; where one of them leaves the slab the message names the
// wall type that fits, or that none does.
std::string TypPasstNichtZurLage(const CKelfData& model, const CPurnDaten& fall);

}  // namespace kelf::durchstanz
