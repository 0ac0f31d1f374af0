#pragma once
// The on-screen edition of the module library (libkelf_qt, built where Qt 6 is
// found): the same exports as libkelf and these, with which a host shows the
// input dialog in a window on the desktop. Everything else a host does (open
// the position, create the dialog and the preview, take the data back, save)
// goes through the ordinary host protocol. No C++ exception crosses these
// functions.

#include <cstdint>

extern "C" {

// Starts the on-screen adapter: the Qt application (unless the process has
// one) and the front end that shows modal dialogs and message boxes from now
// on. 1 started (or running already); 0 when no display is to be had, with the
// reason (UTF-8, cut to capacity - 1 bytes and terminated) in `reason`.
int kelfScreenStart(char* reason, int capacity);

// Places the input dialog and the preview side by side in the host window,
// shows it in a desktop window titled `title` with OK and Cancel, and returns
// the user's choice: 1 OK, 0 Cancel, -1 not started or an unknown id (preview
// 0: none).
int kelfScreenEdit(std::uint32_t hostWindow, std::uint32_t dialog, std::uint32_t preview, const char* title);

// Shows a warning box with `text` (UTF-8) under the caption and returns once the user closed it: 1 shown,
// 0 not started.
int kelfScreenMessage(const char* text, const char* caption);

// Ends the adapter; the Qt application it made stays until the process ends.
void kelfScreenEnd(void);
}
