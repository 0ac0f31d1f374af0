#pragma once
// How one kind of window of the headless layer is shown: its Qt widget, the
// copy of the window's state into it, and the user's actions handed back
// (through Mirror::Input). Internal to the adapter.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

namespace ui {
class Window;
}

namespace ui_qt {

class Mirror;

class Binding {
public:
    explicit Binding(QWidget* w) : widget(w) {}
    virtual ~Binding();
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;
    // Copies the window's state into the widget; signals of the widget are blocked meanwhile.
    virtual void Sync(ui::Window& w) = 0;
    // True when the window's children are shown inside this widget.
    virtual bool HoldsChildren() const { return false; }
    // The widget the children's widgets are put in (a scrolled page's inner widget).
    virtual QWidget* Holder() { return widget; }
    // Runs after the children were synced (a scrolled page sizes its inner widget to them).
    virtual void AfterChildren() {}
    QPointer<QWidget> widget;
};

// The property a page's inner widget carries: the pixels its controls reach beyond the page's room (0: they
// fit), known for a page hidden now as well.
inline constexpr char kPageOverhang[] = "kelfSeitenUeberhang";

// The kind of a window as the mirror tells them apart (a window of another kind at the same address gets a
// new widget).
std::string KindOf(ui::Window& w, Mirror& m);
// The binding of the window's kind, its widget made a child of `parent`.
std::unique_ptr<Binding> MakeBinding(ui::Window& w, QWidget* parent, Mirror& m);

// The layer's text without the mnemonic markers ("&&" stays one "&").
QString PlainText(const std::string& text);

}  // namespace ui_qt
