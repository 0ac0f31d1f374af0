#pragma once
// Material databases: the suite's standard database and the user's own database,
// each a document of the document library.
//
// A database is a tree below its root:
//   "Kategorie" > "Unterkategorie" > "Norm" > "Objekt" (one material),
// each with the text attributes "Name" and "Prioritaet" (a non-negative integer,
// the name's place in the lists); an "Eigenschaft" child on any level is one
// property ("Name", "Kurzname", "Wert01", "Formel", "Einheit") and belongs to
// every material below it.
//
// Where the files are:
//   standard  <data folder>/materials/materials.xml, where the data folder is
//             $KELF_DATA_DIR when set, else "data" in the program folder
//             (os::ProgramFolder: the executable's folder or $KELF_PROGRAM_DIR);
//             when that holds no database and $KELF_SOURCE_DIR is set (every
//             test gets it; a developer may set it for runs from the build tree),
//             the repository's "data" folder.
//   user      <configuration folder>/materials/user-materials.xml, the folder of
//             the per-user settings (registry::ConfigFolder).
// The standard database is read-only for this system: QXMATE_SaveUser refuses it.
//
// Handles are those of the document library: an open database is named by its
// root element; 0 means "not open". Nothing here shows a message except what the
// document library shows for a damaged file.
//
// A database whose "Prioritaet" is no whole number, does not fit 32 bits or lies
// above kQxmateGroesstePrioritaet is refused as a damaged file, with the line
// named: the lists are as long as the greatest priority, and the shipped
// databases use priorities below 20.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/qxdom/qxdom.h"

// The greatest priority a database may give a name.
inline constexpr int kQxmateGroesstePrioritaet = 10'000;

// Why a "Prioritaet" text is refused; "" for a whole number up to the greatest
// priority (an empty text, "no priority", passes too).
std::string QXMATE_PrioritaetFehler(std::string_view text);

// The shared data folder of the module (os::DataFolder).
std::filesystem::path QXMATE_DataFolder();
std::filesystem::path QXMATE_StandardPath();
std::filesystem::path QXMATE_UserPath();

// Root of the standard database, or 0 when its file is missing or damaged.
QXDOM_HANDLE QXMATE_OpenStandard();
// Root of the user database. A user who has no database yet gets an empty one
// (bound to the user path, written only by QXMATE_SaveUser); a file that exists
// but cannot be read gives 0 and is left untouched.
QXDOM_HANDLE QXMATE_OpenUser();
// Closes the database of that root without saving; 1 when one was closed.
int QXMATE_Close(QXDOM_HANDLE root);
// Saves the user database (creating its folder); 0 for any other document or on
// failure (QXMATE_GetLastError says why).
int QXMATE_SaveUser(QXDOM_HANDLE root);
// Text of the last failure of an open or save; "" after a success.
std::string QXMATE_GetLastError();

// Editing helpers for the user database (and for tests).
// The "Objekt" element of that path, created with the missing levels (a new
// level gets "Prioritaet" = its number among its siblings; a new material gets
// `prioritaet`, or no "Prioritaet" when it is negative); 0 for a 0 root or an
// empty name.
QXDOM_HANDLE QXMATE_AddObjekt(QXDOM_HANDLE root, std::string_view kategorie, std::string_view unterkategorie,
                              std::string_view norm, std::string_view name, int prioritaet);
// Sets (or adds) the property `kurzname` of an element of any level; 1 on success.
int QXMATE_SetEigenschaft(QXDOM_HANDLE element, std::string_view kurzname, std::string_view wert,
                          std::string_view formel = {}, std::string_view name = {},
                          std::string_view einheit = {});
