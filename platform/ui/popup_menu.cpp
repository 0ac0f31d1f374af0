/*
 * Looks up commands in nested menus and settles which one a shown menu yields. TrackPopupMenu
 * hands a menu with items to MenuService::Track, which takes a queued choice or else asks the
 * front end, checks the id with HasCommand and logs the outcome. Zero means no choice throughout,
 * and the owner is notified only of a non-zero one.
 */
#include "platform/ui/popup_menu.h"

#include "platform/ui/event.h"
#include "platform/ui/front_end.h"
#include "platform/ui/window.h"

namespace ui {

namespace {

bool HasCommandIn(const std::vector<PopupMenu::Item>& items, int id) {
    for (const auto& it : items) {
        // A submenu entry counts through its children only; its own id is not compared.
        if (it.flags & MF_POPUP) {
            if (HasCommandIn(it.children, id)) return true;
        } else if (!(it.flags & (MF_SEPARATOR | MF_GRAYED)) && it.id == id) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Walks one level per path part: "Format\Fett" finds "Format", moves to its children, then returns
// the id of "Fett". The first item with a matching text wins, and a path that stops at a submenu
// gives 0. Grayed items are still found here; Track rejects them through HasCommand.
int PopupMenu::FindCommand(const std::string& path) const {
    const std::vector<Item>* level = &items;
    std::string rest = path;
    while (true) {
        std::size_t bs = rest.find('\\');
        std::string head = rest.substr(0, bs);
        const Item* found = nullptr;
        for (const Item& it : *level)
            if (it.text == head) {
                found = &it;
                break;
            }
        if (!found) return 0;
        if (bs == std::string::npos) return (found->flags & MF_POPUP) ? 0 : found->id;
        level = &found->children;
        rest = rest.substr(bs + 1);
    }
}

bool PopupMenu::HasCommand(int id) const {
    return HasCommandIn(items, id);
}

MenuService& MenuService::instance() {
    static MenuService s;
    return s;
}

int MenuService::Track(const PopupMenu& menu, Point screen) {
    int chosen = 0;
    if (!queue_.empty()) {
        Choice choice = queue_.front();
        // A choice that does not fit is used up too, and the front end is not asked in its place.
        queue_.pop_front();
        chosen = choice.byPath ? menu.FindCommand(choice.path) : choice.id;
        if (!menu.HasCommand(chosen)) chosen = 0;
    } else if (FrontEnd* front = GetFrontEnd()) {
        chosen = front->TrackPopupMenu(menu, screen);
        if (!menu.HasCommand(chosen)) chosen = 0;
    }
    // Dismissed menus are logged as well, with 0 as the choice.
    history_.push_back({menu, screen, chosen});
    return chosen;
}

int TrackPopupMenu(const PopupMenu& menu, Point screen, Window* owner, bool returnCommand) {
    if (menu.IsEmpty()) return 0;
    int chosen = MenuService::instance().Track(menu, screen);
    if (chosen != 0 && !returnCommand && IsWindow(owner)) {
        Event e;
        e.type = EventType::Command;
        e.id = kSelf;
        e.command = chosen;
        owner->OnNotify(e);
    }
    return chosen;
}

}  // namespace ui
