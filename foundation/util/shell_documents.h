#pragma once
// Help files, showing and printing documents.
//
// Opening and printing go through a configurable program rather than a shell:
// "open" uses $KELF_OPEN_PROGRAM (default "xdg-open"), "print" uses
// $KELF_PRINT_PROGRAM (default "lp"); the document's path is one argument.
// Each tells whether the program was started and, when not, what the caller is to
// show (process_util.h); nothing here shows a message itself.

#include <string>

#include "foundation/util/process_util.h"

namespace util {

// Opens `path` with the program of the verb ("open" or "print").
StartResult ShellOpenDocument(const std::string& verb, const std::string& path);

// The compiled help `fileName` in the program exe folder, at `topic` (may be empty).
StartResult ShowHtmlHelp(const std::string& fileName, const std::string& topic);
// A document (the PDF help) below the program root folder.
StartResult OpenHelpDocument(const std::string& fileName);
// Starts `viewer` with the file when it opens for reading; otherwise the failure
// "Fehler beim Öffnen der Datei " followed by the path (no caption, no sign).
StartResult OpenInViewerWith(const std::string& viewer, const std::string& path);
// Prints the file when it opens for reading; otherwise the failure
// "Datei '<path>' nicht gefunden!" (no caption, no sign).
StartResult PrintFile(const std::string& path);

}  // namespace util
