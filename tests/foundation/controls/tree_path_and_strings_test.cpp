/*
 * Tests the helpers that address tree items by backslash-separated paths, and the small string
 * functions beside them. The path functions return success as a bool and hand the item or path
 * back through their first parameter. Several tests give that parameter a stale value first, to
 * show that failure clears it. Insert, find and read-back work on the same tree, so an item made
 * by one call can be checked through another.
 */
#include <gtest/gtest.h>

#include "foundation/controls/string_utils.h"
#include "foundation/controls/tree_path.h"

namespace {

class TreePaths : public ::testing::Test {
protected:
    void SetUp() override { tree.CreateWindow(nullptr, 1, "", {0, 0, 200, 300}, ui::WS_VISIBLE); }
    std::vector<std::string> TextsOf(const std::vector<ui::HTREEITEM>& items) {
        std::vector<std::string> out;
        for (auto h : items) out.push_back(tree.GetItemText(h));
        return out;
    }
    ui::TreeCtrl tree;
};

TEST_F(TreePaths, InsertCreatesMissingLevelsOnceAndPathsReadBack) {
    ui::HTREEITEM c = 0, again = 0;
    ASSERT_TRUE(InsertTreeItemByPath(c, "A\\B\\C", &tree));
    EXPECT_EQ(tree.GetCount(), 3);
    // Inserting an existing path finds the item instead of duplicating it: same handle, still
    // three items.
    ASSERT_TRUE(InsertTreeItemByPath(again, "A\\B\\C", &tree));
    EXPECT_EQ(again, c);
    EXPECT_EQ(tree.GetCount(), 3);
    std::string path;
    ASSERT_TRUE(GetTreeItemPath(path, c, &tree));
    EXPECT_EQ(path, "A\\B\\C");
    ASSERT_TRUE(GetTreeItemPath(path, tree.GetRootItem(), &tree));
    EXPECT_EQ(path, "A");  // a top-level item has no backslash
    EXPECT_FALSE(GetTreeItemPath(path, 0, &tree));
    EXPECT_EQ(path, "");
    // Starts at 99 so that the reset to 0 by the failing call becomes visible.
    ui::HTREEITEM none = 99;
    EXPECT_FALSE(InsertTreeItemByPath(none, "", &tree));
    EXPECT_EQ(none, 0u);
}

TEST_F(TreePaths, FindComparesExactlyOrIgnoringCaseAndTakesTheFirstMatch) {
    ui::HTREEITEM b = 0, found = 0;
    InsertTreeItemByPath(b, "A\\B", &tree);
    ui::HTREEITEM secondA = tree.InsertItem("A");  // a second top-level A with a child X
    tree.InsertItem("X", secondA);
    EXPECT_FALSE(FindTreeItemByPath(found, 0, "A\\b", &tree, false));
    EXPECT_EQ(found, 0u);
    EXPECT_TRUE(FindTreeItemByPath(found, 0, "A\\b", &tree, true));
    EXPECT_EQ(found, b);
    // The search does not go back for another match: the first A has no X, and the second A, which
    // has one, is not tried.
    EXPECT_FALSE(FindTreeItemByPath(found, 0, "A\\X", &tree, false));  // only the first A is searched
    // With a start item the path begins at its children, so the item's own name "A" is left out.
    EXPECT_TRUE(FindTreeItemByPath(found, tree.GetRootItem(), "B", &tree, false));
}

TEST_F(TreePaths, SelectByPathOrFirstVisible) {
    ui::HTREEITEM c = 0, sel = 0;
    InsertTreeItemByPath(c, "Ausgabe\\Tabellen\\Knoten", &tree);
    // Switched off beforehand, so that the check below shows the selection call switching drawing
    // on again.
    tree.SetRedraw(false);
    EXPECT_TRUE(SelectTreeItemByPath(sel, "Ausgabe\\Tabellen\\Knoten", &tree, false));
    EXPECT_EQ(sel, c);
    EXPECT_EQ(tree.GetSelectedItem(), c);
    EXPECT_TRUE(tree.IsExpanded(tree.GetParentItem(c)));  // scrolled into view
    EXPECT_TRUE(tree.IsRedrawOn());
    // When the path is not found, the result is 0 although the tree falls back to selecting its
    // first item.
    EXPECT_FALSE(SelectTreeItemByPath(sel, "Ausgabe\\Bilder", &tree, false));
    EXPECT_EQ(sel, 0u);
    EXPECT_EQ(tree.GetSelectedItem(), tree.GetRootItem());
}

TEST_F(TreePaths, CollectOrders) {
    ui::HTREEITEM r = tree.InsertItem("R");
    ui::HTREEITEM a = tree.InsertItem("A", r);
    tree.InsertItem("A1", a);
    tree.InsertItem("A2", a);
    ui::HTREEITEM b = tree.InsertItem("B", r);
    tree.InsertItem("B1", b);
    std::vector<ui::HTREEITEM> with, without;
    CollectTreeItems(r, &tree, with, true);
    CollectTreeItems(r, &tree, without, false);
    // With true, the start item comes first and each branch is finished before the next. With
    // false, the start item is left out and both children of R precede their own children.
    EXPECT_EQ(TextsOf(with), (std::vector<std::string>{"R", "A", "A1", "A2", "B", "B1"}));
    EXPECT_EQ(TextsOf(without), (std::vector<std::string>{"A", "B", "A1", "A2", "B1"}));
}

// The control object exists but CreateWindow was never called; the helpers must refuse this just
// as they refuse a null tree.
TEST(TreePathsWithoutWindow, DoNothing) {
    ui::TreeCtrl noWindow;
    ui::HTREEITEM item = 5;
    std::string path = "x";
    EXPECT_FALSE(InsertTreeItemByPath(item, "A", &noWindow));
    EXPECT_FALSE(FindTreeItemByPath(item, 0, "A", nullptr, false));
    EXPECT_FALSE(GetTreeItemPath(path, 1, nullptr));
    EXPECT_EQ(noWindow.GetCount(), 0);
}

TEST(SplitString, Pieces) {
    struct Case {
        std::string text;
        std::vector<std::string> pieces;
    };
    // The cases fix the blank and empty rules: blanks after a separator are dropped, while blanks
    // before one and at the start of the text stay. An empty piece in the middle is kept, but
    // nothing is added for an empty or blank rest at the end.
    const Case cases[] = {
        {"a , b ,c", {"a ", "b ", "c"}},
        {" x", {" x"}},
        {"a,,b", {"a", "", "b"}},
        {"", {}},
        {"a,b,", {"a", "b"}},
        {"a,  ", {"a"}},
    };
    for (const Case& c : cases) {
        // Filled beforehand to show that SplitString replaces the old contents, even for an empty
        // text.
        std::vector<std::string> out{"stale"};
        SplitString(c.text, ',', out);
        EXPECT_EQ(out, c.pieces) << "text: '" << c.text << "'";
    }
}

TEST(IntToString, LikeTheStandardConversion) {
    EXPECT_EQ(IntToString(255, 16), "ff");
    EXPECT_EQ(IntToString(-42, 10), "-42");
    // Outside base 10 a negative number is shown as its unsigned 32-bit pattern, without a sign.
    EXPECT_EQ(IntToString(-1, 16), "ffffffff");
    EXPECT_EQ(IntToString(5, 2), "101");
    EXPECT_EQ(IntToString(0, 10), "0");
    // Base 1 cannot represent numbers and yields an empty string.
    EXPECT_EQ(IntToString(10, 1), "");
}

TEST(IsKindOfByName, ExactClassOnly) {
    ui::TreeCtrl tree;
    EXPECT_TRUE(IsKindOfByName(&tree, "CTreeCtrl"));
    EXPECT_FALSE(IsKindOfByName(&tree, "CWnd"));  // base classes do not count
    // The cast gives the null pointer a static type; the answer for null is false.
    EXPECT_FALSE(IsKindOfByName(static_cast<ui::TreeCtrl*>(nullptr), "CTreeCtrl"));
}

}  // namespace
