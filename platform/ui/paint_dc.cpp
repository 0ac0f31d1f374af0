/*
 * Turns drawing calls into an ordered list of records, where a later record lies over an earlier
 * one. Shape calls copy their arguments, while Rectangle, LineTo and DrawText also copy the pen,
 * cursor, text colours or font current at that moment, so changing a colour afterwards leaves
 * earlier records alone. DrawText is the one call that works out a layout, from the measuring
 * functions for the current font.
 */
#include "platform/ui/paint_dc.h"

#include "platform/ui/text_metric.h"

namespace ui {

// DrawText dereferences font_ without a test, so a font is set from the start; SelectFont puts in
// the same default when given null.
PaintDC::PaintDC() : font_(DefaultGuiFont()) {}

void PaintDC::FillSolidRect(const Rect& r, Colour c) {
    DrawRecord d;
    d.kind = DrawKind::FillRect;
    d.rect = r;
    d.colour = c;
    records_.push_back(std::move(d));
}

void PaintDC::GradientFillH(const Rect& r, Colour left, Colour right) {
    DrawRecord d;
    d.kind = DrawKind::Gradient;
    d.rect = r;
    d.colour = left;
    d.colour2 = right;
    records_.push_back(std::move(d));
}

void PaintDC::FrameRect(const Rect& r, Colour c) {
    DrawRecord d;
    d.kind = DrawKind::Frame;
    d.rect = r;
    d.colour = c;
    records_.push_back(std::move(d));
}

// Leaves two records, the fill first so that the outline lies on top of it.
void PaintDC::Rectangle(const Rect& r, Colour fill) {
    FillSolidRect(r, fill);
    FrameRect(r, pen_);
}

void PaintDC::LineTo(Point p) {
    DrawRecord d;
    d.kind = DrawKind::Line;
    d.from = cursor_;
    d.to = p;
    d.colour = pen_;
    records_.push_back(std::move(d));
    // Lets calls chain: MoveTo (0,0), LineTo (10,0), LineTo (10,5) records (0,0) to (10,0) and
    // then (10,0) to (10,5).
    cursor_ = p;
}

int PaintDC::DrawText(const std::string& text, Rect& r, unsigned format) {
    const Font& f = *font_;
    std::vector<std::string> lines;
    // DT_SINGLELINE wins over DT_WORDBREAK. With neither flag the huge width keeps lines from
    // being broken for lack of room.
    if (format & DT_SINGLELINE)
        lines.push_back(text);
    else if (format & DT_WORDBREAK)
        lines = WrapText(f, text, r.Width());
    else
        lines = WrapText(f, text, 1 << 30);
    int height = static_cast<int>(lines.size()) * LineHeight(f);
    // Several lines keep the caller's right edge, since that width decided the wrapping. The
    // return comes before any record is made.
    if (format & DT_CALCRECT) {
        r.bottom = r.top + height;
        if (lines.size() == 1) r.right = r.left + TextExtent(f, lines[0]).cx;
        return height;
    }
    int y = r.top;
    // Vertical placement applies to single-line text only. With top 10, bottom 40 and height 16,
    // centring gives y = 10 + (30 - 16) / 2 = 17 and DT_BOTTOM gives 24; with both flags the
    // bottom wins because it is tested last.
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER)) y = r.top + (r.Height() - height) / 2;
    if ((format & DT_SINGLELINE) && (format & DT_BOTTOM)) y = r.bottom - height;
    for (const std::string& line : lines) {
        int w = TextExtent(f, line).cx;
        int x = r.left;
        // Each line is placed by its own width: 40 wide in a rectangle from 0 to 100, it starts at
        // 30 centred or at 60 right-aligned. DT_RIGHT overrides DT_CENTER.
        if (format & DT_CENTER) x = r.left + (r.Width() - w) / 2;
        if (format & DT_RIGHT) x = r.right - w;
        DrawRecord d;
        d.kind = DrawKind::Text;
        d.rect = {x, y, x + w, y + LineHeight(f)};
        d.text = line;
        d.colour = textColour_;
        d.colour2 = bkColour_;
        d.flags = format;
        d.mode = transparent_ ? 1 : 0;
        d.font = font_;
        records_.push_back(std::move(d));
        y += LineHeight(f);
    }
    return height;
}

void PaintDC::DrawBitmap(const Rect& r, const BitmapPtr& bmp, int mode, BitmapPtr mask) {
    DrawRecord d;
    d.kind = DrawKind::Bitmap;
    d.rect = r;
    d.bitmap = bmp;
    d.mode = mode;
    d.mask = std::move(mask);
    records_.push_back(std::move(d));
}

void PaintDC::DrawEdge(const Rect& r, unsigned edge) {
    DrawRecord d;
    d.kind = DrawKind::Edge;
    d.rect = r;
    d.flags = edge;
    // Any value other than the two raised kinds is treated as sunken, which swaps highlight and
    // shadow.
    bool raised = edge == EdgeRaised || edge == EdgeRaisedThin;
    d.colour = GetSysColor(raised ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW);
    d.colour2 = GetSysColor(raised ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT);
    records_.push_back(std::move(d));
}

void PaintDC::DrawFrameControl(const Rect& r, unsigned type, int state) {
    DrawRecord d;
    d.kind = DrawKind::FrameControl;
    d.rect = r;
    d.flags = type;
    d.mode = state;
    records_.push_back(std::move(d));
}

void PaintDC::DrawFocusRect(const Rect& r) {
    DrawRecord d;
    d.kind = DrawKind::FocusRect;
    d.rect = r;
    records_.push_back(std::move(d));
}

// Returns copies, so the result outlives a later Clear or Take.
std::vector<DrawRecord> PaintDC::OfKind(DrawKind kind) const {
    std::vector<DrawRecord> out;
    for (const DrawRecord& d : records_)
        if (d.kind == kind) out.push_back(d);
    return out;
}

}  // namespace ui
