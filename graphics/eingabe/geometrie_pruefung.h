#pragma once
// Checks of the graphic input that run before the model changes: a new corner
// point of a plate, a dragged point or line, and the sides of a rectangle
// placed at a clicked corner. Coordinates in m. The checks never change the
// model; a refusal with a message returns it for the input to pass on (it is
// shown in an OK box without a sign).

#include <array>
#include <optional>
#include <string>

#include "model/editing/edit_ergebnis.h"

class CKelfData;
struct CKelfPunkt;

namespace kelf::grafik {

// A new plate corner strictly inside a plate or hole is refused (its message names the region);
// on a border it is allowed. During hole input every corner is allowed.
std::optional<std::string> PruefeNeuenPunkt(const CKelfData& model, double x, double y, bool lochEingabe);

// Whether a drag may be done: the point `bewegt` to (x, y), or with `anderer` set the line of the
// two points moved by (x, y). Refused (false, no message) when a region's outline would become
// degenerate or self-crossing, a hole's point would leave its plate's interior, or a hole corner would
// no longer lie strictly inside its moved plate.
bool VerschiebungErlaubt(const CKelfData& model, const CKelfPunkt& bewegt, const CKelfPunkt* anderer,
                         double x, double y);

// The corner the clicked point is: 0 bottom left, 1 top left, 2 top right, 3 bottom right (the
// rectangle dialog's labels). The rectangle then lies right of and above, right of and below, left of
// and below, or left of and above the click.
enum RechteckEcke : int { kUntenLinks = 0, kObenLinks = 1, kObenRechts = 2, kUntenRechts = 3 };

// The four corners counter-clockwise, starting at the clicked point; any other corner value as 0.
std::array<EbenenPunkt, 4> RechteckEcken(double x, double y, double breite, double hoehe, int ecke);

// A rectangle side is refused when one of its ends lies strictly inside a region (message names it).
// Not during hole input. Width and height must be positive and finite.
std::optional<std::string> PruefeRechteck(const CKelfData& model, const std::array<EbenenPunkt, 4>& ecken,
                                          bool lochEingabe);

}  // namespace kelf::grafik
