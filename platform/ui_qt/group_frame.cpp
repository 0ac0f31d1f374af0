#include "platform/ui_qt/group_frame.h"

#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <algorithm>

namespace ui_qt {

namespace {
constexpr int kLine = 2;  // the frame's line and the gap inside it, pixels
}  // namespace

GroupFrame::GroupFrame(QWidget* parent) : QGroupBox(parent) {}

QRect GroupFrame::TitleRect() const {
    if (title().isEmpty()) return {};
    const QFontMetrics fm = fontMetrics();
    // The title begins a character in from the frame's left edge, as on the desktop.
    const int left = fm.averageCharWidth() + 2 * kLine;
    const int width = std::min(fm.horizontalAdvance(title()) + kLine, std::max(0, this->width() - 2 * left));
    return {left, 0, width, fm.height()};
}

QRect GroupFrame::InnerRect() const {
    const QRect title = TitleRect();
    const int top = title.isEmpty() ? kLine : title.bottom() + 1;
    return rect().adjusted(kLine, top, -kLine, -kLine);
}

void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect title = TitleRect();
    const int line = title.isEmpty() ? 0 : title.center().y();
    // The line is broken where the title stands; the background behind the title stays as it is (a page
    // over the preview's graph shows the graph).
    if (!title.isEmpty()) p.setClipRegion(QRegion(rect()) - QRegion(title.adjusted(-kLine, 0, kLine, 0)));
    p.setRenderHint(QPainter::Antialiasing);
    // The colour of the style's own frames around fields.
    p.setPen(palette().color(QPalette::Window).darker(140));
    p.drawRoundedRect(QRectF(0.5, line + 0.5, width() - 1.0, height() - line - 1.0), 2.0, 2.0);
    if (title.isEmpty()) return;
    p.setClipping(false);
    style()->drawItemText(&p, title, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), this->title(),
                          QPalette::WindowText);
}

}  // namespace ui_qt
