#pragma once
// "kelf input FILE.qxx --script S": opens a position in the module's main
// input dialog through the host call protocol, works the dialog by a script
// of control actions and, on "ok", takes the data back and saves the file.
//
// Script: a plain text file, one action a line; blank lines and lines
// starting with '#' are skipped.
//   tab N           select tab N (0 preamble ... 9 output)
//   set ID TEXT     type TEXT (the rest of the line) into control ID of the shown page
//   press ID        click button ID of the shown page (or of the dialog)
//   cell ID R C TEXT  work cell (R, C) of grid ID of the shown page: choose the list
//                   entry TEXT, set a check box (0 off, else on), click a button
//                   (TEXT empty), or type TEXT and Enter
//   check ID PATH   click the check box of the item of tree ID (the output chapter's
//                   selection), named by its path of texts ("Ergebnisdaten\Moment mxx")
//   editor type TEXT     type TEXT at the caret of the calculation-document editor
//                   (tab 0 with the setting "bWemo")
//   editor key NAME      a key there: F5 recalculates, F9 marks formulas, Shift+F5,
//                   Alt+F3, Ctrl+Enter, Enter, Tab, Home, End, arrows, Alt+M ...
//   editor command ID    a toolbar or accelerator command of the editor (11544 ...)
//   editor select TEXT   select the first TEXT of the document ("*" all, "^" start, "$" end)
//   editor menu ITEM     a context-menu choice by command id or path ("Format\Fett")
//   select ID TEXT  choose an entry of list or combo box ID by its text, the start of
//                   its text or its index from 0 (a multiple-selection list adds it)
//   tree ID PATH    select the item of tree ID by its path of texts ("A\B")
//   answer A        answer the next message box: yes, no, ok, cancel, retry, abort, ignore;
//                   a box with only an OK button (a hint aside) that no answer was queued
//                   for fails the line that made it ("1O ist keine Zahl. Bitte ändern")
//   preview command ID   a tool-bar command of the preview's 2D page (44001 ... 44033)
//   preview click X Y    a click into the 2D graph at (X, Y) in m ("2.5")
//   preview dblclick X Y a double click there (the click, then the edit of what it picked)
//   preview key NAME     a key on the 2D graph: Enter, Escape, Delete
//   dblclick X Y, key NAME  the same without "preview"
//   preview menu ID      a context-menu command of the 2D graph (10: CAD export)
//   preview tab N        a tab of the preview (0 2D, 1 3D, 2 output)
//   dialog CLASS    the lines up to "end" answer the next modal dialog of the
//                   run-time class CLASS: "set ID TEXT" (an edit, or the entry
//                   TEXT of a list), "select ID TEXT", "tree ID PATH",
//                   "cell ID R C TEXT", "press ID", "file PATH" (the path chosen in a
//                   file dialog, class "CFileDialog"), "ok", "cancel"
//   ok              take the data back from the dialog, save the position, end
//   cancel          end without saving
// A script that ends without "ok" saves nothing.

#include <istream>
#include <ostream>
#include <string>

namespace kelf {

struct Modul;

// A check the script ran (crack width, deflection, robustness, punching) is not
// fulfilled: the position is saved, the checks are named on `err`.
inline constexpr int kInputNichtErfuellt = 5;

// Exit codes: 0 done (saved on ok), 1 failed (a script line that cannot be
// done, a position that cannot be read or saved; nothing is saved),
// kInputNichtErfuellt saved, but a check the script ran is not fulfilled.
int Input(const std::string& path, const std::string& script, std::ostream& err);

// The same with the module already loaded and bound, for a host that runs many scripts.
int Input(const Modul& m, const std::string& path, std::istream& skript, std::ostream& err);

}  // namespace kelf
