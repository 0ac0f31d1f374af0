#include "platform/ui_qt/mirror.h"

#include <QSignalBlocker>

#include "platform/ui/window.h"
#include "platform/ui_qt/binding.h"

namespace ui_qt {

Binding::~Binding() {
    // Deferred: the widget may be the one whose signal is being handled.
    if (widget) {
        widget->hide();
        widget->deleteLater();
    }
}

Mirror::Mirror(ui::Window& root, QWidget* holder, const HostServices& services,
               std::function<void()> afterInput)
    : root_(&root), holder_(holder), services_(services), afterInput_(std::move(afterInput)) {
    Sync();
}

Mirror::~Mirror() = default;

ui::Window* Mirror::Root() const {
    return ui::IsWindow(root_) ? root_ : nullptr;
}

QWidget* Mirror::WidgetOf(const ui::Window* window) const {
    const auto it = nodes_.find(window);
    return it == nodes_.end() || !ui::IsWindow(window) ? nullptr : it->second.binding->widget.data();
}

void Mirror::Sync() {
    // A window's handler may change windows while its widget is filled; that is caught by the next sync.
    if (syncing_ || !holder_) return;
    syncing_ = true;
    std::map<const ui::Window*, bool> seen;
    if (ui::IsWindow(root_)) SyncWindow(*root_, holder_, true, seen);
    for (auto it = nodes_.begin(); it != nodes_.end();)
        it = seen.count(it->first) != 0 ? std::next(it) : nodes_.erase(it);
    syncing_ = false;
}

void Mirror::SyncWindow(ui::Window& w, QWidget* parent, bool root, std::map<const ui::Window*, bool>& seen) {
    seen[&w] = true;
    const std::string kind = KindOf(w, *this);
    Node& node = nodes_[&w];
    if (!node.binding || node.kind != kind || !node.binding->widget) {
        node.binding.reset();
        node.binding = MakeBinding(w, parent, *this);
        node.kind = kind;
    }
    QWidget* q = node.binding->widget;
    if (q->parentWidget() != parent) q->setParent(parent);
    const ui::Rect r = w.GetRect();
    {
        const QSignalBlocker block(q);
        if (root)
            q->setGeometry(0, 0, r.Width(), r.Height());
        else
            q->setGeometry(r.left, r.top, r.Width(), r.Height());
        q->setEnabled(w.IsWindowEnabled());
        node.binding->Sync(w);
        q->setVisible(root || (w.GetStyle() & ui::WS_VISIBLE) != 0);
    }
    if (!node.binding->HoldsChildren()) return;
    if (!root && (w.GetStyle() & ui::WS_VISIBLE) == 0) {
        // A hidden window's widgets are kept as they are; they are synced when it is shown again.
        KeepHidden(w, seen);
        return;
    }
    const std::vector<ui::Window*> children = w.Children();
    for (ui::Window* c : children)
        if (ui::IsWindow(c)) SyncWindow(*c, q, false, seen);
}

void Mirror::KeepHidden(const ui::Window& w, std::map<const ui::Window*, bool>& seen) {
    for (const ui::Window* c : w.Children()) {
        seen[c] = true;
        KeepHidden(*c, seen);
    }
}

void Mirror::Input(ui::Window* window, const std::function<void(ui::Window&)>& action) {
    if (syncing_ || !ui::IsWindow(window)) return;
    action(*window);
    if (afterInput_) afterInput_();
}

}  // namespace ui_qt
