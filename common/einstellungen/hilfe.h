#pragma once
// Opens a help file of the installation for the user: compiled help (an HTML help page
// `topic` of `file` in the program folder) or a document (`file` below the program root
// folder, backslashes as folder separators). A help file that is not installed is named in a
// message instead of handing the viewer a path that does not exist. True when the viewer was
// started.

#include <string>

namespace einstellungen {

bool ZeigeHilfe(const std::string& file, const std::string& topic, bool compiled);

}  // namespace einstellungen
