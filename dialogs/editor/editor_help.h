#pragma once
// Help pages of the editor. The help ships as HTML pages in the data folder
// ("Hilfe/<help file without extension>/<topic>"); a page is opened with the
// configured viewer through the process layer. Without the page the user is
// told that no help is installed for it.

#include <string>

namespace wemo {

// False when there is no page to show (the user is told which page is missing).
bool ShowHelpTopic(const std::string& helpFile, const std::string& topic);
// The page of the program's own help ("kelf.chm") that describes the calculation document; false, with
// the reason shown, when it could not be opened.
bool ShowEditorHelp();

}  // namespace wemo
