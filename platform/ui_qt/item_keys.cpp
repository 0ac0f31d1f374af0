#include "platform/ui_qt/item_keys.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPersistentModelIndex>
#include <QPointer>

namespace ui_qt {

ItemKeys::ItemKeys(QAbstractItemView& view, std::function<void(const QModelIndex&)> chose,
                   std::function<void(const QModelIndex&)> pressed)
    : QObject(&view), view_(view), chose_(std::move(chose)), pressed_(std::move(pressed)) {
    view.installEventFilter(this);
}

bool ItemKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &view_ || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const QPersistentModelIndex before = view_.currentIndex();
    // The view handles the key first (event filters are not asked again); whether it took the key stays
    // in the event, so a key it leaves (Return, Escape) still goes on to the dialog.
    QPointer<QAbstractItemView> view = &view_;
    static_cast<QObject&>(view_).event(event);
    if (!view) return true;
    const QModelIndex now = view_.currentIndex();
    if (!now.isValid()) return true;
    if (now != QModelIndex(before))
        chose_(now);
    else if (key == Qt::Key_Space || key == Qt::Key_Select)
        pressed_(now);
    return true;
}

}  // namespace ui_qt
