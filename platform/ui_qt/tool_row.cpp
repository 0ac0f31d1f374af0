#include "platform/ui_qt/tool_row.h"

#include "platform/ui/window.h"
#include "platform/ui_qt/mirror.h"

namespace ui_qt {

void ToolRow::Sync(ui::Window& window, QWidget* holder) {
    const HostServices& s = mirror_.Services();
    if (!s.toolButtons) return;
    for (const HostServices::ToolButton& t : s.toolButtons(window)) {
        QPointer<QToolButton>& b = buttons_[t.id];
        if (!b) {
            b = new QToolButton(holder);
            b->setObjectName(QString("werkzeug%1").arg(t.id));
            b->setAutoRaise(true);
            b->setFocusPolicy(Qt::NoFocus);  // the text keeps the focus and its selection
            b->setText(QString::fromStdString(t.label));
            b->setToolTip(QString::fromStdString(t.tip));
            b->setCheckable(t.check);
            ui::Window* w = window_;
            const int id = t.id;
            QObject::connect(b, &QToolButton::clicked, b, [this, w, id] {
                if (mirror_.Services().pressTool)
                    mirror_.Input(w, [this, id](ui::Window& x) { mirror_.Services().pressTool(x, id); });
            });
            b->show();
        }
        b->setGeometry(mirror_.Scale().ToScreen(ui::Rect{t.left, t.top, t.right, t.bottom}));
        // Above the window's controls, which may reach under the bar (a graph's transparent frame).
        b->raise();
        b->setChecked(t.checked);
        b->setEnabled(t.enabled);
    }
}

}  // namespace ui_qt
