#pragma once
// A user's input into one cell of a typed grid, worked through the grid's own
// input handling (clicks and keys) so that every hook of its chapter runs: a
// list cell chooses the entry that reads `text`, a check or radio cell is set ("0" off,
// any other text on), a button cell is clicked, any other cell gets `text`
// typed and Enter. False when there is no such cell or entry, or the cell
// takes no input. Used by the script host and the on-screen adapter alike.

#include <string>

class CTypedGridCtrl;

bool ZelleEingeben(CTypedGridCtrl& grid, int row, int col, const std::string& text);

// A right click on cell (row, col) and the choice of the context-menu item `wahl` (its text, or its
// command id), worked through the grid's own menu handling as `ZelleEingeben` works a cell. False with
// the reason in `grund` when the cell shows no menu or the menu has no such item.
bool ZellenMenueWaehlen(CTypedGridCtrl& grid, int row, int col, const std::string& wahl, std::string& grund);

// The grid row of a script's row number. Scripts count as the user sees the grid: row 0 is its title
// (a title row or the group heading above a grid without one), row 1 its first record, whatever the
// grid keeps as fixed rows. -1 for the title of a grid without title rows.
int GridZeileAusSkript(const CTypedGridCtrl& grid, int skriptZeile);
