#pragma once
// The layer's popup menus (platform/ui/popup_menu.h) as Qt menus: items with
// their texts, check marks, greyed items, separators and submenus. The menu
// opens where the user asked for it: at the point a widget handed over for the
// next menu (a right click, the context-menu key), otherwise at the mouse.

#include <QPoint>

namespace ui {
struct PopupMenu;
}

namespace ui_qt {

// Shows the menu and returns the command id chosen, 0 when it was dismissed.
int ShowPopupMenu(const ui::PopupMenu& menu);
// Where the next menu opens (global coordinates); taken by that menu.
void NextMenuAt(QPoint global);

}  // namespace ui_qt
