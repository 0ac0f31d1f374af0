#pragma once
// Whether the calculation document of a position can be taken into its editor. One the editor
// cannot read would be shown as the empty template and saved so: the commands that open the editor
// refuse such a position and leave its file byte for byte.

#include <ostream>
#include <string>

#include "platform/qxdom/qxdom.h"

class SubData;

namespace kelf {

// Why the editor cannot take `document`, as the end of a sentence ("ist zu groß (…)", "kann nicht
// gelesen werden (…)"); "" when it can.
std::string RechendokumentUnlesbar(const SubData& document);

// With the editor switched on ("bWemo"), why the calculation document of the position `doc` cannot be
// read (as RechendokumentUnlesbar says it); "" when it can, when the position has none or the editor is
// off.
std::string RechendokumentUnlesbar(QXDOM_HANDLE doc);

// For `kelf input` and `kelf edit`: with the editor switched on ("bWemo"), true when the position's
// calculation document can be read or it has none; false with the reason on `err` (prefixed by
// `befehl`) when it cannot. A position that cannot be read at all is left to the command.
bool RechendokumentLesbar(const std::string& befehl, const std::string& path, std::ostream& err);

}  // namespace kelf
