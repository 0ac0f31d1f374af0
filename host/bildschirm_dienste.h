#pragma once
// What the module lends the on-screen adapter (ui_qt::HostServices): the
// preview's 2D scene for the preview window, the cells of typed grids and their
// input through the grid's own handling, and the report converter for RTF.
// And where a host puts the module's windows in its own window.

#include "platform/ui_qt/host_services.h"

namespace ui {
class Window;
}

ui_qt::HostServices BildschirmDienste();

// The input dialog at the top left of the host window, the preview (when
// there is one) right of it; the host window as large as both.
void LegeHostFensterAus(ui::Window& host, ui::Window& dialog, ui::Window* vorschau);
// The same for a host window of about breite × hoehe: the dialog as wide as designed plus `mehr` (less
// where it is negative, but never below half its design), the
// preview the rest of the width (at least a third of the dialog's), both the full height (at least
// kMindestHoehe; a chapter taller than that scrolls).
void OrdneHostFensterAn(ui::Window& host, int breite, int hoehe, int mehr);
inline constexpr int kMindestHoehe = 240;
// The width the input dialog among the host window's children was designed for.
int EntworfeneDialogBreite(ui::Window& host);
