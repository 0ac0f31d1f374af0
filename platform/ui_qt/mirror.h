#pragma once
// Mirror: one window of the headless layer and everything below it shown as
// Qt widgets. Each window gets the widget of its kind at its rectangle (the
// layer's pixels, in its parent's client coordinates); Sync copies the
// windows' state (texts, items, checks, selections, visibility) into the
// widgets, makes widgets for new windows and drops those of windows that are
// gone. What the user does in a widget is handed to the window as the layer's
// own user action (Click, TypeText, SelectByUser, ClickTab ...), so the
// dialogs' logic runs exactly as under a test script; afterwards the owner's
// after-input function runs (it syncs every mirror).
//
// Windows are known by address only while the layer reports them alive
// (ui::IsWindow), so an action never reaches a destroyed window. Single
// thread: the Qt GUI thread, which is the module's user-interface thread.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui_qt/dialog_scale.h"
#include "platform/ui_qt/host_services.h"

namespace ui {
class Window;
}

namespace ui_qt {

class Binding;

class Mirror {
public:
    // `holder` receives the root window's widget at its top-left corner.
    Mirror(ui::Window& root, QWidget* holder, const HostServices& services, std::function<void()> afterInput);
    ~Mirror();
    Mirror(const Mirror&) = delete;
    Mirror& operator=(const Mirror&) = delete;

    // Copies the windows' state into the widgets (a no-op once the root is gone).
    void Sync();
    // The widget that shows the window; null when it shows none (yet).
    QWidget* WidgetOf(const ui::Window* window) const;
    // The window whose widget is `widget` or holds it (a cell editor, a tab bar); null outside this mirror.
    ui::Window* WindowAt(const QWidget* widget) const;
    ui::Window* Root() const;
    // The widget the window tree is shown in; null once it is gone.
    QWidget* Holder() const { return holder_; }
    const HostServices& Services() const { return services_; }
    // The stretch from the layer's pixels to the screen's (from the holder's font).
    const DialogScale& Scale() const { return scale_; }

    // Runs a user action on the window when it is still alive, then the owner's after-input function.
    void Input(ui::Window* window, const std::function<void(ui::Window&)>& action);

private:
    struct Node {
        std::string kind;
        std::unique_ptr<Binding> binding;
        ui::Rect placed{-1, -1, -1, -1};       // the layer's rectangle the widget was last placed at
        ui::Rect measured{-1, -1, -1, -1};     // where a hidden page was last laid out
        std::vector<const ui::Window*> shown;  // the children shown at the last fit of the texts
    };
    // `measuring`: the window lies in a hidden page that is laid out only to learn the room it needs.
    void SyncWindow(ui::Window& w, QWidget* parent, bool root, std::map<const ui::Window*, bool>& seen,
                    bool measuring = false);
    static void KeepHidden(const ui::Window& w, std::map<const ui::Window*, bool>& seen);

    ui::Window* root_;
    QPointer<QWidget> holder_;
    HostServices services_;
    DialogScale scale_;
    std::function<void()> afterInput_;
    std::map<const ui::Window*, Node> nodes_;
    bool syncing_ = false;
};

}  // namespace ui_qt
