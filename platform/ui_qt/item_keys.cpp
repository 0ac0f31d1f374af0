#include "platform/ui_qt/item_keys.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPersistentModelIndex>
#include <QPointer>

namespace ui_qt {

namespace {

// The keys that move the current item up or down a list.
bool Moves(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

}  // namespace

ItemKeys::ItemKeys(QAbstractItemView& view, std::function<void(const QModelIndex&)> chose,
                   std::function<void(const QModelIndex&)> pressed)
    : QObject(&view), view_(view), chose_(std::move(chose)), pressed_(std::move(pressed)) {
    view.installEventFilter(this);
}

void ItemKeys::DoubleClickOnReturn(std::function<bool()> answers,
                                   std::function<void(const QModelIndex&)> doubled) {
    answers_ = std::move(answers);
    doubled_ = std::move(doubled);
}

bool ItemKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &view_ || event->type() != QEvent::KeyPress) return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    const int key = press->key();
    // Taken before the view: it would only report the item as activated and leave the key to the
    // dialog's default button, which closes a dialog whose entries are taken by a double click.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        (press->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && doubled_ && answers_ &&
        view_.currentIndex().isValid() && answers_()) {
        doubled_(view_.currentIndex());
        return true;
    }
    const QPersistentModelIndex before = view_.currentIndex();
    // The view handles the key first (event filters are not asked again); whether it took the key stays
    // in the event, so a key it leaves (Return, Escape) still goes on to the dialog.
    QPointer<QAbstractItemView> view = &view_;
    static_cast<QObject&>(view_).event(event);
    if (!view) return true;
    const QModelIndex now = view_.currentIndex();
    if (!now.isValid()) return true;
    if (now != QModelIndex(before)) {
        chose_(now);
    } else if (key == Qt::Key_Space || key == Qt::Key_Select) {
        pressed_(now);
    } else if (Moves(key) && view_.selectionMode() == QAbstractItemView::SingleSelection &&
               view_.selectionModel() != nullptr && !view_.selectionModel()->isSelected(now)) {
        // A list opened without a choice shows its first entry framed: an up or down key that cannot move
        // the frame (the list's only entry, its first by Up) chooses the framed entry, which it would
        // otherwise leave unchosen, so that Enter does not confirm an empty choice.
        view_.selectionModel()->select(now, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        chose_(now);
    }
    return true;
}

}  // namespace ui_qt
