#pragma once
// Working the preview's graphic input from a script (a command-line host), by
// the preview's id from "CreatePreviewDlg". Coordinates are those of the 2D
// drawing, in m. Each call returns 1 when done, 0 for an unknown preview or a
// command it does not offer. No C++ exception crosses these functions.

#include <cstdint>

extern "C" {

// A tool-bar command of the 2D page (44001 ... 44033).
int kelfPreviewCommand(std::uint32_t preview, int command);
// A click into the 2D graph at (x, y): a coordinate for a running input, then a pick.
int kelfPreviewClick(std::uint32_t preview, double x, double y);
// A double click into the 2D graph at (x, y): the click, then the edit of what it picked.
int kelfPreviewDoubleClick(std::uint32_t preview, double x, double y);
// A key pressed on the 2D graph: 13 Enter, 27 Escape, 127 Delete, or another key's code.
int kelfPreviewKey(std::uint32_t preview, int key);
// A context-menu command of the 2D graph (10: CAD export).
int kelfPreviewMenu(std::uint32_t preview, int command);
// Selects a tab of the preview: 0 2D, 1 3D, 2 output preview.
int kelfPreviewTab(std::uint32_t preview, int tab);
// The tab the preview shows, or -1 (no such preview, or one without tabs).
int kelfPreviewCurrentTab(std::uint32_t preview);
}
