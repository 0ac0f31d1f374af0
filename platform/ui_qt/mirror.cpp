#include "platform/ui_qt/mirror.h"

#include <QAbstractButton>
#include <QSignalBlocker>

#include "platform/ui/window.h"
#include "platform/ui_qt/binding.h"
#include "platform/ui_qt/text_fit.h"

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
    : root_(&root),
      holder_(holder),
      services_(services),
      scale_(DialogScale::Of(holder->font())),
      afterInput_(std::move(afterInput)) {
    // Tool tips from the first hover, not only once the window was clicked active (a window the user
    // has not clicked yet, or one under a desktop that does not activate it).
    holder->window()->setAttribute(Qt::WA_AlwaysShowToolTips);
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

ui::Window* Mirror::WindowAt(const QWidget* widget) const {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
        for (const auto& [window, node] : nodes_)
            if (node.binding && node.binding->widget == w && ui::IsWindow(window))
                return const_cast<ui::Window*>(window);
    return nullptr;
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

void Mirror::SyncWindow(ui::Window& w, QWidget* parent, bool root, std::map<const ui::Window*, bool>& seen,
                        bool measuring) {
    seen[&w] = true;
    const std::string kind = KindOf(w, *this);
    Node& node = nodes_[&w];
    if (!node.binding || node.kind != kind || !node.binding->widget) {
        node.binding.reset();
        node.binding = MakeBinding(w, parent, *this);
        node.kind = kind;
        node.placed = ui::Rect{-1, -1, -1, -1};
    }
    QWidget* q = node.binding->widget;
    if (q->parentWidget() != parent) q->setParent(parent);
    const ui::Rect r = w.GetRect();
    {
        const QSignalBlocker block(q);
        // Placed again only when the layer moved it: a widened text stays widened.
        if (r != node.placed) {
            node.placed = r;
            q->setGeometry(root ? QRect(QPoint(0, 0), scale_.ToScreen(r).size()) : scale_.ToScreen(r));
        }
        q->setEnabled(w.IsWindowEnabled());
        node.binding->Sync(w);
        q->setVisible(root || (w.GetStyle() & ui::WS_VISIBLE) != 0);
    }
    if (!node.binding->HoldsChildren()) return;
    if (!root && (w.GetStyle() & ui::WS_VISIBLE) == 0) {
        // A hidden window's widgets are kept as they are; they are synced when it is shown again. A hidden
        // page (a chapter not shown now) is laid out once wherever the layer puts it, so that the room its
        // controls need is known before the user opens it: the window takes that room from the start
        // rather than changing its layout on a first visit.
        if (kind != "page" || node.measured == r) {
            KeepHidden(w, seen);
            return;
        }
        node.measured = r;
        measuring = true;
    }
    const std::vector<ui::Window*> children = w.Children();
    QWidget* holder = node.binding->Holder();
    // An owned window (a modal dialog, a message) is a window of its own, never drawn inside its owner.
    for (ui::Window* c : children) {
        if (!ui::IsWindow(c) || (c->GetStyle() & ui::WS_POPUP) != 0) continue;
        // Measuring needs the controls' places and texts only: what draws or converts a document waits
        // until it is shown.
        if (const std::string k = measuring ? KindOf(*c, *this) : std::string();
            !nodes_.contains(c) && (k == "graph" || k == "rich" || k == "richtext")) {
            seen[c] = true;
            KeepHidden(*c, seen);
            continue;
        }
        SyncWindow(*c, holder, false, seen, measuring);
    }
    // A text widened into the place of a hidden control would lie under it once that control shows: when
    // the shown controls change, all go back to the layer's places and are fitted anew.
    std::vector<const ui::Window*> shown;
    for (const ui::Window* c : children)
        if (ui::IsWindow(c) && (c->GetStyle() & ui::WS_POPUP) == 0 && (c->GetStyle() & ui::WS_VISIBLE) != 0)
            shown.push_back(c);
    if (shown != node.shown) {
        if (!node.shown.empty())
            for (const ui::Window* c : children) {
                const auto it = nodes_.find(c);
                if (it == nodes_.end() || !it->second.binding || !it->second.binding->widget ||
                    it->second.placed.left < 0)
                    continue;
                QWidget* q = it->second.binding->widget;
                const QSignalBlocker block(q);
                q->setGeometry(scale_.ToScreen(it->second.placed));
                // A button's text broken into lines for the narrower place is whole again.
                if (auto* b = qobject_cast<QAbstractButton*>(q); b != nullptr && b->text().contains(u'\n'))
                    b->setText(QString::fromStdString(c->GetWindowText()));
            }
        node.shown = std::move(shown);
    }
    FitTexts(*holder);
    node.binding->AfterChildren();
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
