#pragma once
// A user's choice of an entry in a list box or combo box, or of an item in a
// tree control, as a script names it. Used by the script host for the chapters
// of the main dialog and for the modal dialogs alike.
//
// An entry is named by its text (case ignored), else by the start of its text
// when exactly one entry starts so, else by its index counting from 0. A list
// of multiple selection gets the entry added to its selection (an entry that
// is selected stays so). A tree item is named by its path, the texts from the
// top level down joined by "\"; each part is matched like a list entry, with
// the spaces around the texts ignored. The choice reaches the control's
// parent as the user's selection would. False (with the reason in `grund`)
// when the control takes no input or nothing matches.

#include <string>

namespace ui {
class Window;
}

// What "set ID TEXT" does: an edit or an editable combo box gets the text typed, a list box or a
// drop-down list chooses the entry (as EintragWaehlen), any other control gets the text as its
// window text.
bool TextEingeben(ui::Window& control, const std::string& text, std::string& grund);
bool EintragWaehlen(ui::Window& control, const std::string& text, std::string& grund);
bool BaumpfadWaehlen(ui::Window& control, const std::string& pfad, std::string& grund);
