#pragma once
// What the window adapter borrows from the program it shows: the platform
// layers below it know no chapters, no typed grid and no report converter, so
// the host lends these as functions. Each may be left empty; the adapter then
// shows the thing without it (a grid read-only, a rich edit as a note).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Window;
}
namespace vistra {
class Scene2D;
class Scene3D;
}  // namespace vistra
namespace richtext {
class RichDocument;
}

namespace ui_qt {

// A grid cell as the user sees it.
struct CellInfo {
    enum class Kind { Text, Check, List, Button, ReadOnly };
    Kind kind = Kind::ReadOnly;
    bool checked = false;  // Check
    // Check: shown with its state but not worked (a check the grid made read-only or disabled, or a grid
    // that takes no input): a result column reads as clearly as an input column.
    bool locked = false;
    bool radio = false;                // Check: one of a row's exclusive choices, drawn as a radio button
    std::vector<std::string> options;  // List: the entries
    // The cell lies in the row where a new record is typed: what it shows are offers for the new record.
    bool entry = false;
    // A colour the grid gave the cell's background to mark its value (0x00BBGGRR), e.g. a provided area
    // below the required one; -1 for none.
    std::int64_t background = -1;
};

struct HostServices {
    // The 2D scene the window shows as a graph; null when it shows none.
    std::function<vistra::Scene2D*(ui::Window& window)> scene;
    // Which of its scenes a graph window shows now: the 2D scene, the 3D scene (scene3d), or neither (a
    // page of its own lies over it). Empty: always the 2D scene.
    enum class Shown { Scene2D, Scene3D, Neither };
    std::function<Shown(ui::Window& window)> shown;
    std::function<vistra::Scene3D*(ui::Window& window)> scene3d;
    // The child window in whose place a graph window draws its scene now (the preview's drawing control
    // beside its legend, below its tool bar); null, or left empty: the whole window.
    std::function<ui::Window*(ui::Window& window)> drawingArea;
    // The cell (row, col) of the grid window.
    std::function<CellInfo(ui::Window& grid, int row, int col)> cell;
    // The user's input into the cell, worked through the grid's own input
    // handling: a text typed, a list entry chosen, a check set ("0" off), a
    // button clicked (empty text). False when the grid refused it.
    std::function<bool(ui::Window& grid, int row, int col, const std::string& text)> cellInput;
    // A rich-edit window whose text the user edits on screen: the document model it keeps, and what the
    // user does in it worked through the window's own editing. Left empty, or with a null document for a
    // window, the window only shows its RTF.
    struct RichEditing {
        std::function<const richtext::RichDocument*(ui::Window& window)> document;
        // The selection as anchor and caret, in the model's character positions (every paragraph end
        // counts one).
        std::function<void(ui::Window& window, long& anchor, long& caret)> selection;
        // The user put the caret or dragged a selection (by mouse or a cursor key).
        std::function<void(ui::Window& window, long anchor, long caret)> select;
        // The user pressed a key: its virtual key, the modifiers held (shift, ctrl, alt) and the character
        // it types (0: none), as the keyboard hands them to the window.
        std::function<void(ui::Window& window, int key, bool shift, bool ctrl, bool alt, char32_t character)>
            key;
        // The zoom the window shows its text at, in percent (100 when empty).
        std::function<int(ui::Window& window)> zoom;
        // A picture (PNG bytes, width × height pixels) dropped on the window, put in place of its
        // selection. Empty: the window takes no pictures.
        std::function<bool(ui::Window& window, const std::vector<std::uint8_t>& png, int width, int height)>
            picture;
    };
    RichEditing richEdit;
    // Tool buttons a window keeps as data rather than as child windows (the calculation-document editor's
    // toolbars): each with its command id, a short label, its tool tip, its rectangle in the window (layer
    // pixels) and its state; a button with a picture (a small drawing, on 16 × 16 units of its own
    // window) shows it in place of the label. Pressing one works the window's own toolbar. Empty: the
    // window has none.
    struct ToolButton {
        int id = 0;
        std::string label;
        std::shared_ptr<const vistra::Scene2D> picture;
        std::string tip;
        int left = 0, top = 0, right = 0, bottom = 0;
        bool check = false;
        bool checked = false;
        bool enabled = true;
    };
    std::function<std::vector<ToolButton>(ui::Window& window)> toolButtons;
    std::function<void(ui::Window& window, int id)> pressTool;
    // Converts the RTF file into a PDF; the PDF's path, or empty with the reason in `error`.
    std::function<std::string(const std::string& rtfFile, std::string& error)> pdf;
    // Lays the host window's children out for a host window of width × height (layer pixels); the
    // window's first child (the input dialog) is made `extraWidth` wider than it was designed (narrower
    // where it is negative: its pages then follow their anchors), for texts the screen's font needs more
    // room for or for a preview beside it. The host window may end larger than asked (its least size).
    std::function<void(ui::Window& host, int width, int height, int extraWidth)> arrange;
    // The width the host window's first child (the dialog) was designed for (layer pixels).
    std::function<int(ui::Window& host)> designedWidth;
};

}  // namespace ui_qt
