#pragma once
// A popup menu built from entries whose texts are backslash paths.
//
// Every path element but the last becomes a submenu ("Format\Fett" and
// "Format\Kursiv" give one submenu Format with two items). Items are known by
// their text within one level: adding a path that exists adds nothing, and
// the existing item keeps its id and flags. The tree owns its items.
//
// CCellMenuEntry is one entry of a typed grid's context menu, offered over a
// range of cells (bounds included); a text containing "Separator" makes a
// separator.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/popup_menu.h"

class CPopupMenuTree {
public:
    struct Item {
        std::string text;
        unsigned flags = 0;  // 0, or MF_SEPARATOR, plus MF_CHECKED
        int id = 0;
        std::vector<std::unique_ptr<Item>> children;
        Item* parent = nullptr;
    };
    using Level = std::vector<std::unique_ptr<Item>>;

    CPopupMenuTree() = default;
    CPopupMenuTree(const CPopupMenuTree&) = delete;
    CPopupMenuTree& operator=(const CPopupMenuTree&) = delete;

    void RemoveAll() { items_.clear(); }
    void AddItem(const std::string& path, int id, bool separator, bool checked);
    const Level& GetItems() const { return items_; }
    bool IsEmpty() const { return items_.empty(); }

    // The menu of a level, with its submenus.
    static ui::PopupMenu BuildMenu(const Level& level);
    ui::PopupMenu BuildMenu() const { return BuildMenu(items_); }
    // Shows the menu at the screen point; the chosen command id, 0 when dismissed.
    int TrackMenu(int x, int y, ui::Window* owner) const;

private:
    Level items_;
};

struct CCellMenuEntry {
    int firstRow = 0;
    int firstCol = 0;
    int lastRow = 0x40000000;
    int lastCol = 0x40000000;
    std::string text;
    int id = 0;
    int checked = 0;

    bool Contains(int row, int col) const {
        return firstRow <= row && row <= lastRow && firstCol <= col && col <= lastCol;
    }
};
