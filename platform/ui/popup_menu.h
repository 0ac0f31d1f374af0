#pragma once
// Popup menus whose choice comes from a script.
//
// A PopupMenu is a value: items with text, command id and flags, and submenus.
// TrackPopupMenu records the menu it "shows" and takes the chosen command from
// the MenuService queue: a queued id, or a queued path of item texts
// ("Format\\Fett"); with nothing queued a screen (front_end.h) shows it and
// the user chooses, on the command line the menu is dismissed (result 0). A
// queued choice that names no enabled command of the menu also
// dismisses it. With `returnCommand` false the choice is sent to the owner as a
// Command event as well.

#include <deque>
#include <string>
#include <vector>

#include "platform/ui/ui_types.h"

namespace ui {

class Window;

constexpr unsigned MF_STRING = 0x0;
constexpr unsigned MF_GRAYED = 0x1;
constexpr unsigned MF_CHECKED = 0x8;
constexpr unsigned MF_POPUP = 0x10;
constexpr unsigned MF_SEPARATOR = 0x800;

struct PopupMenu {
    struct Item {
        std::string text;
        int id = 0;
        unsigned flags = 0;
        std::vector<Item> children;  // a submenu when flags has MF_POPUP
    };
    std::vector<Item> items;

    void AppendMenu(unsigned flags, int id, const std::string& text) {
        items.push_back({text, id, flags, {}});
    }
    void AppendPopup(const std::string& text, PopupMenu sub) {
        items.push_back({text, 0, MF_POPUP, std::move(sub.items)});
    }
    bool IsEmpty() const { return items.empty(); }
    // The command id of the item reached by a backslash path of texts; 0 if none.
    int FindCommand(const std::string& path) const;
    // True when `id` is an enabled command item somewhere in the menu.
    bool HasCommand(int id) const;
};

class MenuService {
public:
    static MenuService& instance();
    void QueueChoice(int id) { queue_.push_back({id, {}, false}); }
    void QueueChoice(const std::string& path) { queue_.push_back({0, path, true}); }
    std::size_t Pending() const { return queue_.size(); }
    // Menus shown so far, with the point they were shown at (screen coordinates).
    struct Shown {
        PopupMenu menu;
        Point point;
        int chosen = 0;
    };
    const std::vector<Shown>& History() const { return history_; }
    void Clear() {
        queue_.clear();
        history_.clear();
    }

    int Track(const PopupMenu& menu, Point screen);

private:
    struct Choice {
        int id;
        std::string path;
        bool byPath;
    };
    std::deque<Choice> queue_;
    std::vector<Shown> history_;
};

int TrackPopupMenu(const PopupMenu& menu, Point screen, Window* owner, bool returnCommand = true);

}  // namespace ui
