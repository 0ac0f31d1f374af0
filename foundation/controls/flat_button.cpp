/*
 * Draws a push button or check box itself, raised or flat, with optional pictures, link look and
 * tooltip. Attaching saves the native button type in members and then switches the control to
 * owner drawing. Mouse, focus and enable handlers maintain the hover state and request a repaint
 * when it changes. DrawItem refreshes the pressed, focused and disabled flags first, because the
 * drawing helpers it calls afterwards depend on them.
 */
#include "foundation/controls/flat_button.h"

#include "platform/ui/bitmap.h"

namespace {
constexpr ui::Colour kBlack = 0;
constexpr ui::Colour kLinkBlue = ui::RGB(0, 0, 255);
}  // namespace

CFlatButton::CFlatButton() {
    SetDefaultColors(false);
}

void CFlatButton::OnCreate() {
    Attach();
}
void CFlatButton::PreSubclassWindow() {
    Attach();
}

void CFlatButton::Attach() {
    // The style has to be read before the last statement replaces its type bits with owner
    // drawing; afterwards the original type is known only from the members.
    unsigned style = GetStyle();
    buttonType = style & ui::BS_TYPEMASK;
    // A bit test on the style: type values 2 and 3 count as a check box, 0 and 1 do not.
    isCheckBox = (style & 0x2) != 0;
    // A default push button is stored as an ordinary one plus a flag, so the default role can move
    // later without touching buttonType.
    if (buttonType == ui::BS_DEFPUSHBUTTON) {
        isDefault = true;
        buttonType = ui::BS_PUSHBUTTON;
    }
    ModifyStyle(ui::BS_TYPEMASK, ui::BS_OWNERDRAW);
}

// Overwrites the six entries below, including values set through SetColor or SetLinkStyle. Since
// the hover, normal and focus pairs start out equal, the states differ in colour only after one of
// them is changed.
int CFlatButton::SetDefaultColors(bool repaint) {
    colours[BTNST_COLOR_BK_IN] = ui::GetSysColor(ui::COLOR_BTNFACE);
    colours[BTNST_COLOR_FG_IN] = ui::GetSysColor(ui::COLOR_BTNTEXT);
    colours[BTNST_COLOR_BK_OUT] = ui::GetSysColor(ui::COLOR_BTNFACE);
    colours[BTNST_COLOR_FG_OUT] = ui::GetSysColor(ui::COLOR_BTNTEXT);
    colours[BTNST_COLOR_BK_FOCUS] = ui::GetSysColor(ui::COLOR_BTNFACE);
    colours[BTNST_COLOR_FG_FOCUS] = ui::GetSysColor(ui::COLOR_BTNTEXT);
    if (repaint) Invalidate();
    return BTNST_OK;
}

void CFlatButton::FreeBitmaps() {
    bitmapIn = Image{};
    bitmapOut = Image{};
}

// Builds a mask with 1 at each transparent pixel and 0 elsewhere. The given bitmap is altered in
// place: its transparent pixels turn black. A row of transparent, red becomes mask 1, 0 and
// picture black, red. Returns null if the bitmap is missing, invalid or not of the stated size.
ui::BitmapPtr CFlatButton::CreateBitmapMask(const ui::BitmapPtr& bitmap, int width, int height,
                                            ui::Colour transparent) {
    if (!bitmap || !bitmap->IsValid() || bitmap->width != width || bitmap->height != height) return nullptr;
    auto mask = std::make_shared<ui::Bitmap>(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (bitmap->At(x, y) == transparent) {
                mask->Set(x, y, 1);
                bitmap->Set(x, y, kBlack);
            }
    return mask;
}

// Replaces both pictures. A null `in` removes them and `out` is then ignored, with an OK result.
// Any failure leaves the button with no picture at all.
int CFlatButton::SetBitmapHandles(ui::BitmapPtr in, ui::Colour transparentIn, ui::BitmapPtr out,
                                  ui::Colour transparentOut) {
    FreeBitmaps();
    if (in) {
        if (!in->IsValid()) return BTNST_INVALIDRESOURCE;
        Image img{in, in->width, in->height, nullptr, transparentIn};
        img.mask = CreateBitmapMask(in, in->width, in->height, transparentIn);
        if (!img.mask) {
            FreeBitmaps();
            return BTNST_FAILEDMASK;
        }
        // Stored before `out` is examined, which is why the failure paths below must free the
        // pictures again.
        bitmapIn = img;
        if (out) {
            if (!out->IsValid()) {
                FreeBitmaps();
                return BTNST_INVALIDRESOURCE;
            }
            Image o{out, out->width, out->height, nullptr, transparentOut};
            o.mask = CreateBitmapMask(out, out->width, out->height, transparentOut);
            if (!o.mask) {
                FreeBitmaps();
                return BTNST_FAILEDMASK;
            }
            bitmapOut = o;
        }
    }
    Invalidate();
    return BTNST_OK;
}

int CFlatButton::SetBitmaps(int idIn, ui::Colour transparentIn, int idOut, ui::Colour transparentOut) {
    ui::BitmapPtr in = ui::BitmapResources::instance().Load(idIn);
    if (!in) {
        FreeBitmaps();
        return BTNST_INVALIDRESOURCE;
    }
    ui::BitmapPtr out;
    // Id 0 means that there is no second picture; any other id must load, or the first picture is
    // dropped as well.
    if (idOut != 0) {
        out = ui::BitmapResources::instance().Load(idOut);
        if (!out) {
            FreeBitmaps();
            return BTNST_INVALIDRESOURCE;
        }
    }
    return SetBitmapHandles(in, transparentIn, out, transparentOut);
}

int CFlatButton::SetFlat(bool flat, bool repaint) {
    isFlat = flat;
    if (repaint) Invalidate();
    return BTNST_OK;
}

int CFlatButton::SetDrawBorder(bool draw, bool repaint) {
    drawBorder = draw;
    if (repaint) Invalidate();
    return BTNST_OK;
}

int CFlatButton::SetLinkStyle(bool link, bool repaint) {
    isLinkStyle = link;
    if (link) {
        // Both fonts are copies of the same base and differ only in the underline, so the hover
        // change in DrawCaption keeps the typeface and size. A button without its own font uses
        // the default one.
        ui::FontPtr base = GetFont() ? GetFont() : ui::DefaultGuiFont();
        normalFont = std::make_shared<const ui::Font>(*base);
        ui::Font u = *base;
        u.underline = true;
        underlinedFont = std::make_shared<const ui::Font>(u);
        // Only the hover and pressed text turns blue; the resting text keeps its own entry.
        colours[BTNST_COLOR_FG_IN] = kLinkBlue;
        drawBorder = false;
    }
    if (repaint) Invalidate();
    return BTNST_OK;
}

int CFlatButton::SetColor(int index, ui::Colour colour, bool repaint) {
    if (index < 0 || index >= BTNST_MAX_COLORS) return BTNST_INVALIDINDEX;
    colours[index] = colour;
    if (repaint) Invalidate();
    return BTNST_OK;
}

// Style 0 shifts the pressed content by one pixel right and down, style 1 by two pixels down. An
// unknown style returns before anything is changed.
int CFlatButton::SetPressedStyle(int style, bool repaint) {
    switch (style) {
        case 0:
            pressedOffsetX = 1, pressedOffsetY = 1;
            break;
        case 1:
            pressedOffsetX = 0, pressedOffsetY = 2;
            break;
        default:
            return BTNST_INVALIDPRESSEDSTYLE;
    }
    if (repaint) Invalidate();
    return BTNST_OK;
}

int CFlatButton::SetCheck(bool checked, bool repaint) {
    // On a plain push button the call has no effect but still reports OK.
    if (isCheckBox) {
        isChecked = checked;
        if (repaint) Invalidate();
    }
    return BTNST_OK;
}

void CFlatButton::SetCheck(int state) {
    // States 1 and 2 both count as checked; unlike the other overload, this one does not look at
    // isCheckBox.
    isChecked = state == 1 || state == 2;
    Invalidate();
}

void CFlatButton::SetButtonStyle(unsigned type, bool redraw) {
    unsigned t = type & ui::BS_TYPEMASK;
    if (t == ui::BS_PUSHBUTTON || t == ui::BS_DEFPUSHBUTTON) isDefault = t == ui::BS_DEFPUSHBUTTON;
    // The base class gets owner drawing whatever type was asked for, so a change of the default
    // button cannot end the custom drawing. The requested type only updates isDefault, and only
    // for the two push button types.
    ui::Button::SetButtonStyle(ui::BS_OWNERDRAW, redraw);
}

int CFlatButton::SetTooltipText(const char* text, bool activate) {
    if (!text) return BTNST_OK;
    // The tip window is created on the first non-null text and reused afterwards. It stays
    // inactive until the text is in place, and `activate` then decides.
    if (!toolTip) {
        toolTip = std::make_unique<ui::ToolTipCtrl>();
        toolTip->Create(this);
        toolTip->SetMaxTipWidth(400);
        toolTip->SetDelayTime(ui::ToolTipCtrl::Initial, 50);
        toolTip->SetDelayTime(ui::ToolTipCtrl::AutoPop, 3000);
        toolTip->SetDelayTime(ui::ToolTipCtrl::Reshow, 3000);
        toolTip->Activate(false);
    }
    // The tool is registered once under id 1; later calls only replace its text through the same
    // id.
    if (toolTip->GetToolCount() == 0) toolTip->AddTool(this, text, GetClientRect(), 1);
    toolTip->UpdateTipText(text, this, 1);
    toolTip->Activate(activate);
    return BTNST_OK;
}

int CFlatButton::SetTransparent(bool repaint) {
    isTransparent = true;
    // Dropping the stored background makes the next paint build a new one.
    background.reset();
    if (repaint) Invalidate();
    return BTNST_OK;
}

unsigned CFlatButton::GetDlgCode() const {
    return DLGC_BUTTON | (isDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

ui::CursorShape CFlatButton::GetCursorShape() const {
    // The desktop's own hand cursor; no cursor is taken from another program.
    return (isHovering && isLinkStyle) ? ui::CursorShape::Hand : ui::CursorShape::Arrow;
}

void CFlatButton::OnSysColorChange() {
    // The stored background contains the system face colour, so it must be rebuilt along with the
    // colours.
    background.reset();
    SetDefaultColors(true);
}

void CFlatButton::RelayToTip() {
    if (toolTip) toolTip->RelayEvent();
}

bool CFlatButton::Reflect(ui::Event& e) {
    if (e.type != ui::EventType::Click) return false;
    // Focus and check state are updated before the parent gets the click, so its handler already
    // reads the new isChecked.
    SetFocus();
    if (isCheckBox) {
        isChecked = !isChecked;
        Invalidate();
    }
    return false;  // the parent still receives the click
}

void CFlatButton::OnLButtonDown(unsigned flags, ui::Point p) {
    RelayToTip();
    ui::Button::OnLButtonDown(flags, p);
}

void CFlatButton::OnLButtonUp(unsigned flags, ui::Point p) {
    RelayToTip();
    ui::Button::OnLButtonUp(flags, p);
}

// The second press of a double click is treated as an ordinary press, so fast clicking loses none.
void CFlatButton::OnLButtonDblClk(unsigned flags, ui::Point p) {
    OnLButtonDown(flags, p);
}

void CFlatButton::OnMouseMove(unsigned flags, ui::Point p) {
    RelayToTip();
    ui::Button::OnMouseMove(flags, p);
    // Hovering is tracked for flat buttons only; raised ones look the same with the mouse over
    // them.
    if (!isFlat) return;
    // A drag that enters with the left button held does not light up the button. If the mouse
    // leaves during a press, hovering resumes only on a move after the release.
    if ((flags & ui::MK_LBUTTON) && !isHovering) return;
    bool over = GetClientRect().PtInRect(p);
    // Without a desktop there is always an active window, so alwaysTrack adds nothing here.
    if (over) {
        if (!isHovering) {
            isHovering = true;
            Invalidate();
        }
    } else {
        EndHover();
    }
}

// Common end of hovering for mouse leave, focus loss and disabling; it repaints only if the state
// really changes.
void CFlatButton::EndHover() {
    if (!isHovering) return;
    isHovering = false;
    Invalidate();
}

void CFlatButton::OnMouseLeave() {
    EndHover();
}

void CFlatButton::OnKillFocus(ui::Window* newFocus) {
    ui::Button::OnKillFocus(newFocus);
    EndHover();
}

void CFlatButton::OnEnable(bool enable) {
    if (!enable) {
        if (ui::Window* parent = GetParent()) {
            // Focus moves on so that it does not rest on a disabled control. If the search finds
            // nothing or comes back to this button, the parent takes it.
            ui::Window* next = parent->GetNextDlgTabItem(this);
            if (next && next != this)
                next->SetFocus();
            else
                parent->SetFocus();
        }
        EndHover();
    }
}

void CFlatButton::PlaceImage(bool hasCaption, const ui::Rect& item, ui::Rect& image,
                             ui::Rect& caption) const {
    // The first picture sets the layout even while the second is shown, so the caption does not
    // jump when they swap.
    const Image& img = bitmapIn;
    // Beside a caption the picture counts as one and a half widths, which gives the gap to the
    // text. For a 16-pixel picture in an item starting at 0 with marginX = 5, the picture starts
    // at 5 and the caption at 5 + 24 + 5 = 34.
    int counted = hasCaption ? static_cast<int>(img.width * 1.5) : img.width;
    int x = hasCaption ? item.left + marginX : item.left + (item.Width() - img.width) / 2;
    int y = item.top + (item.Height() - img.height) / 2;
    image = {x, y, x + img.width, y + img.height};
    caption = item;
    if (hasCaption) caption.left = x + counted + marginX;
}

void CFlatButton::DrawBackground(ui::PaintDC& dc, const ui::Rect& rect) {
    // Hovering or being pressed outranks focus, and focus outranks the resting colour.
    ui::Colour c = (isHovering || isPressed) ? colours[BTNST_COLOR_BK_IN]
                   : isFocused               ? colours[BTNST_COLOR_BK_FOCUS]
                                             : colours[BTNST_COLOR_BK_OUT];
    dc.FillSolidRect(rect, c);
}

void CFlatButton::DrawBorder(ui::PaintDC& dc, const ui::Rect& rect) {
    dc.DrawEdge(rect, isPressed ? ui::EdgeSunkenThin : ui::EdgeRaisedThin);
}

void CFlatButton::DrawBitmap(ui::PaintDC& dc, bool hasCaption, const ui::Rect& item, const ui::Rect&,
                             bool pressed, bool disabled) {
    // The second picture is the resting one: a push button shows it until hovered or pressed, a
    // check box until checked, whatever the mouse does.
    bool useOut = bitmapOut.bitmap && !pressed && (isCheckBox || !isHovering);
    const Image& img = useOut ? bitmapOut : bitmapIn;
    ui::Rect image, caption;
    PlaceImage(hasCaption, item, image, caption);
    // The position comes from the first picture's layout, the size from the picture actually
    // drawn.
    image = {image.left, image.top, image.left + img.width, image.top + img.height};
    // A checked box counts as pressed for drawing but must not look shifted while it stays
    // checked.
    if (pressed && !isCheckBox) image = image.Offset(pressedOffsetX, pressedOffsetY);
    dc.DrawBitmap(image, img.bitmap, (disabled && grayDisabled) ? ui::BitmapGrayed : ui::BitmapTransparent,
                  img.mask);
}

void CFlatButton::DrawCaption(ui::PaintDC& dc, const std::string& text, const ui::Rect&,
                              const ui::Rect& caption, bool pressed, bool disabled) {
    ui::Rect r = caption;
    if (pressed && !isCheckBox) r = r.Offset(pressedOffsetX, pressedOffsetY);
    if (isLinkStyle && normalFont) dc.SelectFont(isHovering ? underlinedFont : normalFont);
    // Measured on a copy, because the calculation may change the rectangle. The wrapped height is
    // needed to centre the text: 14 pixels in a height of 24 start 5 below the top.
    ui::Rect measure = r;
    int textHeight = dc.DrawText(text, measure, ui::DT_WORDBREAK | ui::DT_CALCRECT);
    int top = r.top + (r.Height() - textHeight) / 2;
    r = {r.left, top, r.right, top + textHeight};
    dc.SetTransparent(true);
    if (disabled) {
        // The light copy goes first, one pixel right and down, so the darker text on top of it
        // looks engraved.
        ui::Rect shifted = r.Offset(1, 1);
        dc.SetTextColor(ui::GetSysColor(ui::COLOR_BTNHIGHLIGHT));
        dc.DrawText(text, shifted, ui::DT_LEFT | ui::DT_WORDBREAK);
        dc.SetTextColor(ui::GetSysColor(ui::COLOR_BTNSHADOW));
        dc.DrawText(text, r, ui::DT_LEFT | ui::DT_WORDBREAK);
        return;
    }
    bool in = isHovering || pressed;
    dc.SetTextColor(in ? colours[BTNST_COLOR_FG_IN] : colours[BTNST_COLOR_FG_OUT]);
    dc.SetBkColor(in ? colours[BTNST_COLOR_BK_IN] : colours[BTNST_COLOR_BK_OUT]);
    dc.DrawText(text, r, ui::DT_LEFT | ui::DT_WORDBREAK);
}

void CFlatButton::DrawItem(ui::PaintDC& dc, const ui::DrawItemStruct& dis) {
    // A checked box is drawn as pressed even when no mouse button is down.
    isPressed = (dis.state & ui::ODS_SELECTED) || (isCheckBox && isChecked);
    isFocused = (dis.state & ui::ODS_FOCUS) != 0;
    isDisabled = (dis.state & ui::ODS_DISABLED) != 0;
    ui::Rect item = dis.rect;

    if (!isFlat && (isFocused || isDefault)) {
        dc.FrameRect(item, kBlack);
        // Everything drawn later, except the focus rectangle, stays inside the black frame.
        item = item.Deflate(1);
    }
    if (isTransparent) {
        if (!background) {
            // The parent's client area under the button, captured at the first paint.
            background =
                std::make_shared<ui::Bitmap>(item.Width(), item.Height(), ui::GetSysColor(ui::COLOR_BTNFACE));
        }
        dc.DrawBitmap(item, background, ui::BitmapCopy);
    } else {
        DrawBackground(dc, item);
    }
    // A flat button at rest has no edge; its border appears on hovering or pressing, and only if
    // drawBorder is set.
    if (!isPressed) {
        if (!isFlat)
            dc.DrawEdge(item, ui::EdgeRaised);
        else if (isHovering && drawBorder)
            DrawBorder(dc, item);
    } else {
        if (!isFlat)
            dc.FrameRect(item, ui::GetSysColor(ui::COLOR_BTNSHADOW));
        else if (drawBorder)
            DrawBorder(dc, item);
    }
    std::string text = GetWindowText();
    bool hasCaption = !text.empty();
    // Without a picture the caption gets the whole item.
    ui::Rect image, caption = item;
    if (bitmapIn.bitmap) {
        PlaceImage(hasCaption, item, image, caption);
        DrawBitmap(dc, hasCaption, item, caption, isPressed, isDisabled);
    }
    if (hasCaption) DrawCaption(dc, text, item, caption, isPressed, isDisabled);
    // Measured from the full rectangle, not the reduced item, so the focus mark sits in the same
    // place with or without the frame: 0 to 80 gives 3 to 77.
    if (isFocused && (!isFlat || drawFlatFocus)) dc.DrawFocusRect(dis.rect.Deflate(3));
}
