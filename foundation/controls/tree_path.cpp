#include "foundation/controls/tree_path.h"

#include <cctype>

namespace {

bool Usable(const ui::TreeCtrl* tree) {
    return tree && tree->IsWindow();
}

bool SameText(const std::string& a, const std::string& b, bool ignoreCase) {
    if (!ignoreCase) return a == b;
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

bool GetTreeItemPath(std::string& path, ui::HTREEITEM item, const ui::TreeCtrl* tree) {
    path.clear();
    if (!Usable(tree) || item == 0 || !tree->IsItem(item)) return false;
    path = tree->GetItemText(item);
    for (ui::HTREEITEM p = tree->GetParentItem(item); p; p = tree->GetParentItem(p))
        path = tree->GetItemText(p) + "\\" + path;
    return true;
}

bool FindTreeItemByPath(ui::HTREEITEM& item, ui::HTREEITEM start, const std::string& path,
                        const ui::TreeCtrl* tree, bool ignoreCase) {
    item = 0;
    if (!Usable(tree)) return false;
    std::size_t bs = path.find('\\');
    std::string head = path.substr(0, bs);
    for (ui::HTREEITEM c = tree->GetChildItem(start); c; c = tree->GetNextSiblingItem(c)) {
        if (!SameText(tree->GetItemText(c), head, ignoreCase)) continue;
        if (bs == std::string::npos) {
            item = c;
            return true;
        }
        return FindTreeItemByPath(item, c, path.substr(bs + 1), tree, ignoreCase);
    }
    return false;
}

bool InsertTreeItemByPath(ui::HTREEITEM& item, const std::string& path, ui::TreeCtrl* tree,
                          ui::HTREEITEM insertAfter, bool ignoreCase) {
    item = 0;
    if (!Usable(tree) || path.empty()) return false;
    if (FindTreeItemByPath(item, 0, path, tree, ignoreCase)) return true;
    std::size_t bs = path.rfind('\\');
    if (bs == std::string::npos) {
        item = tree->InsertItem(path, ui::TVI_ROOT, insertAfter);
        return item != 0;
    }
    ui::HTREEITEM parent = 0;
    if (!InsertTreeItemByPath(parent, path.substr(0, bs), tree, insertAfter, ignoreCase)) return false;
    item = tree->InsertItem(path.substr(bs + 1), parent, insertAfter);
    return item != 0;
}

bool SelectTreeItemByPath(ui::HTREEITEM& item, const std::string& path, ui::TreeCtrl* tree, bool ignoreCase) {
    item = 0;
    if (!Usable(tree)) return false;
    bool found = FindTreeItemByPath(item, 0, path, tree, ignoreCase);
    if (found) {
        tree->EnsureVisible(item);
        tree->SelectItem(item);
    } else {
        tree->SelectItem(tree->GetFirstVisibleItem());
    }
    RedrawTree(tree);
    return found;
}

void RedrawTree(ui::TreeCtrl* tree) {
    if (!Usable(tree)) return;
    tree->SetRedraw(true);
    tree->Invalidate(true);
}

void CollectTreeItems(ui::HTREEITEM item, const ui::TreeCtrl* tree, std::vector<ui::HTREEITEM>& items,
                      bool withItem) {
    if (!Usable(tree)) return;
    if (withItem) {
        if (item) items.push_back(item);
        for (ui::HTREEITEM c = tree->GetChildItem(item); c; c = tree->GetNextSiblingItem(c))
            CollectTreeItems(c, tree, items, true);
        return;
    }
    for (ui::HTREEITEM c = tree->GetChildItem(item); c; c = tree->GetNextSiblingItem(c)) items.push_back(c);
    for (ui::HTREEITEM c = tree->GetChildItem(item); c; c = tree->GetNextSiblingItem(c))
        CollectTreeItems(c, tree, items, false);
}
