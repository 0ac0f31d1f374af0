#include "platform/ui_qt/popup_menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <optional>

#include "platform/ui/popup_menu.h"

namespace ui_qt {

namespace {

std::optional<QPoint>& Ort() {
    static std::optional<QPoint> ort;
    return ort;
}

void Fuelle(QMenu& menu, const std::vector<ui::PopupMenu::Item>& items) {
    for (const ui::PopupMenu::Item& item : items) {
        const QString text = QString::fromStdString(item.text);
        if ((item.flags & ui::MF_SEPARATOR) != 0) {
            menu.addSeparator();
        } else if ((item.flags & ui::MF_POPUP) != 0) {
            QMenu* sub = menu.addMenu(text);
            sub->setEnabled((item.flags & ui::MF_GRAYED) == 0);
            Fuelle(*sub, item.children);
        } else {
            QAction* a = menu.addAction(text);
            a->setData(item.id);
            a->setEnabled((item.flags & ui::MF_GRAYED) == 0);
            if ((item.flags & ui::MF_CHECKED) != 0) {
                a->setCheckable(true);
                a->setChecked(true);
            }
        }
    }
}

}  // namespace

void NextMenuAt(QPoint global) {
    Ort() = global;
}

int ShowPopupMenu(const ui::PopupMenu& popup) {
    const QPoint wo = Ort().value_or(QCursor::pos());
    Ort().reset();
    QMenu menu;
    Fuelle(menu, popup.items);
    const QAction* gewaehlt = menu.exec(wo);
    return gewaehlt == nullptr ? 0 : gewaehlt->data().toInt();
}

}  // namespace ui_qt
