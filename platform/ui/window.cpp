/*
 * Keeps windows in a tree of raw parent and child pointers, beside a registry of live objects and
 * the process-wide focus and main window. CreateWindow or SubclassWindow registers an object;
 * DestroyWindow ends its window, but only the destructor takes it off the registry. Input enters
 * through a Send* gate, reaches the virtual On* handler and becomes an Event. FireSelf offers that
 * to the window's own handlers, and NotifyParent then passes it to the parent's OnNotify, both
 * ending in Dispatch's lookup by id and type.
 */
#include "platform/ui/window.h"

#include <algorithm>
#include <set>

#include "platform/ui/timer_service.h"

namespace ui {

namespace {

std::set<const Window*>& LiveWindows() {
    static std::set<const Window*> live;
    return live;
}

Window* g_focus = nullptr;
Window* g_mainWindow = nullptr;

}  // namespace

bool IsWindow(const Window* w) {
    // The address is looked up before it is dereferenced, so the order of the tests matters: a
    // pointer to a deleted object must not reach w->IsWindow().
    return w && LiveWindows().count(w) && w->IsWindow();
}

Window* GetSafeOwner(Window* parent) {
    if (!parent) return IsWindow(g_mainWindow) ? g_mainWindow : nullptr;
    return parent->GetTopLevelParent();
}
void SetMainWindow(Window* w) {
    g_mainWindow = w;
}
Window* GetMainWindow() {
    return g_mainWindow;
}

Window::~Window() {
    if (created_) {
        // Destroy children's windows and drop timers; no virtual calls here.
        TimerService::instance().KillAll(this);
        created_ = false;
    }
    if (g_focus == this) g_focus = nullptr;
    if (g_mainWindow == this) g_mainWindow = nullptr;
    // Children point back here without owning anything, so their links are cleared before this
    // object's memory goes.
    for (Window* c : children_) c->parent_ = nullptr;
    children_.clear();
    Unlink();
    LiveWindows().erase(this);
}

void Window::Unlink() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    }
}

bool Window::CreateWindow(Window* parent, int id, const std::string& text, const Rect& rect, unsigned style,
                          unsigned exStyle) {
    if (created_) return false;
    id_ = id;
    text_ = text;
    rect_ = rect;
    // With a parent, WS_VISIBLE (0x10000000) becomes 0x50000000; a style with WS_POPUP gets no
    // WS_CHILD, and the parent is then merely its owner.
    style_ = style | ((parent && !(style & WS_POPUP)) ? WS_CHILD : 0u);
    exStyle_ = exStyle;
    SetParent(parent);
    created_ = true;
    // Registered before OnCreate, so that the hook already sees IsWindow(this) as true.
    LiveWindows().insert(this);
    OnCreate();
    return true;
}

bool Window::SubclassWindow(Window& old) {
    if (created_ || !old.created_ || &old == this) return false;
    id_ = old.id_;
    text_ = old.text_;
    rect_ = old.rect_;
    ncInsets_ = old.ncInsets_;
    style_ = old.style_;
    exStyle_ = old.exStyle_;
    font_ = old.font_;
    Unlink();
    parent_ = old.parent_;
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find(sib.begin(), sib.end(), &old);
        // Inserting in front of `old` before unlinking it keeps the tab position: [a, old, b]
        // becomes [a, this, old, b], then [a, this, b].
        sib.insert(it, this);
    }
    old.Unlink();
    old.created_ = false;
    // Focus changes hands silently here; no kill-focus or set-focus handler runs.
    if (g_focus == &old) g_focus = this;
    created_ = true;
    LiveWindows().insert(this);
    PreSubclassWindow();
    return true;
}

// The window goes to the end of the new parent's list, and so last in tab order, even when the
// parent stays the same. Style bits are left alone.
void Window::SetParent(Window* parent) {
    Unlink();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
}

bool Window::DestroyWindow() {
    if (!created_) return false;
    // Runs while the parent link and the children are still in place, so an override can still
    // reach them.
    OnDestroy();
    // A copy is needed because each child's DestroyWindow unlinks it from children_ during the
    // loop.
    std::vector<Window*> kids = children_;
    for (Window* c : kids) c->DestroyWindow();
    TimerService::instance().KillAll(this);
    if (g_focus == this) g_focus = nullptr;
    created_ = false;
    Unlink();
    return true;
}

// Stops at the first window without WS_CHILD, so a popup returns itself and not its owner.
Window* Window::GetTopLevelParent() {
    Window* w = this;
    while (w->parent_ && (w->style_ & WS_CHILD)) w = w->parent_;
    return w;
}

Window* Window::GetDlgItem(int id) const {
    for (Window* c : children_)
        if (c->id_ == id) return c;
    return nullptr;
}

void Window::SetWindowText(const std::string& text) {
    if (text_ == text) return;
    text_ = text;
    Invalidate();
}

void Window::MoveWindow(const Rect& r, bool repaint) {
    // Compared before rect_ is overwritten. A move from {0, 0, 100, 20} to {10, 0, 110, 20} keeps
    // width 100 and height 20, so OnSize does not run.
    bool resized = r.Width() != rect_.Width() || r.Height() != rect_.Height();
    rect_ = r;
    if (repaint) Invalidate();
    if (resized && created_) {
        Rect c = GetClientRect();
        OnSize(c.Width(), c.Height());
    }
}

Rect Window::GetWindowRect() const {
    Point o{rect_.left, rect_.top};
    // Recurses with ClientToScreen up to the first non-child window, whose rectangle is already in
    // screen coordinates. A child at x = 10 in a top-level window at x = 100 with a left inset of
    // 4 lands at 114.
    if (parent_ && (style_ & WS_CHILD)) o = parent_->ClientToScreen(o);
    return {o.x, o.y, o.x + rect_.Width(), o.y + rect_.Height()};
}

Rect Window::GetClientRect() const {
    // Clamped at zero: a width of 20 with insets of 15 on both sides gives 0, not -10.
    return {0, 0, std::max(0, rect_.Width() - ncInsets_.left - ncInsets_.right),
            std::max(0, rect_.Height() - ncInsets_.top - ncInsets_.bottom)};
}

Point Window::ClientToScreen(Point p) const {
    Rect w = GetWindowRect();
    return {p.x + w.left + ncInsets_.left, p.y + w.top + ncInsets_.top};
}

Point Window::ScreenToClient(Point p) const {
    Rect w = GetWindowRect();
    return {p.x - w.left - ncInsets_.left, p.y - w.top - ncInsets_.top};
}

void Window::ModifyStyle(unsigned remove, unsigned add) {
    // Removal comes first, so a bit named in both masks ends up set.
    style_ = (style_ & ~remove) | add;
}

void Window::ShowWindow(bool show) {
    bool was = (style_ & WS_VISIBLE) != 0;
    if (was == show) return;
    ModifyStyle(show ? 0 : WS_VISIBLE, show ? WS_VISIBLE : 0);
    if (!show && g_focus && (g_focus == this)) g_focus = nullptr;
    OnShowWindow(show);
}

bool Window::IsWindowVisible() const {
    // The walk ends after the first non-child window, so a popup stays visible when its owner is
    // hidden.
    for (const Window* w = this; w; w = (w->style_ & WS_CHILD) ? w->parent_ : nullptr)
        if (!(w->style_ & WS_VISIBLE)) return false;
    return true;
}

bool Window::EnableWindow(bool enable) {
    bool wasDisabled = !IsWindowEnabled();
    // Already in the requested state: returns without OnEnable or a repaint request. Enabling an
    // enabled window compares false with false and returns false.
    if (wasDisabled == !enable) return wasDisabled;
    ModifyStyle(enable ? WS_DISABLED : 0, enable ? 0 : WS_DISABLED);
    OnEnable(enable);
    if (!enable && g_focus == this) g_focus = nullptr;
    Invalidate();
    return wasDisabled;
}

void Window::SetFont(FontPtr font, bool redraw) {
    font_ = std::move(font);
    if (redraw) Invalidate();
}

FontPtr Window::GetEffectiveFont() const {
    // Follows parent_ whatever the style, so a popup also inherits its owner's font.
    for (const Window* w = this; w; w = w->parent_)
        if (w->font_) return w->font_;
    return DefaultGuiFont();
}

Window* Window::SetFocus() {
    Window* old = g_focus;
    if (old == this) return old;
    // Set before the old window is told, so its kill-focus handler sees the new focus and may move
    // it elsewhere; OnSetFocus runs only if the focus is still here afterwards.
    g_focus = this;
    if (old && ui::IsWindow(old)) old->OnKillFocus(this);
    if (g_focus == this) OnSetFocus(old);
    return old;
}

Window* Window::GetFocus() {
    return g_focus;
}

void Window::Invalidate(bool) {
    if (redraw_) ++invalidateCount_;
}

const std::vector<DrawRecord>& Window::Paint() {
    PaintDC dc;
    dc.SelectFont(GetEffectiveFont());
    if (!OnEraseBkgnd(dc)) dc.FillSolidRect(GetClientRect(), BackgroundColour());
    OnPaint(dc);
    // Replaces the previous records, so the reference returned by an earlier Paint shows the new
    // ones.
    lastPaint_ = dc.Take();
    return lastPaint_;
}

void Window::SetTimer(int timerId, int elapseMs) {
    TimerService::instance().SetTimer(this, timerId, elapseMs);
}
void Window::KillTimer(int timerId) {
    TimerService::instance().KillTimer(this, timerId);
}

Window* Window::GetNextDlgTabItem(Window* from, bool previous) const {
    std::vector<Window*> stops;
    for (Window* c : children_)
        if (c->created_ && (c->style_ & WS_TABSTOP) && c->IsWindowVisible() && c->IsWindowEnabled())
            stops.push_back(c);
    if (stops.empty()) return nullptr;
    auto it = std::find(children_.begin(), children_.end(), from);
    // A `from` that is null or no direct child starts at the first stop, or at the last when going
    // backwards.
    if (it == children_.end()) return previous ? stops.back() : stops.front();
    std::size_t n = children_.size();
    std::size_t i = static_cast<std::size_t>(it - children_.begin());
    for (std::size_t k = 1; k <= n; ++k) {
        // Adding n before subtracting keeps the unsigned index from wrapping: with n = 4, i = 0, k
        // = 1 the previous child is 3. At k = n the search returns to `from` itself, which is the
        // answer when it is the only stop.
        Window* c = children_[previous ? (i + n - k) % n : (i + k) % n];
        if (std::find(stops.begin(), stops.end(), c) != stops.end()) return c;
    }
    return nullptr;
}

// True means that a handler was registered and ran, whatever it decided; its result, if any, is in
// `e`.
bool Window::Dispatch(Event& e) {
    auto it = handlers_.find({e.id, e.type});
    if (it == handlers_.end()) return false;
    Handler h = it->second;  // a handler may replace itself
    h(e);
    return true;
}

bool Window::FireSelf(Event& e) {
    e.id = kSelf;
    // A source set by the caller is kept; NotifyParent, by contrast, always overwrites it.
    if (!e.source) e.source = this;
    return Dispatch(e);
}

bool Window::NotifyParent(Event& e) {
    // Replaces the kSelf id left by FireSelf with the control id, under which the parent's
    // handlers are registered.
    e.id = id_;
    e.source = this;
    if (Reflect(e)) return true;
    if (!parent_ || !ui::IsWindow(parent_)) return false;
    return parent_->OnNotify(e);
}

bool Window::OnNotify(Event& e) {
    return Dispatch(e);
}

namespace {
Event MouseEvent(EventType t, unsigned flags, Point p) {
    Event e;
    e.type = t;
    e.flags = flags;
    e.point = p;
    // The flags carry shift and ctrl only, so mods.alt stays false for mouse events.
    e.mods.shift = (flags & MK_SHIFT) != 0;
    e.mods.ctrl = (flags & MK_CONTROL) != 0;
    return e;
}
}  // namespace

void Window::FireSelfAndParent(Event& e) {
    // The result is ignored, so the parent hears of the event even when an own handler took it.
    // Both get the same Event, including changes the first made. If that handler destroyed the
    // window, parent_ is null and NotifyParent ends after Reflect.
    FireSelf(e);
    if (style_ & WS_CHILD) NotifyParent(e);
}

void Window::OnLButtonDown(unsigned flags, Point p) {
    Event e = MouseEvent(EventType::MouseDown, flags, p);
    FireSelfAndParent(e);
}
void Window::OnLButtonUp(unsigned flags, Point p) {
    Event e = MouseEvent(EventType::MouseUp, flags, p);
    FireSelfAndParent(e);
}
void Window::OnLButtonDblClk(unsigned flags, Point p) {
    Event e = MouseEvent(EventType::DoubleClick, flags, p);
    FireSelfAndParent(e);
}
void Window::OnRButtonDown(unsigned flags, Point p) {
    Event e = MouseEvent(EventType::RButtonDown, flags, p);
    FireSelfAndParent(e);
}
void Window::OnRButtonUp(unsigned flags, Point p) {
    Event e = MouseEvent(EventType::RButtonUp, flags, p);
    FireSelfAndParent(e);
}
void Window::OnMouseMove(unsigned flags, Point p) {
    Event e = MouseEvent(EventType::MouseMove, flags, p);
    FireSelfAndParent(e);
}
void Window::OnKeyDown(int key, Modifiers mods) {
    Event e;
    e.type = EventType::KeyDown;
    e.key = key;
    e.mods = mods;
    FireSelfAndParent(e);
}
void Window::OnChar(int ch) {
    Event e;
    e.type = EventType::Char;
    e.key = ch;
    FireSelf(e);
}
void Window::OnSetFocus(Window* old) {
    Event e;
    e.type = EventType::SetFocus;
    e.other = old;
    FireSelfAndParent(e);
}
void Window::OnKillFocus(Window* newFocus) {
    Event e;
    e.type = EventType::KillFocus;
    e.other = newFocus;
    FireSelfAndParent(e);
}
void Window::OnSize(int cx, int cy) {
    Event e;
    e.type = EventType::Size;
    e.size = {cx, cy};
    FireSelf(e);
}
void Window::OnTimer(int timerId) {
    Event e;
    e.type = EventType::Timer;
    e.timerId = timerId;
    FireSelf(e);
}
namespace {
long helpAnswers = 0;
}  // namespace

long Window::HelpAnswers() {
    return helpAnswers;
}

void Window::OnHelp() {
    Event e;
    e.type = EventType::Help;
    // Unanswered help climbs parent_ link by link, through owners too, until a handler takes it or
    // a parent has no window. Only the window that answers adds to the count.
    if (FireSelf(e))
        ++helpAnswers;
    else if (parent_)
        parent_->SendHelp();
}
void Window::OnContextMenu(Point screen) {
    Event e;
    e.type = EventType::ContextMenu;
    e.point = screen;
    // Unlike button events, this reaches the parent only when no own handler took it.
    if (!FireSelf(e) && (style_ & WS_CHILD)) NotifyParent(e);
}

void Window::SendLButtonDown(Point p, unsigned flags) {
    if (AcceptsInput()) OnLButtonDown(flags, p);
}
void Window::SendLButtonUp(Point p, unsigned flags) {
    if (AcceptsInput()) OnLButtonUp(flags, p);
}
void Window::SendLButtonDblClk(Point p, unsigned flags) {
    if (AcceptsInput()) OnLButtonDblClk(flags, p);
}
void Window::SendRButtonDown(Point p, unsigned flags) {
    if (AcceptsInput()) OnRButtonDown(flags, p);
}
void Window::SendRButtonUp(Point p, unsigned flags) {
    if (AcceptsInput()) OnRButtonUp(flags, p);
}
void Window::SendMouseMove(Point p, unsigned flags) {
    if (AcceptsInput()) OnMouseMove(flags, p);
}
void Window::SendMouseLeave() {
    // Needs only an existing window, so one that was hidden or disabled under the mouse still
    // learns that it left.
    if (created_) OnMouseLeave();
}
void Window::SendKeyDown(int key, Modifiers mods) {
    if (AcceptsInput()) OnKeyDown(key, mods);
}
void Window::SendChar(int ch) {
    if (AcceptsInput()) OnChar(ch);
}
void Window::SendHelp() {
    if (created_) OnHelp();
}
void Window::SendContextMenu(Point screen) {
    if (AcceptsInput()) OnContextMenu(screen);
}
void Window::SendTimer(int timerId) {
    // Timers also reach hidden and disabled windows.
    if (created_) OnTimer(timerId);
}
void Window::Click(Point p) {
    // Each half checks AcceptsInput by itself, so a press whose handler disables or hides the
    // window gets no release.
    SendLButtonDown(p);
    SendLButtonUp(p);
}

}  // namespace ui
