#pragma once
// The owner-drawn push button of the module's dialogs.
//
// It draws a bitmap with a transparent colour and an optional caption, looks
// flat until the mouse is over it (then a thin raised border), can act as a
// check box that stays pressed, can look like a hyperlink (blue underlined
// caption and hand cursor under the mouse, no border), can paint the parent's
// background behind itself and shows a tool tip. It is attached to a button of
// a dialog's template (SubclassDlgItem / DDX_Control); the template's button
// type decides check-box mode and default-button look.
//
// Colours index: 0 background-in, 1 text-in, 2 background-out, 3 text-out,
// 4 background-focus, 5 text-focus ("in" = hovering or pressed).

#include <memory>
#include <string>

#include "platform/ui/controls.h"

class CFlatButton : public ui::Button {
public:
    enum ColourIndex {
        BTNST_COLOR_BK_IN,
        BTNST_COLOR_FG_IN,
        BTNST_COLOR_BK_OUT,
        BTNST_COLOR_FG_OUT,
        BTNST_COLOR_BK_FOCUS,
        BTNST_COLOR_FG_FOCUS,
        BTNST_MAX_COLORS
    };
    // Results of the setters.
    static constexpr int BTNST_OK = 0;
    static constexpr int BTNST_INVALIDRESOURCE = 1;
    static constexpr int BTNST_FAILEDMASK = 2;
    static constexpr int BTNST_INVALIDINDEX = 3;
    static constexpr int BTNST_INVALIDPRESSEDSTYLE = 6;
    // Dialog codes of GetDlgCode.
    static constexpr unsigned DLGC_DEFPUSHBUTTON = 0x0010;
    static constexpr unsigned DLGC_UNDEFPUSHBUTTON = 0x0020;
    static constexpr unsigned DLGC_BUTTON = 0x2000;

    struct Image {
        ui::BitmapPtr bitmap;
        int width = 0;
        int height = 0;
        ui::BitmapPtr mask;
        ui::Colour transparent = 0;
    };

    CFlatButton();
    const char* GetRuntimeClassName() const override { return "CFlatButton"; }

    int SetBitmaps(int idIn, ui::Colour transparentIn, int idOut = 0, ui::Colour transparentOut = 0);
    int SetBitmapHandles(ui::BitmapPtr in, ui::Colour transparentIn, ui::BitmapPtr out = nullptr,
                         ui::Colour transparentOut = 0);
    int SetFlat(bool flat, bool repaint = true);
    int SetDrawBorder(bool draw, bool repaint = true);
    int SetLinkStyle(bool link, bool repaint = true);
    int SetColor(int index, ui::Colour colour, bool repaint = true);
    int SetDefaultColors(bool repaint = true);
    int SetPressedStyle(int style, bool repaint = true);
    // Check-box mode only.
    int SetCheck(bool checked, bool repaint);
    // BM_SETCHECK: 1 and 2 set the check, anything else clears it.
    void SetCheck(int state) override;
    // BM_GETCHECK.
    int GetCheck() const override { return isChecked ? 1 : 0; }
    // BM_SETSTYLE: records the default-button look; the button stays owner-drawn.
    void SetButtonStyle(unsigned type, bool redraw = true) override;
    // Ignores a null text.
    int SetTooltipText(const char* text, bool activate = true);
    int SetTransparent(bool repaint = true);
    unsigned GetDlgCode() const;
    ui::CursorShape GetCursorShape() const override;
    // The system colours changed: custom colours are dropped.
    void OnSysColorChange();
    const ui::ToolTipCtrl* GetToolTip() const { return toolTip.get(); }

    // A monochrome mask that is 1 where the bitmap has the transparent colour;
    // those pixels of the bitmap become black. Null for a bitmap of another size.
    static ui::BitmapPtr CreateBitmapMask(const ui::BitmapPtr& bitmap, int width, int height,
                                          ui::Colour transparent);

    // Members (defaults after construction).
    bool isFlat = true;
    bool alwaysTrack = true;
    bool drawBorder = true;
    bool drawFlatFocus = false;
    bool isHovering = false;
    bool isPressed = false;
    bool isFocused = false;
    bool isDisabled = false;
    bool isDefault = false;
    bool isCheckBox = false;
    bool isChecked = false;
    unsigned buttonType = ui::BS_PUSHBUTTON;
    int pressedOffsetX = 1;
    int pressedOffsetY = 1;
    int marginX = 3;
    int marginY = 3;
    ui::Colour colours[BTNST_MAX_COLORS] = {};
    Image bitmapIn;
    Image bitmapOut;
    bool grayDisabled = true;
    bool isTransparent = false;
    ui::BitmapPtr background;  // the parent's background under the button, captured once
    bool isLinkStyle = false;
    ui::FontPtr normalFont;
    ui::FontPtr underlinedFont;
    std::unique_ptr<ui::ToolTipCtrl> toolTip;

protected:
    virtual void DrawBackground(ui::PaintDC& dc, const ui::Rect& rect);
    virtual void DrawBorder(ui::PaintDC& dc, const ui::Rect& rect);
    virtual void DrawBitmap(ui::PaintDC& dc, bool hasCaption, const ui::Rect& item, const ui::Rect& caption,
                            bool pressed, bool disabled);
    virtual void DrawCaption(ui::PaintDC& dc, const std::string& text, const ui::Rect& item,
                             const ui::Rect& caption, bool pressed, bool disabled);
    void DrawItem(ui::PaintDC& dc, const ui::DrawItemStruct& dis) override;

    void OnCreate() override;
    void PreSubclassWindow() override;
    bool Reflect(ui::Event& e) override;
    void OnMouseMove(unsigned flags, ui::Point p) override;
    void OnMouseLeave() override;
    void OnKillFocus(ui::Window* newFocus) override;
    void OnEnable(bool enable) override;
    void OnLButtonDown(unsigned flags, ui::Point p) override;
    void OnLButtonUp(unsigned flags, ui::Point p) override;
    // A double click counts as a single press.
    void OnLButtonDblClk(unsigned flags, ui::Point p) override;

private:
    void Attach();
    void EndHover();
    void FreeBitmaps();
    void RelayToTip();
    // Where the image goes and where the caption starts.
    void PlaceImage(bool hasCaption, const ui::Rect& item, ui::Rect& image, ui::Rect& caption) const;
};
