#pragma once
// Opens a help file of the installation for the user: compiled help (the page `topic` of
// `file`, shipped as util::HelpPagePath names it) or a document (`file` below the program root
// folder, backslashes as folder separators). A help file that is not installed is named in
// the failure ("Die Hilfe ist nicht installiert: " and its path, with the information sign)
// instead of handing the viewer a path that does not exist. Nothing is shown here: the
// caller shows the failure.

#include <string>

#include "foundation/util/process_util.h"

namespace einstellungen {

util::StartResult ZeigeHilfe(const std::string& file, const std::string& topic, bool compiled);

}  // namespace einstellungen
