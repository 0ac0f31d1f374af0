#include "platform/ui_qt/tool_row.h"

#include <cairo.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "platform/ui/window.h"
#include "platform/ui_qt/mirror.h"
#include "platform/vistra/scene2d.h"

namespace ui_qt {

namespace {

// A tool's drawing as an icon of `size` pixels (its 16 units scaled to them), sharp on the screen's
// pixel ratio.
QIcon IconOf(const vistra::Scene2D& picture, int size, double ratio) {
    const int px = std::max(1, static_cast<int>(std::lround(size * ratio)));
    QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32, image.width(), image.height(),
                                            static_cast<int>(image.bytesPerLine()));
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, px / 16.0, px / 16.0);
    picture.Draw(cr, 16.0, 16.0);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    image.setDevicePixelRatio(ratio);
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace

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
            if (!t.picture) b->setText(QString::fromStdString(t.label));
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
        if (t.picture) {
            // Drawn anew when the button's size changed (another font or window size).
            const int size = std::max(8, std::min(b->width(), b->height()) - 6);
            if (b->iconSize() != QSize(size, size) || b->icon().isNull()) {
                b->setIconSize(QSize(size, size));
                b->setIcon(IconOf(*t.picture, size, b->devicePixelRatioF()));
            }
        }
        // Above the window's controls, which may reach under the bar (a graph's transparent frame).
        b->raise();
        b->setChecked(t.checked);
        b->setEnabled(t.enabled);
    }
}

}  // namespace ui_qt
