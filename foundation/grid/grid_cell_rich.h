#pragma once
// A read-only rich-text cell of the typed grid.
//
// The cell's text is a small markup (RTF control words plus shorthands such
// as "\super ", "\sub0", "\symbol ", "\cfred") that ConvertMarkup turns into
// RTF. Each drawing puts a read-only rich-edit child over the cell and streams
// the RTF into it; the typed grid destroys these children before it draws the
// whole grid. The cell is marked as being edited once drawn, so no in-place
// editor or title tip opens on it. The cell keeps its markup as its text: the
// RTF is made anew from it at every drawing.
//
// RTF of the body: font 0 is the grid's font, 1 Arial, 2 Symbol, 3 Times New
// Roman; colour 1 the cell's text colour, 2 its background, 3 black, 4 white,
// 5 red, 6 green, 7 blue; the text starts at 8 points (\fs16), super- and
// subscript at 10 points.

#include <memory>
#include <string>

#include "platform/gridkit/grid_cell.h"
#include "platform/ui/controls.h"

// The rich-edit child: passes left clicks and double clicks on to the grid.
class CVomoRichEditChild : public ui::RichEditCtrl {
public:
    const char* GetRuntimeClassName() const override { return "CVomoRichEditChild"; }

protected:
    void OnLButtonDown(unsigned flags, ui::Point p) override;
    void OnLButtonDblClk(unsigned flags, ui::Point p) override;
};

class CVomoGridCellRich : public CGridCell {
public:
    CVomoGridCellRich();
    ~CVomoGridCellRich() override;
    const char* GetRuntimeClassName() const override { return "CVomoGridCellRich"; }

    static std::string ConvertMarkup(const std::string& text);
    // The whole RTF document for the markup `text` with the cell's colours,
    // alignment and the grid's font.
    std::string BuildRtf(const std::string& text) const;
    // Streams the RTF of `text` into the child.
    void SetRichText(const std::string& text);

    bool Draw(ui::PaintDC& dc, int row, int col, ui::Rect rect, bool erase = true) override;
    void DestroyChild();
    bool HasChild() const { return childExists_; }
    CVomoRichEditChild* GetChild() const { return childExists_ ? child_.get() : nullptr; }

private:
    std::unique_ptr<CVomoRichEditChild> child_;
    bool childExists_ = false;
};
