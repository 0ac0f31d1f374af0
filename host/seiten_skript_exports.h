#pragma once
// Script access to what the pages of the main dialog hold beyond plain
// controls, for hosts that work the dialog from a script (`kelf input`): the
// check boxes of a tree (the output chapter's selection) and the
// calculation-document editor of the variable-definition page. Each acts as
// the user would (a click into the check box, typed characters, a key, a
// toolbar button, a context-menu choice) and returns 1 when it was done, 0
// (with the reason on standard error) when not.

#include <cstdint>
#include <string>

namespace ui {
class TreeCtrl;
}

// Clicks the check box of the item named by its path of texts ("Modelldaten\Punkte", see
// kelfDlgCheckTree); the reason when it could not, else empty.
std::string KreuzeAn(ui::TreeCtrl& baum, const std::string& pfad);
// Whether the item named so is there and ticked.
bool Angekreuzt(const ui::TreeCtrl& baum, const std::string& pfad);

extern "C" {
// Clicks the check box of the item of tree `controlId` in the shown page; the
// item is named by its path of texts from the top level down joined by "\",
// each compared without the spaces around it. The item's branch is expanded first.
int kelfDlgCheckTree(std::uint32_t dialog, int controlId, const char* path);
// The editor of the variable-definition page (shown, with "bWemo" set):
// types UTF-8 text at the caret, character by character.
int kelfEditorType(std::uint32_t dialog, const char* text);
// A key with its modifiers in the text window: "F5", "Shift+F5", "Alt+F3",
// "Ctrl+Enter", "Enter", "Tab", "Home", "End", "Left", "Right", "Up", "Down",
// "Delete", "Escape", a letter or digit ("Alt+M").
int kelfEditorKey(std::uint32_t dialog, const char* name);
// A command of the toolbars (a button that is disabled refuses) or of the
// accelerator table.
int kelfEditorCommand(std::uint32_t dialog, int id);
// Selects the first occurrence of `text` in the document (case ignored);
// "*" selects everything, "^" and "$" put the caret at the start or the end.
int kelfEditorSelect(std::uint32_t dialog, const char* text);
// A right click into the text window, choosing the context-menu item of the
// command id or of the path of item texts ("Format\Fett"); 0 when the menu
// does not offer it.
int kelfEditorMenu(std::uint32_t dialog, const char* choice);
}
