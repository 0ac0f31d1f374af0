#pragma once
// Help files, showing and printing documents.
//
// Opening and printing go through a configurable program rather than a shell:
// "open" uses $KELF_OPEN_PROGRAM (default "xdg-open"), "print" uses
// $KELF_PRINT_PROGRAM (default "lp"); the document's path is one argument.
// Each returns whether the program was started; failures are shown to the user.

#include <string>

namespace util {

// Opens `path` with the program of the verb ("open" or "print").
bool ShellOpenDocument(const std::string& verb, const std::string& path);

// The compiled help `fileName` in the program exe folder, at `topic` (may be empty).
bool ShowHtmlHelp(const std::string& fileName, const std::string& topic);
// A document (the PDF help) below the program root folder.
bool OpenHelpDocument(const std::string& fileName);
// Starts `viewer` with the file when it opens for reading; otherwise shows
// "Fehler beim Öffnen der Datei " followed by the path.
bool OpenInViewerWith(const std::string& viewer, const std::string& path);
// Prints the file when it opens for reading; otherwise shows
// "Datei '<path>' nicht gefunden!".
bool PrintFile(const std::string& path);

}  // namespace util
