#include "platform/ui_qt/owner_draw.h"

#include <QImage>
#include <QLinearGradient>

#include "platform/ui/ui_types.h"

namespace ui_qt {

namespace {

QColor Farbe(ui::Colour c) {
    return QColor(ui::GetRValue(c), ui::GetGValue(c), ui::GetBValue(c));
}

// A transparent or grayed bitmap leaves out the pixels its mask marks (they were made black when the
// mask was made); a grayed one shows the rest as light grey shades.
QImage Bild(const ui::DrawRecord& r) {
    const ui::Bitmap& bmp = *r.bitmap;
    const ui::Bitmap* mask =
        r.mode != ui::BitmapCopy && r.mask && r.mask->width == bmp.width && r.mask->height == bmp.height
            ? r.mask.get()
            : nullptr;
    QImage img(bmp.width, bmp.height, QImage::Format_ARGB32);
    for (int y = 0; y < bmp.height; ++y)
        for (int x = 0; x < bmp.width; ++x) {
            if (mask != nullptr && mask->At(x, y) != 0) {
                img.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            const ui::Colour c = bmp.At(x, y);
            int rot = ui::GetRValue(c), gruen = ui::GetGValue(c), blau = ui::GetBValue(c);
            if (r.mode == ui::BitmapGrayed)
                rot = gruen = blau = 128 + (rot * 30 + gruen * 59 + blau * 11) / 200;
            img.setPixel(x, y, qRgb(rot, gruen, blau));
        }
    return img;
}

}  // namespace

void DrawRecords(QPainter& painter, const std::vector<ui::DrawRecord>& records, const DialogScale& scale) {
    using K = ui::DrawKind;
    for (const ui::DrawRecord& r : records) {
        const QRect box = scale.ToScreen(r.rect);
        switch (r.kind) {
            case K::FillRect:
                painter.fillRect(box, Farbe(r.colour));
                break;
            case K::Gradient: {
                QLinearGradient g(box.topLeft(), box.topRight());
                g.setColorAt(0, Farbe(r.colour));
                g.setColorAt(1, Farbe(r.colour2));
                painter.fillRect(box, g);
                break;
            }
            case K::Frame:
                painter.setPen(Farbe(r.colour));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(box.adjusted(0, 0, -1, -1));
                break;
            case K::Line:
                painter.setPen(Farbe(r.colour));
                painter.drawLine(QPoint(scale.ScreenX(r.from.x), scale.ScreenY(r.from.y)),
                                 QPoint(scale.ScreenX(r.to.x), scale.ScreenY(r.to.y)));
                break;
            case K::Text: {
                // Each record is one line the layer broke and measured in its own metric. The screen's
                // font runs wider on some words than the stretch of that metric, so the line is neither
                // wrapped again nor clipped to its box: "drucken" cut at its box read "drucker".
                int align = (r.flags & ui::DT_CENTER) != 0  ? Qt::AlignHCenter
                            : (r.flags & ui::DT_RIGHT) != 0 ? Qt::AlignRight
                                                            : Qt::AlignLeft;
                align |= (r.flags & ui::DT_VCENTER) != 0 ? Qt::AlignVCenter : Qt::AlignTop;
                align |= Qt::TextSingleLine | Qt::TextDontClip;
                painter.setPen(Farbe(r.colour));
                painter.drawText(box, align, QString::fromStdString(r.text));
                break;
            }
            case K::Bitmap:
                if (r.bitmap && r.bitmap->IsValid()) painter.drawImage(box, Bild(r));
                break;
            case K::Edge: {
                const bool raised = r.flags == ui::EdgeRaised || r.flags == ui::EdgeRaisedThin;
                const QColor hell = raised ? QColor(255, 255, 255) : QColor(128, 128, 128);
                const QColor dunkel = raised ? QColor(128, 128, 128) : QColor(255, 255, 255);
                const QRect e = box.adjusted(0, 0, -1, -1);
                painter.setPen(hell);
                painter.drawLine(e.topLeft(), e.topRight());
                painter.drawLine(e.topLeft(), e.bottomLeft());
                painter.setPen(dunkel);
                painter.drawLine(e.bottomLeft(), e.bottomRight());
                painter.drawLine(e.topRight(), e.bottomRight());
                break;
            }
            case K::FrameControl:
                painter.fillRect(
                    box, (r.mode & ui::DFCS_PUSHED) != 0 ? QColor(200, 200, 200) : QColor(225, 225, 225));
                painter.setPen(QColor(128, 128, 128));
                painter.drawRect(box.adjusted(0, 0, -1, -1));
                break;
            case K::FocusRect: {
                QPen pen(QColor(0, 0, 0));
                pen.setStyle(Qt::DotLine);
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(box.adjusted(0, 0, -1, -1));
                break;
            }
        }
    }
}

}  // namespace ui_qt
