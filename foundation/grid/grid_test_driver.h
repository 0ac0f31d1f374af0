#pragma once
// Drivers that work a typed grid as a user would, for tests of the grids
// built on it: they click, type and press keys through the grid's own input
// handling, so every hook runs as it does for a user.
//
// A grid driven here must exist as a window (created or taken over from a
// dialog template) and be visible and enabled.

#include <string>

#include "foundation/grid/typed_grid_ctrl.h"
#include "platform/ui/popup_menu.h"

namespace gridtest {

// The centre of a cell in the grid's client pixels.
ui::Point CellCentre(const CGridCtrl& grid, int row, int col);

// Clicks the cell (which opens an editable cell's editor), types `text` over
// its content and ends the edit with `endKey`: VK_RETURN, VK_TAB or VK_ESCAPE
// as typed characters, an arrow or page key as a key press, 0 by moving the
// focus back to the grid. Returns false when no editor opened.
bool EditCell(CTypedGridCtrl& grid, int row, int col, const std::string& text, int endKey = ui::VK_RETURN);

// Presses a key in the open in-place editor (characters Tab, Enter and Escape
// as typed characters, other keys as key presses). False when none is open.
bool PressKeyInEditor(CTypedGridCtrl& grid, int key, ui::Modifiers mods = {});

// Clicks in the box of a check or radio cell. False for another cell.
bool ToggleCheck(CTypedGridCtrl& grid, int row, int col);

// Opens the list of a list cell, chooses entry `index` in its drop-down and
// closes the drop-down; then ends the edit with `endKey` as EditCell does.
// False when no list opened.
bool CloseComboWithItem(CTypedGridCtrl& grid, int row, int col, int index, int endKey = 0);

// Clicks on the face of a button cell.
void ClickCellButton(CTypedGridCtrl& grid, int row, int col);

// Makes the cell the focus cell (GotoCell) and presses the key on the grid.
void PressKeyInCell(CTypedGridCtrl& grid, int row, int col, int key, ui::Modifiers mods = {});

// Right-clicks the cell (in its editor when one is open on it) and chooses the
// command `id`, or the item at the backslash `path`, from the context menu.
// Returns the menu shown; an empty menu when none was shown (then the queued
// choice is dropped together with the menu history).
ui::PopupMenu ChooseContextCommand(CTypedGridCtrl& grid, int row, int col, int id);
ui::PopupMenu ChooseContextCommand(CTypedGridCtrl& grid, int row, int col, const std::string& path);

}  // namespace gridtest
