#pragma once
// A user's input into one cell of a typed grid, worked through the grid's own
// input handling (clicks and keys) so that every hook of its chapter runs: a
// list cell chooses the entry that reads `text`, a check cell is set ("0" off,
// any other text on), a button cell is clicked, any other cell gets `text`
// typed and Enter. False when there is no such cell or entry, or the cell
// takes no input. Used by the script host and the on-screen adapter alike.

#include <string>

class CTypedGridCtrl;

bool ZelleEingeben(CTypedGridCtrl& grid, int row, int col, const std::string& text);
