#include "foundation/grid/popup_menu_tree.h"

void CPopupMenuTree::AddItem(const std::string& path, int id, bool separator, bool checked) {
    if (path.empty()) return;
    Level* level = &items_;
    Item* parent = nullptr;
    std::string rest = path;
    while (true) {
        std::size_t bs = rest.find('\\');
        std::string element = rest.substr(0, bs);
        rest = bs == std::string::npos ? std::string() : rest.substr(bs + 1);
        Item* found = nullptr;
        for (const auto& item : *level)
            if (item->text == element) {
                found = item.get();
                break;
            }
        if (!found) {
            auto item = std::make_unique<Item>();
            item->text = element;
            item->parent = parent;
            if (rest.empty()) {
                item->id = id;
                item->flags = (separator ? ui::MF_SEPARATOR : 0u) | (checked ? ui::MF_CHECKED : 0u);
            }
            found = item.get();
            level->push_back(std::move(item));
        }
        if (rest.empty()) return;
        parent = found;
        level = &found->children;
    }
}

ui::PopupMenu CPopupMenuTree::BuildMenu(const Level& level) {
    ui::PopupMenu menu;
    for (const auto& item : level) {
        if (!item->children.empty())
            menu.AppendPopup(item->text, BuildMenu(item->children));
        else
            menu.AppendMenu(item->flags, item->id, item->text);
    }
    return menu;
}

int CPopupMenuTree::TrackMenu(int x, int y, ui::Window* owner) const {
    return ui::TrackPopupMenu(BuildMenu(), {x, y}, owner, true);
}
