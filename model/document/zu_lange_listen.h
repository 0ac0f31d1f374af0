#pragma once
// Lists of a document longer than the model holds: a plate (or hole) whose outline names more lines
// than CKelfRegion::kMaxLinien. The model would keep the first lines only and write back a different
// plate, so the position is refused, the plate named: it is neither calculated nor opened for editing.

#include <string>
#include <vector>

#include "platform/qxdom/qxdom.h"

namespace kelf::doc {

// One line per such list below `input` ("Platte 3: 150 Randlinien, höchstens 100 möglich").
std::vector<std::string> ZuLangeListen(QXDOM_HANDLE input);

}  // namespace kelf::doc
