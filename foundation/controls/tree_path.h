#pragma once
// Addressing tree items by backslash paths of their texts ("A\B\C" is the item
// C under B under A). Every function does nothing (false, no item) for a null
// tree or a tree without a window.

#include <string>
#include <vector>

#include "platform/ui/tree_ctrl.h"

// The texts of the item and its ancestors joined with "\" from the top down.
bool GetTreeItemPath(std::string& path, ui::HTREEITEM item, const ui::TreeCtrl* tree);
// Looks the path up below `start` (the top level for 0); the first child that
// matches a component is taken.
bool FindTreeItemByPath(ui::HTREEITEM& item, ui::HTREEITEM start, const std::string& path,
                        const ui::TreeCtrl* tree, bool ignoreCase);
// The item of the path, inserting the missing levels after `insertAfter`.
bool InsertTreeItemByPath(ui::HTREEITEM& item, const std::string& path, ui::TreeCtrl* tree,
                          ui::HTREEITEM insertAfter = ui::TVI_LAST, bool ignoreCase = false);
// Selects the item of the path (scrolled into view), or the first visible item
// when the path is not found; then redraws the tree.
bool SelectTreeItemByPath(ui::HTREEITEM& item, const std::string& path, ui::TreeCtrl* tree, bool ignoreCase);
// Turns redrawing on and redraws at once.
void RedrawTree(ui::TreeCtrl* tree);
// Appends the items of the subtree below `item` to `items`. With `withItem`:
// the item itself (unless null), then each child's whole subtree depth-first;
// without it: the children first, then for each child the same recursively.
void CollectTreeItems(ui::HTREEITEM item, const ui::TreeCtrl* tree, std::vector<ui::HTREEITEM>& items,
                      bool withItem);
