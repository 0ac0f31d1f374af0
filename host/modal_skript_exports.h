#pragma once
// A scripted answer for the next modal dialog of a class, for hosts that
// work the input dialog from a script (`kelf input`): the lines are played on
// the dialog when it opens, one action a line:
//   set ID TEXT   type TEXT into edit ID; in a list or combo box, choose the entry TEXT
//   select ID TEXT  choose an entry of list or combo box ID (host/auswahl_eingabe.h)
//   tree ID PATH  select the item of tree ID by its path ("A\B")
//   cell ID R C TEXT  work cell (R, C) of grid ID (host/zellen_eingabe.h)
//   press ID      click button ID
//   file PATH     the path chosen in a file dialog ("CFileDialog")
//   ok | cancel   end the dialog
// A line that cannot be carried out cancels the dialog, so that nothing it
// holds is taken over; the host asks for the reason afterwards
// (kelfModalScriptFailure) and fails the whole script with it.

extern "C" {

// 1 when the script was queued; 0 for an empty class name or an unknown action.
int kelfModalScript(const char* className, const char* lines);

// The same for lines that stand in a longer script from its line `firstLine` on (1-based): a failed
// action is reported with its line in that script.
int kelfModalScriptAt(const char* className, const char* lines, int firstLine);

// The first scripted action that could not be carried out since the last call: its line within
// the script's lines (1-based, comments and blank lines counted) and, in `text` (cut to `size`
// bytes with its terminating zero), the dialog class, the action and the reason. 0 when every
// action was carried out. The record is cleared by the call.
int kelfModalScriptFailure(char* text, int size);

// How many queued scripts no dialog has taken yet; the class of the first in `text` (cut to `size`).
int kelfModalScriptUnplayed(char* text, int size);
}
