/*
 * Gives grid cells their default look, drawing and start of editing. Font and colours are resolved
 * in steps: the cell's own value, then that of the grid's default cell for its fixed or scrolling
 * area, then a general fallback. The area follows from the stored row and column, so these must be
 * set before anything is resolved.
 */
#include "platform/gridkit/grid_cell.h"

#include "platform/gridkit/grid_ctrl.h"
#include "platform/ui/text_metric.h"

ui::FontPtr CGridCellBase::GetFont() const {
    if (font_) return font_;
    if (grid_) {
        // Coordinates start at -1, which would otherwise count as fixed. Reading def->font_
        // directly avoids a recursive lookup.
        if (CGridCellBase* def = grid_->GetDefaultCell(row_ >= 0 && row_ < grid_->GetFixedRowCount(),
                                                       col_ >= 0 && col_ < grid_->GetFixedColumnCount());
            def && def != this && def->font_)
            return def->font_;
        return grid_->GetEffectiveFont();
    }
    return ui::DefaultGuiFont();
}

// Text and state go through the virtual setters so that derived classes can react. Grid,
// coordinates and editing flag stay those of the receiving cell.
void CGridCellBase::CopyAttributesFrom(const CGridCellBase& o) {
    SetText(o.GetText());
    image_ = o.image_;
    data_ = o.data_;
    SetState(o.state_);
    format_ = o.format_;
    fg_ = o.fg_;
    bk_ = o.bk_;
    font_ = o.font_;
    margin_ = o.margin_;
}

ui::Colour CGridCellBase::EffectiveBackClr() const {
    if (bk_ != ui::kDefaultColour) return bk_;
    bool fixed = grid_ && (row_ < grid_->GetFixedRowCount() || col_ < grid_->GetFixedColumnCount());
    if (grid_) {
        CGridCellBase* def =
            grid_->GetDefaultCell(row_ < grid_->GetFixedRowCount(), col_ < grid_->GetFixedColumnCount());
        if (def && def != this && def->bk_ != ui::kDefaultColour) return def->bk_;
    }
    // Without a grid, fixed is false and the window colour applies.
    return ui::GetSysColor(fixed ? ui::COLOR_BTNFACE : ui::COLOR_WINDOW);
}

ui::Colour CGridCellBase::EffectiveTextClr() const {
    if (fg_ != ui::kDefaultColour) return fg_;
    if (grid_) {
        CGridCellBase* def =
            grid_->GetDefaultCell(row_ < grid_->GetFixedRowCount(), col_ < grid_->GetFixedColumnCount());
        if (def && def != this && def->fg_ != ui::kDefaultColour) return def->fg_;
    }
    return ui::GetSysColor(ui::COLOR_WINDOWTEXT);
}

bool CGridCellBase::Draw(ui::PaintDC& dc, int row, int col, ui::Rect rect, bool erase) {
    // Must come first, because the colours and font below depend on the position.
    SetCoords(row, col);
    if (erase) dc.FillSolidRect(rect, EffectiveBackClr());
    dc.SetPenColor(ui::RGB(192, 192, 192));
    // Draws only the right and bottom edges, inside the rectangle: for 100 by 20 at the origin, x
    // = 99 and y = 19.
    dc.MoveTo({rect.right - 1, rect.top});
    dc.LineTo({rect.right - 1, rect.bottom - 1});
    dc.LineTo({rect.left, rect.bottom - 1});
    ui::Rect text = rect;
    GetTextRect(text);
    dc.SelectFont(GetFont());
    dc.SetTextColor(EffectiveTextClr());
    dc.SetTransparent(true);
    if (!GetText().empty()) dc.DrawText(GetText(), text, format_);
    return true;
}

bool CGridCellBase::GetTextRect(ui::Rect& rect) {
    rect.left += margin_;
    rect.right -= margin_;
    return true;
}

ui::Size CGridCellBase::GetCellExtent(ui::PaintDC& /*dc*/) {
    ui::Size s = ui::TextExtent(*GetFont(), GetText());
    // With margin 3, a text of 40 by 12 needs 46 by 18.
    return {s.cx + 2 * margin_, s.cy + 2 * margin_};
}

bool CGridCellBase::Edit(int row, int col, ui::Rect rect, ui::Point, int key) {
    // The flag is set only once the grid has opened the editor.
    if (!grid_ || !grid_->OpenTextEditor(row, col, rect, key)) return false;
    editing_ = true;
    return true;
}

// Clears the flag only; it does not close the editor.
void CGridCellBase::EndEdit() {
    editing_ = false;
}

bool CGridCellCombo::Edit(int row, int col, ui::Rect rect, ui::Point, int key) {
    if (!GetGrid() || !GetGrid()->OpenListEditor(row, col, rect, options_, style_, key)) return false;
    SetEditing(true);
    return true;
}
