#pragma once
// The editor's context menu (right mouse button in the page) and its
// insertion menu (toolbar button 40050) as data: the items with their command
// ids, submenus as backslash paths, check marks from the format state at the
// selection, and the variables the position offers as a pick list.

#include <map>
#include <string>
#include <vector>

#include "foundation/grid/popup_menu_tree.h"

namespace wemo {

// Command ids of the two menus; the insertion menu uses the ids of the
// context menu's "Einfügen " submenu.
enum MenuCommand : int {
    kMenuCopy = 100,
    kMenuPaste = 101,
    kMenuCut = 102,
    kMenuBuildingBlock = 103,
    kMenuDelete = 104,
    kMenuDeleteAll = 105,
    kMenuHide = 106,
    kMenuFormula = 107,
    kMenuSumRange = 108,
    kMenuStyle = 200,  // 200 "Standard", 201 to 209 "Überschrift 1" to "Überschrift 9"
    kMenuSize = 210,   // 210 to 222: the sizes of kMenuFontSizes
    kMenuAlign = 300,  // 300 left, 301 centred, 302 right, 303 justified
    kMenuBold = 304,
    kMenuItalic = 305,
    kMenuUnderline = 306,
    kMenuSuperscript = 307,
    kMenuSubscript = 308,
    kMenuChangeTable = 309,
    kMenuSymbols = 310,
    kMenuTable = 311,
    kMenuDatabase = 313,
    kMenuDocument = 330,  // 330 the project, 331 the user templates, 332 the libraries
    kMenuProtocol = 340,
    kMenuPageBreak = 341,
    kMenuSingleValue = 400,
    kMenuVariable = 410,  // 410 + i: variable i of the pick list
};

inline constexpr int kMenuFontSizes[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 36};

// The format at the selection as the toolbars show it (see SubDlg).
struct MenuState {
    bool formula = false;
    int styleIndex = 0;    // 0 "Standard", 1 to 9 the headings, -1 none
    std::string sizeText;  // the size combo's text
    int alignment = 0;     // 0 left, 1 centre, 2 right, 3 justified, -1 mixed
    bool bold = false, italic = false, underline = false, superscript = false, subscript = false;
};

// The context menu. `lines` and `names` are the position's variable pick list
// (display line i names variable names[i]); a value taken over from another
// position is listed in a submenu named after it. `variables` receives the
// command id of each listed variable with its name.
void BuildContextMenu(const MenuState& state, const std::vector<std::string>& lines,
                      const std::vector<std::string>& names, CPopupMenuTree& tree,
                      std::map<int, std::string>& variables);

// The insertion menu of the toolbar.
void BuildInsertMenu(CPopupMenuTree& tree);

}  // namespace wemo
