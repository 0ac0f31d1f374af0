#pragma once
// What keeps the dialog's input out of the position: values no slab can have (the document checked as
// the reader checks a file, each field named), grades that name nothing, formulas that give no number
// (saved, they would stand for the number they had last, 0 for a new one). The host's GetData refuses
// such input with one box; a host that shows the dialog asks the same at OK, while the window is still
// shown, so that the box stands over the input it names and the engineer mends it there.

#include <string>
#include <vector>

#include "platform/qxdom/qxdom.h"

class CKelfData;

namespace kelf {

// One line per value that is refused, for the model written into `doc` (the position's document or a
// scratch copy of it); empty when the input may be taken.
std::vector<std::string> UebernahmeHindernisse(CKelfData& model, QXDOM_HANDLE doc);

// The text of the box that refuses them.
std::string UebernahmeHindernisText(const std::vector<std::string>& hindernisse);

}  // namespace kelf
