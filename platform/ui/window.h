#pragma once
// The window of the headless widget model.
//
// A Window is a retained object: id, parent, text, rectangle in pixels (in the
// parent's client coordinates; for a top-level window in screen coordinates),
// style bits, visible and enabled state, an optional font of its own. It
// exists as a "window" between CreateWindow and DestroyWindow (IsWindow); the
// C++ object may live longer, as a control member of a dialog does.
//
// Ownership: a parent never owns its children through this class; a Dialog owns
// the controls it made from its template, other controls are members of their
// dialog. Destroying a window destroys the windows of its children.
//
// Input is injected by tests (or a later adapter) through the public Send*
// functions, which call the virtual On* handlers only for a window that exists,
// is visible and enabled. The default handlers turn input into events: the
// window's own handlers (id kSelf) and its parent's handlers (id = control id).
//
// Painting is recorded (PaintDC); Paint() runs the erase and paint handlers and
// keeps the records of the last paint.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/event.h"
#include "platform/ui/font.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/ui_types.h"

namespace ui {

class Window {
public:
    using Handler = std::function<void(Event&)>;

    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Run-time class name (the module tests classes by name).
    virtual const char* GetRuntimeClassName() const { return "CWnd"; }

    // Creates the window. With a parent it becomes a child (WS_CHILD) unless the
    // style has WS_POPUP, which makes the parent its owner.
    // Returns false when the window already exists.
    bool CreateWindow(Window* parent, int id, const std::string& text, const Rect& rect, unsigned style,
                      unsigned exStyle = 0);
    // Destroys the window and those of its children; the object stays.
    virtual bool DestroyWindow();
    bool IsWindow() const { return created_; }
    // This object takes over the existing window `old` (its id, text,
    // rectangle, style, font and place among its siblings); `old` is left
    // without a window. Then PreSubclassWindow runs.
    bool SubclassWindow(Window& old);

    int GetDlgCtrlID() const { return id_; }
    void SetDlgCtrlID(int id) { id_ = id; }
    Window* GetParent() const { return parent_; }
    // Re-parents the window (keeps its rectangle in the new parent's coordinates).
    void SetParent(Window* parent);
    const std::vector<Window*>& Children() const { return children_; }
    Window* GetTopLevelParent();
    // The direct child with the id; null if none (pages of a dialog reuse ids).
    Window* GetDlgItem(int id) const;

    virtual void SetWindowText(const std::string& text);
    virtual std::string GetWindowText() const { return text_; }

    // Rectangles: MoveWindow takes parent client coordinates.
    void MoveWindow(const Rect& r, bool repaint = true);
    Rect GetRect() const { return rect_; }
    Rect GetWindowRect() const;  // screen coordinates
    Rect GetClientRect() const;  // origin 0, 0
    Point ClientToScreen(Point p) const;
    Point ScreenToClient(Point p) const;
    // Insets of the non-client area (frame and caption) inside the window rectangle.
    void SetNonClientInsets(const Rect& insets) { ncInsets_ = insets; }

    unsigned GetStyle() const { return style_; }
    unsigned GetExStyle() const { return exStyle_; }
    void ModifyStyle(unsigned remove, unsigned add);
    void ModifyStyleEx(unsigned remove, unsigned add) { exStyle_ = (exStyle_ & ~remove) | add; }

    void ShowWindow(bool show);
    bool IsWindowVisible() const;  // own flag and every ancestor's
    // Returns true when the window was disabled before (as the system call does).
    bool EnableWindow(bool enable);
    bool IsWindowEnabled() const { return (style_ & WS_DISABLED) == 0; }

    void SetFont(FontPtr font, bool redraw = true);
    // The window's own font; null when it has none.
    FontPtr GetFont() const { return font_; }
    // The font it draws with: its own, else the parent's, else the default.
    FontPtr GetEffectiveFont() const;

    // Focus.
    Window* SetFocus();
    static Window* GetFocus();
    bool HasFocus() const { return GetFocus() == this; }

    // Repaint requests are counted; Paint() draws.
    void Invalidate(bool erase = true);
    int InvalidateCount() const { return invalidateCount_; }
    void SetRedraw(bool redraw) { redraw_ = redraw; }
    bool IsRedrawOn() const { return redraw_; }
    const std::vector<DrawRecord>& Paint();
    const std::vector<DrawRecord>& LastPaint() const { return lastPaint_; }

    // Timers through the TimerService.
    void SetTimer(int timerId, int elapseMs);
    void KillTimer(int timerId);

    // Handlers for (id, type); id kSelf for the window's own events.
    void On(int id, EventType type, Handler handler) { handlers_[{id, type}] = std::move(handler); }
    bool HasHandler(int id, EventType type) const { return handlers_.count({id, type}) != 0; }

    // The next (or previous) child with WS_TABSTOP that is visible and enabled,
    // after `from` in creation order, wrapping; null when there is none.
    Window* GetNextDlgTabItem(Window* from, bool previous = false) const;

    // Injected input.
    void SendLButtonDown(Point p, unsigned flags = MK_LBUTTON);
    void SendLButtonUp(Point p, unsigned flags = 0);
    void SendLButtonDblClk(Point p, unsigned flags = MK_LBUTTON);
    void SendRButtonDown(Point p, unsigned flags = MK_RBUTTON);
    void SendRButtonUp(Point p, unsigned flags = 0);
    void SendMouseMove(Point p, unsigned flags = 0);
    void SendMouseLeave();
    void SendKeyDown(int key, Modifiers mods = {});
    void SendChar(int ch);
    void SendHelp();
    // How many help requests (SendHelp) a window's own handler took, counted over the process: a request
    // that went up the whole chain unanswered leaves it unchanged.
    static long HelpAnswers();
    void SendContextMenu(Point screen);
    void SendTimer(int timerId);
    // Button down and up at the same point.
    void Click(Point p);

    // A notification from a child; dispatches the parent's handlers.
    virtual bool OnNotify(Event& e);
    // A child asks for its colours before it paints: the parent may set the text
    // colour, background colour and transparent mode of `dc` and returns true
    // when it did.
    virtual bool OnCtlColor(PaintDC& /*dc*/, Window* /*child*/) { return false; }
    // The cursor shown while the mouse is over the window.
    virtual CursorShape GetCursorShape() const { return CursorShape::Arrow; }

protected:
    // Event handlers; the defaults report to the own and the parent's handlers.
    virtual void OnCreate() {}
    virtual void PreSubclassWindow() {}
    virtual void OnDestroy() {}
    virtual void OnLButtonDown(unsigned flags, Point p);
    virtual void OnLButtonUp(unsigned flags, Point p);
    virtual void OnLButtonDblClk(unsigned flags, Point p);
    virtual void OnRButtonDown(unsigned flags, Point p);
    virtual void OnRButtonUp(unsigned flags, Point p);
    virtual void OnMouseMove(unsigned flags, Point p);
    virtual void OnMouseLeave() {}
    virtual void OnKeyDown(int key, Modifiers mods);
    virtual void OnChar(int ch);
    virtual void OnSetFocus(Window* old);
    virtual void OnKillFocus(Window* newFocus);
    virtual void OnSize(int cx, int cy);
    virtual void OnTimer(int timerId);
    virtual void OnHelp();
    virtual void OnContextMenu(Point screen);
    virtual void OnEnable(bool /*enable*/) {}
    virtual void OnShowWindow(bool /*show*/) {}
    // Painting: OnEraseBkgnd returns true when it erased; otherwise the default
    // erase fills the client area with the window colour.
    virtual bool OnEraseBkgnd(PaintDC& /*dc*/) { return false; }
    virtual void OnPaint(PaintDC& /*dc*/) {}
    virtual Colour BackgroundColour() const { return GetSysColor(COLOR_BTNFACE); }
    // A notification the control sends to its parent passes here first; return
    // true to keep it from the parent.
    virtual bool Reflect(Event& /*e*/) { return false; }

    // Dispatches the own handlers (id kSelf).
    bool FireSelf(Event& e);
    bool FireSelf(Event&& e) { return FireSelf(e); }
    // Reports an event of this control to its parent (after Reflect); a
    // handler's result is left in `e`.
    bool NotifyParent(Event& e);
    bool NotifyParent(Event&& e) { return NotifyParent(e); }
    bool Dispatch(Event& e);
    bool AcceptsInput() const { return created_ && IsWindowVisible() && IsWindowEnabled(); }

private:
    void Unlink();
    // Fires an input event at the own handlers, then reports it to the parent
    // when this is a child window.
    void FireSelfAndParent(Event& e);

    bool created_ = false;
    int id_ = 0;
    Window* parent_ = nullptr;
    std::vector<Window*> children_;
    std::string text_;
    Rect rect_;
    Rect ncInsets_;
    unsigned style_ = 0;
    unsigned exStyle_ = 0;
    FontPtr font_;
    bool redraw_ = true;
    int invalidateCount_ = 0;
    std::vector<DrawRecord> lastPaint_;
    std::map<std::pair<int, EventType>, Handler> handlers_;
};

// True when `w` is a live object whose window exists.
bool IsWindow(const Window* w);

// The owner a modeless or modal dialog uses for `parent`: its top-level
// ancestor, or the application's main window when the parent is null.
Window* GetSafeOwner(Window* parent);
void SetMainWindow(Window* w);
Window* GetMainWindow();

}  // namespace ui
