#pragma once
// Recorded painting.
//
// Nothing is rasterised: what a window would draw is appended to a list of draw
// records (kind, rectangle or points, colours, text, bitmap) that tests and a
// later window adapter inspect. Coordinates are those of the window being
// painted (client coordinates). The device context keeps the current pen colour,
// text colour, background mode and font like a real one, and applies them to
// the records it makes.

#include <string>
#include <vector>

#include "platform/ui/bitmap.h"
#include "platform/ui/font.h"
#include "platform/ui/ui_types.h"

namespace ui {

enum class DrawKind {
    FillRect,  // rect filled with colour
    Gradient,  // rect, horizontal gradient colour -> colour2
    Frame,     // one-pixel outline of rect in colour
    Line,      // from -> to in colour
    Text,      // text in rect, colour, format flags, font
    Bitmap,    // bitmap with its top-left at rect (stretched to rect), mode
    Edge,      // 3-D edge of rect, flags = EdgeRaised/EdgeSunken, colour = outer light, colour2 = outer dark
    FrameControl,  // a standard control face, flags = type, mode = state
    FocusRect,     // dotted focus rectangle
};

enum BitmapMode : int { BitmapCopy = 0, BitmapTransparent = 1, BitmapGrayed = 2 };
enum EdgeKind : unsigned { EdgeRaised = 1, EdgeSunken = 2, EdgeRaisedThin = 3, EdgeSunkenThin = 4 };
// DrawFrameControl types and states (subset).
constexpr unsigned DFC_BUTTON = 4;
constexpr int DFCS_BUTTONCHECK = 0x0000;
constexpr int DFCS_BUTTONRADIO = 0x0004;
constexpr int DFCS_BUTTONPUSH = 0x0010;
constexpr int DFCS_INACTIVE = 0x0100;
constexpr int DFCS_PUSHED = 0x0200;
constexpr int DFCS_CHECKED = 0x0400;

struct DrawRecord {
    DrawKind kind = DrawKind::FillRect;
    Rect rect;
    Point from;
    Point to;
    Colour colour = 0;
    Colour colour2 = 0;
    std::string text;
    unsigned flags = 0;
    int mode = 0;
    FontPtr font;
    BitmapPtr bitmap;
    BitmapPtr mask;  // of a transparent bitmap: 1 where the background shows through
};

class PaintDC {
public:
    PaintDC();

    // Current drawing state.
    void SetPenColor(Colour c) { pen_ = c; }
    Colour PenColor() const { return pen_; }
    void SetTextColor(Colour c) { textColour_ = c; }
    Colour TextColor() const { return textColour_; }
    void SetBkColor(Colour c) { bkColour_ = c; }
    Colour BkColor() const { return bkColour_; }
    void SetTransparent(bool t) { transparent_ = t; }
    bool IsTransparent() const { return transparent_; }
    void SelectFont(FontPtr f) { font_ = f ? std::move(f) : DefaultGuiFont(); }
    const FontPtr& CurrentFont() const { return font_; }

    void FillSolidRect(const Rect& r, Colour c);
    void GradientFillH(const Rect& r, Colour left, Colour right);
    void FrameRect(const Rect& r, Colour c);
    // Filled rectangle outlined with the current pen.
    void Rectangle(const Rect& r, Colour fill);
    void MoveTo(Point p) { cursor_ = p; }
    void LineTo(Point p);
    // Draws text in the rectangle and returns the height of the text drawn.
    // DT_CALCRECT only measures: `r` gets the bottom (and for a single line the
    // right) edge the text needs, nothing is recorded.
    int DrawText(const std::string& text, Rect& r, unsigned format);
    // `mask` (1 = background) says which pixels a transparent or grayed bitmap leaves out.
    void DrawBitmap(const Rect& r, const BitmapPtr& bmp, int mode = BitmapCopy, BitmapPtr mask = nullptr);
    void DrawEdge(const Rect& r, unsigned edge);
    void DrawFrameControl(const Rect& r, unsigned type, int state);
    void DrawFocusRect(const Rect& r);

    const std::vector<DrawRecord>& Records() const { return records_; }
    std::vector<DrawRecord> Take() { return std::move(records_); }
    void Clear() { records_.clear(); }
    // Records of one kind, in drawing order.
    std::vector<DrawRecord> OfKind(DrawKind kind) const;

private:
    Colour pen_ = 0;
    Colour textColour_ = 0;
    Colour bkColour_ = 0xFFFFFF;
    bool transparent_ = false;
    FontPtr font_;
    Point cursor_;
    std::vector<DrawRecord> records_;
};

}  // namespace ui
