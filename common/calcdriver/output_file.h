#pragma once
// The output file of a position and the programs that show or print it.
//
// The output file is the position file with its final extension replaced by
// ".rtf" ("/Projekte/Bau.QXX/Decke 1.qxx" -> "/Projekte/Bau.QXX/Decke 1.rtf");
// folder names and letter case stay as they are. Showing goes to the viewer
// program of the settings when it can be found, else to "xdg-open"; printing
// to $KELF_PRINT_PROGRAM or "lp". When no such program is present the user is
// told so through the sink the caller passes.

#include <string>

#include "common/calcdriver/programm_wache.h"
#include "common/position/positions_meldung.h"

// The output file of the position file `documentPath`; empty for an empty path.
std::string MakeOutputFileName(const std::string& documentPath);

// The program as it would be started (a name searched along $PATH, or a
// path), when it exists and is executable; empty otherwise.
std::string FindProgram(const std::string& program);

// Opens the file in the viewer; false (with a warning to `melde`) when none is
// present, false when it could not be started. A started viewer is handed to
// `wache` (when given), which tells why when it ends with another code than 0.
bool OpenOutputInViewer(const std::string& path, const MeldungsSenke& melde, ProgrammWache* wache = nullptr);
// Prints the file; false (with a warning to `melde`) when no print program is
// present, false when it could not be started. The started print command is
// handed to `wache` as the viewer is.
bool PrintOutputFile(const std::string& path, const MeldungsSenke& melde, ProgrammWache* wache = nullptr);
