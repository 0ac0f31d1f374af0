#pragma once
// Records of one list that carry the same number. Every reference (a line's points, a plate's
// lines, a load's plates) names a record by its number, so with two records of one number it
// would depend on the lookup which one is meant: the position is refused instead, naming both.

#include <string>
#include <vector>

#include "platform/qxdom/qxdom.h"

namespace kelf::doc {

// One line per number given twice in a list below `input` (points, lines, regions, background
// points and lines, dimension chains, supports, beams, loads): the record and the places of both
// in their list ("Punkt 2: Nummer doppelt vergeben (2. und 5. Punkt der Liste)").
std::vector<std::string> DoppelteNummern(QXDOM_HANDLE input);

}  // namespace kelf::doc
