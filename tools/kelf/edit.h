#pragma once
// "kelf edit FILE.qxx": opens the position in the module's main input dialog
// in a window on the desktop, through the host call protocol of the module's
// on-screen edition (libkelf_qt.so, $KELF_MODULE_QT); on OK the data is taken
// back and the file saved, on Cancel nothing is saved. A path where no file is
// starts a new, empty position under that name, written only on OK.
//
// Without a display (none of QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY set)
// it says so and fails; nothing else of kelf needs a display.

#include <ostream>
#include <string>

namespace kelf {

// Exit codes: 0 saved on OK or left unchanged on Cancel; 1 failed (no display, the position open elsewhere,
// no on-screen edition, a position that cannot be read or saved).
int Edit(const std::string& path, std::ostream& err);

// The position is open for editing elsewhere (`holder`: who holds its lock, "" when unknown): says so on
// standard error and, where there is a display, in a box on screen; nothing is opened or changed. Returns
// 1.
int EditBelegt(const std::string& path, const std::string& holder, std::ostream& err);

}  // namespace kelf
