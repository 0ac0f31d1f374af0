#pragma once
// Help files, showing and printing documents.
//
// Opening and printing go through a configurable program rather than a shell:
// "open" uses $KELF_OPEN_PROGRAM (default "xdg-open"), "print" uses
// $KELF_PRINT_PROGRAM (default "lp"); the document's path is one argument.
// Each tells whether the program was started and, when not, what the caller is to
// show: a German text naming the file, the program and what to install or set (never the system's
// own words); nothing here shows a message itself.

#include <string>

#include "foundation/util/process_util.h"

namespace util {

// Opens `path` with the program of the verb ("open" or "print").
StartResult ShellOpenDocument(const std::string& verb, const std::string& path);
// The program of the verb: $KELF_OPEN_PROGRAM or "xdg-open", $KELF_PRINT_PROGRAM or "lp".
std::string DocumentProgram(const std::string& verb);

// The help `fileName` ("kelf.chm") at `topic` ("Bettung.htm"; empty: "Inhalt.htm"). A compiled help
// file is shipped as the folder of its pages, "hilfe/<name without .chm>/" in the program exe folder, and
// the topic's page is opened; a page that is not there is the failure "Die Hilfe ist nicht installiert: "
// with its path (an information), so that F1 never starts a viewer on nothing.
StartResult ShowHtmlHelp(const std::string& fileName, const std::string& topic);
// The page ShowHtmlHelp opens for the help file and topic.
std::string HelpPagePath(const std::string& fileName, const std::string& topic);
// A document (the PDF help) below the program root folder.
StartResult OpenHelpDocument(const std::string& fileName);
// Starts `viewer` with the file when it opens for reading; otherwise the failure
// "Fehler beim Öffnen der Datei " followed by the path (no caption, no sign).
StartResult OpenInViewerWith(const std::string& viewer, const std::string& path);
// Prints the file when it opens for reading; otherwise the failure
// "Datei '<path>' nicht gefunden!" (no caption, no sign).
StartResult PrintFile(const std::string& path);

}  // namespace util
