#pragma once
// The grid's in-place editors: a text editor and a list, each a real child
// window of the grid, so that focus moves to them while a cell is edited.
//
// Text editor keys: Up and Down always end the edit with that key; Left,
// Right, Page Up and Page Down end it only with Ctrl held or in exit-on-arrows
// mode (an editor opened by a key rather than a click); otherwise they, and
// every other key, edit. Characters Tab and Enter end the edit with that key;
// Escape puts back the text the cell had and ends with Escape.
//
// List: Escape puts the old text back and ends with Escape; Tab ends as if it
// were Enter; Enter ends with Enter. Closing the drop-down with an entry
// selected writes the entry into the cell at once and tells the grid.
//
// Ending means: the key is remembered, the focus goes to the grid, the editor
// loses the focus and reports to the grid (CGridCtrl::OnEndInPlaceEdit).
// A right button release over an editor goes to the grid at the same place.

#include <string>
#include <vector>

#include "platform/ui/controls.h"

class CGridCtrl;

class CInPlaceEdit : public ui::Edit {
public:
    CInPlaceEdit(CGridCtrl* grid, int row, int col, const std::string& original, bool exitOnArrows);
    const char* GetRuntimeClassName() const override { return "CInPlaceEdit"; }
    int GetRow() const { return row_; }
    int GetColumn() const { return col_; }
    bool IsExitOnArrows() const { return exitOnArrows_; }
    const std::string& GetOriginalText() const { return original_; }
    // Ends the edit with `key` (0: the edit just loses the focus).
    void EndEdit(int key);

protected:
    void OnKeyDown(int key, ui::Modifiers mods) override;
    void OnChar(int ch) override;
    void OnKillFocus(ui::Window* newFocus) override;
    void OnRButtonUp(unsigned flags, ui::Point p) override;

private:
    CGridCtrl* grid_;
    int row_;
    int col_;
    std::string original_;
    bool exitOnArrows_;
    int lastKey_ = 0;
    bool ended_ = false;
};

class CInPlaceList : public ui::ComboBox {
public:
    CInPlaceList(CGridCtrl* grid, int row, int col, const std::string& original);
    const char* GetRuntimeClassName() const override { return "CInPlaceList"; }
    int GetRow() const { return row_; }
    int GetColumn() const { return col_; }
    const std::string& GetOriginalText() const { return original_; }
    void EndEdit(int key);

protected:
    void OnChar(int ch) override;
    void OnKeyDown(int key, ui::Modifiers mods) override;
    void OnKillFocus(ui::Window* newFocus) override;
    void OnRButtonUp(unsigned flags, ui::Point p) override;
    bool Reflect(ui::Event& e) override;

private:
    CGridCtrl* grid_;
    int row_;
    int col_;
    std::string original_;
    int lastKey_ = 0;
    bool ended_ = false;
};
