#pragma once
// The host call protocol of the module library libkelf, as a host loads it
// with dlopen: interfaceFunc and the small accessors a host needs to build
// call documents and the objects that cross the protocol by id.
//
// Nothing crosses as an address except the host's own tip function (and its
// context, which the module only hands back). Ids name live objects of the
// module; a released or unknown id is refused. No C++ exception crosses these
// functions. Texts are UTF-8.

#include <cstdint>

extern "C" {

// Runs the operation that the call document names (see host/host_sitzung.h
// for actions, parameter types and results); 0 on any failure.
int interfaceFunc(std::uint32_t callDoc);

// ---- documents of the module's document library (call documents) ----
// A new empty document (root element "root"); 0 on failure. Close it with
// kelfDocClose.
std::uint32_t kelfDocNew(void);
std::uint32_t kelfDocRoot(std::uint32_t doc);
// A new child element; 0 when the parent is unknown or the name invalid.
std::uint32_t kelfElementAdd(std::uint32_t parent, const char* name);
int kelfElementSetText(std::uint32_t element, const char* attr, const char* text);
int kelfElementSetInt(std::uint32_t element, const char* attr, int value);

// ---- objects passed by id ----
// A host window to place module windows in ("CWnd*" host window).
std::uint32_t kelfHostWindowNew(void);
// A text buffer ("CString*"): new with a text, set, read. kelfTextGet copies
// at most capacity - 1 bytes and a terminating zero and returns the length of
// the whole text (-1 for an unknown id), so a second call with a larger
// buffer gets all of it.
std::uint32_t kelfTextNew(const char* text);
int kelfTextSet(std::uint32_t text, const char* value);
int kelfTextGet(std::uint32_t text, char* buffer, int capacity);
// A list of export targets ("vecExportToStruct*"): two texts per entry.
std::uint32_t kelfExportListNew(void);
int kelfExportListAdd(std::uint32_t list, const char* first, const char* second);
// Number of entries; -1 for an unknown id.
int kelfExportListCount(std::uint32_t list);
// The host's tip function ("TYPE_SHOWRTFTIP"): called with the relative path
// of a chapter's tip file and `context`.
std::uint32_t kelfTipCallbackNew(void (*function)(const char* path, void* context), void* context);
// A key message of the host's loop meant for the window `window` ("MSG*").
std::uint32_t kelfKeyMessageNew(int key, std::uint32_t window);
// Destroys an object the host created or received (a dialog with its window).
int kelfObjectRelease(std::uint32_t id);

// ---- working the input dialog from a script (a command-line host) ----
// Shows or hides a module window (placing it is the host's business).
int kelfWindowShow(std::uint32_t window, int show);
// Selects a tab as the user would; 1 done, 0 unknown dialog or tab.
int kelfDlgSelectTab(std::uint32_t dialog, int tab);
// The selected tab; -1 for an unknown dialog.
int kelfDlgCurrentTab(std::uint32_t dialog);
// The folder a position not yet saved will be saved in: its neighbours there are the positions the
// value take-over offers. 1 done, 0 unknown dialog or no folder.
int kelfDlgSetProjectFolder(std::uint32_t dialog, const char* folder);
// Types a text into the control of the id in the shown page (or the dialog);
// 0 when there is none.
int kelfDlgSetText(std::uint32_t dialog, int controlId, const char* text);
// Clicks the button of the id in the shown page (or the dialog); 0 when none.
int kelfDlgClick(std::uint32_t dialog, int controlId);
// Works cell (row, col) of the grid of the id in the shown page as a user would: a
// list cell chooses the entry that reads `text`, a check cell is set ("0" off, any
// other text on), a button cell is clicked, any other cell gets `text` typed and
// Enter. 0 when there is no such grid, cell or entry, or the cell takes no input.
int kelfDlgSetCell(std::uint32_t dialog, int controlId, int row, int col, const char* text);
int kelfDlgPendingChecks(std::uint32_t dialog);
int kelfDlgCellMenu(std::uint32_t dialog, int controlId, int row, int col, const char* item);
// Chooses an entry of the list box or combo box of the id in the shown page (or
// the dialog) as a user would: by its text, the start of its text or its index
// from 0 (host/auswahl_eingabe.h). 0 when there is no such control or entry.
int kelfDlgSelect(std::uint32_t dialog, int controlId, const char* text);
// Selects the item of the tree control of the id by its path of texts joined
// by "" from the top level down. 0 when there is no such tree or item.
int kelfDlgSelectTree(std::uint32_t dialog, int controlId, const char* path);
// The answer to the next message box: "yes", "no", "ok", "cancel", "retry",
// "abort" or "ignore"; 0 for another text. Boxes are then answered from this
// queue (the box's default when it is empty) and written to standard error.
int kelfMessageAnswer(const char* answer);

// How many boxes with only an OK button, hints aside, nobody answered since the last call (a refusal
// such as "1O ist keine Zahl. Bitte ändern", a warning, an error); the first one's text in `text`, cut to
// `size` bytes with its terminating zero. The count is cleared by the call.
int kelfMessageUnanswered(char* text, int size);
}
