#pragma once
// The families of modules between which loads are taken over, recognised by
// the first four characters of a module code (the document's "progname" then
// "modulename", each without trailing blanks and in lower case).
//
// The code strings are those this suite's modules write: "dach" roof, "trae"
// beam, "stue" column, "wand" wall, "kelf" slab (this module), "kran" crane
// beam.

#include <string>
#include <string_view>

enum class ModuleFamily { Other, Roof, Beam, Column, Wall, Slab, CraneBeam };

ModuleFamily FamilyOf(std::string_view moduleCode);

// The module code of a document's root: progname and modulename, each with
// trailing blanks removed and in lower case, joined.
std::string ModuleCode(std::string_view progname, std::string_view modulename);
