#pragma once
// The usage texts of kelf: the overview of every command ("kelf --help") and
// the complete usage of one command ("kelf COMMAND --help"), with every
// option, view and result component. Usage is printed on request to standard
// output; a wrong call gets the short form on standard error.

#include <ostream>
#include <string_view>

namespace kelf {

// True for "--help", "-h" and "help".
bool IstHilfe(std::string_view arg);
// The commands that have a usage text, in the order of the overview.
bool HatHilfe(std::string_view befehl);
// Writes the overview (empty `befehl`) or the usage of the command.
void ZeigeHilfe(std::string_view befehl, std::ostream& out);

}  // namespace kelf
