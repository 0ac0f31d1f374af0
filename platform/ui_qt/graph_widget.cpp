#include "platform/ui_qt/graph_widget.h"

#include <cairo.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFontInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/ui/window.h"
#include "platform/ui_qt/mirror.h"
#include "platform/vistra/dimension_marks.h"
#include "platform/vistra/label_layout.h"
#include "platform/vistra/render3d.h"
#include "platform/vistra/scene2d.h"
#include "platform/vistra/scene3d.h"
#include "platform/vistra/text_box.h"

namespace ui_qt {

namespace {

// The pixels (of the widget) the drawing of a 2D scene covers in the drawing area `area`, as the boxes of
// what it draws: every shown object's extent, the dimensions' values and the labels as placed. The boxes,
// not their union's box: the free corner between a slab and a label below it counts as free. A label's
// leader is a thin line whose box would count the free room it crosses: it is left out.
QRegion Inhalt(const vistra::Scene2D& s, const vistra::LabelLayout& layout, const QRect& area) {
    QRegion inhalt;
    const auto box = [&](const vistra::Box& b) {
        if (b.Empty()) return;
        const QRect r(QPoint(static_cast<int>(std::floor(b.xmin)), static_cast<int>(std::floor(b.ymin))),
                      QPoint(static_cast<int>(std::ceil(b.xmax)), static_cast<int>(std::ceil(b.ymax))));
        inhalt += r.translated(area.topLeft()).intersected(area);
    };
    const auto pixel = [&](vistra::Box& b, vistra::Pt p) {
        if (const vistra::Pt q = layout.view.ToPixel(p); vistra::IsFinite(q)) b.Add(q);
    };
    for (const vistra::Object2D& o : s.Objects()) {
        if (!s.LayerShown(o.layer) || o.kind == vistra::ObjectKind::Text || o.Points().empty()) continue;
        const vistra::Box e = vistra::Bounds(o);
        if (e.Empty()) continue;
        vistra::Box b;
        pixel(b, {e.xmin, e.ymin});
        pixel(b, {e.xmax, e.ymax});
        box(b);
        if (o.kind == vistra::ObjectKind::Dimension) {
            vistra::Box t;
            for (const vistra::Pt p : vistra::MeasureDimensionMarks(o, layout.view).textBox) t.Add(p);
            box(t);
        }
    }
    for (const vistra::PlacedText& t : vistra::PlacedTexts(s, layout)) {
        vistra::Box b;
        for (const vistra::Pt p : t.corners) b.Add(p);
        box(b);
    }
    return inhalt;
}

// A press that moves less than this (pixels) is a click, not a drag.
constexpr double kDragStart = 3.0;
constexpr int kHoverMs = 600;
// The status line's margin around its text (pixels).
constexpr int kStatusRand = 3;
}  // namespace

GraphWidget::GraphWidget(ui::Window& window, QWidget* parent, Mirror& mirror)
    : QWidget(parent), window_(&window), mirror_(mirror) {
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    hover_.setSingleShot(true);
    hover_.setInterval(kHoverMs);
    QApplication::instance()->installEventFilter(this);
    QObject::connect(&hover_, &QTimer::timeout, this, [this] {
        // Hidden (work runs beside the screen, or the page went): nothing to read out. Nor in 3D: the
        // plan's value at the pixel would be read out over the 3D view, at another place of the slab.
        if (!isVisible() || Scene3D() != nullptr) return;
        const auto [x, y] = ToDrawing(hoverAt_);
        // Copied by name (x = x): clang before 16 cannot capture a structured binding itself.
        Gesture([x = x, y = y](vistra::Scene2D& s) { s.UserHover(x, y); });
        if (vistra::Scene2D* s = Scene(); s != nullptr && s->ToolTipsEnabled() && !s->ToolTipText().empty())
            QToolTip::showText(mapToGlobal(hoverAt_), QString::fromStdString(s->ToolTipText()), this);
    });
}

vistra::Scene3D* GraphWidget::Scene3D() const {
    const HostServices& s = mirror_.Services();
    if (!ui::IsWindow(window_) || !s.shown || !s.scene3d || s.shown(*window_) != HostServices::Shown::Scene3D)
        return nullptr;
    return s.scene3d(*window_);
}

namespace {
// Degrees of turn per pixel dragged, and the zoom step of one wheel notch.
constexpr double kGradProPixel = 0.5;
constexpr double kZoomSchritt = 1.15;
constexpr const char* kGanzeZeichnung = "Ganze Zeichnung zeigen (Pos1)";
// How near and how far the user may zoom: the width of the view in drawing units.
constexpr double kKleinsteBreite = 1e-3;
constexpr double kGroessteBreite = 1e7;
}  // namespace

vistra::Scene2D* GraphWidget::Scene() const {
    const auto& lookup = mirror_.Services().scene;
    return ui::IsWindow(window_) && lookup ? lookup(*window_) : nullptr;
}

std::string GraphWidget::Signature() const {
    const HostServices& services = mirror_.Services();
    const int shown =
        ui::IsWindow(window_) && services.shown ? static_cast<int>(services.shown(*window_)) : 0;
    if (const vistra::Scene3D* s3 = Scene3D()) {
        const vistra::Camera& c = s3->CurrentCamera();
        // A new frame of as many faces (another deflection factor, a load's changed value) is another
        // picture.
        return "3D/" + std::to_string(s3->CommitCount()) + "/" + std::to_string(s3->Shown().faces.size()) +
               "/" + std::to_string(c.azimuth) + "/" + std::to_string(c.elevation) + "/" +
               std::to_string(c.zoom);
    }
    if (shown == static_cast<int>(HostServices::Shown::Neither)) return "-";
    const QRect a = DrawingArea();
    const vistra::Scene2D* s = Scene();
    if (s == nullptr) return {};
    const vistra::Box b = s->ViewWindow();
    return s->StatusText() + "/" + std::to_string(s->Objects().size()) + "/" +
           std::to_string(s->RefreshCount()) + "/" + std::to_string(s->LastPicked()) + "/" +
           std::to_string(s->Snap().kind) + "/" + std::to_string(s->RubberLine().has_value()) + "/" +
           std::to_string(b.xmin) + "/" + std::to_string(b.ymin) + "/" + std::to_string(b.xmax) + "/" +
           std::to_string(b.ymax) + "/" + std::to_string(a.x()) + "/" + std::to_string(a.y()) + "/" +
           std::to_string(a.width()) + "/" + std::to_string(a.height());
}

QRect GraphWidget::DrawingArea() const {
    const HostServices& services = mirror_.Services();
    ui::Window* area =
        ui::IsWindow(window_) && services.drawingArea ? services.drawingArea(*window_) : nullptr;
    const QWidget* w = area != nullptr ? mirror_.WidgetOf(area) : nullptr;
    const bool eigene = w == nullptr || w == this || !isAncestorOf(w) || w->width() <= 0 || w->height() <= 0;
    QRect r = eigene ? rect() : QRect(w->mapTo(this, QPoint(0, 0)), w->size());
    // A tool bar that wrapped into a second row reaches over the top of the area (or of a graph beside
    // the drawing, the legend): the drawing starts below it.
    for (const QToolButton* b : window()->findChildren<QToolButton*>())
        if (b->isVisibleTo(window())) {
            const QRect k(mapFrom(window(), b->mapTo(window(), QPoint(0, 0))), b->size());
            if (k.intersects(r) && k.top() <= r.top() + r.height() / 4)
                r.setTop(std::max(r.top(), k.bottom() + 2));
        }
    return r.intersected(rect()).isEmpty() ? rect() : r.intersected(rect());
}

double GraphWidget::SmallestTextPixels() const {
    // The dialogs' own font is the smallest text on screen: a drawing's labels read at least as well.
    return QFontInfo(QApplication::font()).pixelSize();
}

void GraphWidget::SyncFrom() {
    NutzerFenster();
    vistra::Scene2D* s = Scene();
    const QRect a = DrawingArea();
    if (s != nullptr && (s->ClientWidth() != a.width() || s->ClientHeight() != a.height()) && a.width() > 0 &&
        a.height() > 0)
        s->SetClientArea(0, 0, a.width(), a.height());
    if (s != nullptr && s->MinimumTextPixels() != SmallestTextPixels())
        s->SetMinimumTextPixels(SmallestTextPixels());
    if (Signature() != painted_) update();
}

QPoint GraphWidget::PixelOf(double x, double y) const {
    NutzerFenster();
    const vistra::Scene2D* s = Scene();
    if (s == nullptr) return {};
    const QRect a = DrawingArea();
    const vistra::Pt p = s->View(a.width(), a.height()).ToPixel({x, y});
    return QPoint(static_cast<int>(std::lround(p.x)) + a.left(),
                  static_cast<int>(std::lround(p.y)) + a.top());
}

QRect GraphWidget::WindowRoom() const {
    QRect r = DrawingArea();
    const int zeile = std::max(StatusLine().height(), 2 * fontMetrics().height() + 4);
    r.setBottom(std::min(r.bottom(), height() - zeile - 1));
    return r;
}

std::vector<QPoint> GraphWidget::PointsBeingDrawn() const {
    std::vector<QPoint> punkte;
    if (const vistra::Scene2D* s = Scene(); s != nullptr && Scene3D() == nullptr)
        if (const auto& linie = s->RubberLine())
            for (const vistra::Pt p : {linie->first, linie->second}) punkte.push_back(PixelOf(p.x, p.y));
    // The outline drawn so far (a plate's or an opening's corners), which the input draws unpicked.
    if (const vistra::Scene2D* s = Scene(); s != nullptr && Scene3D() == nullptr)
        for (const vistra::Object2D& o : s->Objects())
            if (o.pickId == -1 && !o.contours.empty())
                for (const vistra::Pt p : o.Points()) punkte.push_back(PixelOf(p.x, p.y));
    return punkte;
}

std::pair<double, double> GraphWidget::ToDrawing(QPointF pixel) const {
    NutzerFenster();
    const vistra::Scene2D* s = Scene();
    if (s == nullptr) return {0.0, 0.0};
    const QRect a = DrawingArea();
    const vistra::Pt p =
        s->View(a.width(), a.height()).ToDrawing({pixel.x() - a.left(), pixel.y() - a.top()});
    return {p.x, p.y};
}

void GraphWidget::Gesture(const std::function<void(vistra::Scene2D&)>& g) {
    mirror_.Input(window_, [this, &g](ui::Window&) {
        NutzerFenster();
        if (vistra::Scene2D* s = Scene()) g(*s);
    });
    update();
}

void GraphWidget::paintEvent(QPaintEvent*) {
    NutzerFenster();
    QPainter painter(this);
    labels_.clear();
    weggelassen_ = 0;
    inhalt_ = QRegion();
    const vistra::Scene2D* s = Scene();
    const vistra::Scene3D* s3 = Scene3D();
    const HostServices& services = mirror_.Services();
    const bool neither =
        ui::IsWindow(window_) && services.shown && services.shown(*window_) == HostServices::Shown::Neither;
    if ((s == nullptr && s3 == nullptr) || neither || width() <= 0 || height() <= 0) {
        painter.fillRect(rect(), Qt::white);
        painted_ = Signature();
        return;
    }
    QImage image(width(), height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32, image.width(), image.height(),
                                            static_cast<int>(image.bytesPerLine()));
    cairo_t* cr = cairo_create(surface);
    QRect area = DrawingArea();
    if (s3 != nullptr) {
        // Below the row of tabs that lies over the window, so that the scene's title stays in sight.
        int top = area.top();
        for (const QTabBar* bar : findChildren<QTabBar*>())
            if (bar->isVisible()) top = std::max(top, bar->mapTo(this, QPoint(0, bar->height())).y());
        area.setTop(std::min(top, area.bottom()));
    }
    cairo_rectangle(cr, area.x(), area.y(), area.width(), area.height());
    cairo_clip(cr);
    cairo_translate(cr, area.x(), area.y());
    if (s3 != nullptr) {
        const vistra::ScopedMinimumTextPixels mindestens(SmallestTextPixels());
        vistra::Render3D(*s3, cr, area.width(), std::max(1, area.height()), 1.0);
    } else {
        // Labels placed as in the report's pictures: the drawing area is a picture of its own size, its
        // texts at least as large as the dialogs' font.
        if (vistra::Scene2D* eigene = Scene(); eigene->MinimumTextPixels() != SmallestTextPixels())
            eigene->SetMinimumTextPixels(SmallestTextPixels());
        const vistra::LabelLayout layout = s->Draw(cr, area.width(), area.height(), 1.0);
        for (const vistra::PlacedText& t : vistra::PlacedTexts(*s, layout))
            labels_.push_back({s->Objects()[t.object].text.text, t.corners});
        weggelassen_ = layout.leftOut;
        inhalt_ = Inhalt(*s, layout, area);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    painter.drawImage(0, 0, image);
    const QString meldung = s != nullptr && s3 == nullptr ? StatusMeldung(*s) : QString();
    if (!meldung.isEmpty()) {
        // The status line along the bottom edge, as high as its one message needs at this width: a hint
        // longer than the width wraps onto further lines instead of losing its end (how the input is
        // ended stands last); only a message taller than a third of the window is cut, at its end.
        const QFontMetrics fm = painter.fontMetrics();
        const int innen = std::max(1, width() - 2 * kStatusRand);
        const int hoechstens = std::max(fm.lineSpacing(), height() / 3 - 2 * kStatusRand);
        const QRect noetig = fm.boundingRect(QRect(0, 0, innen, 100 * hoechstens), Qt::TextWordWrap, meldung);
        const int texthoehe = std::min(noetig.height(), hoechstens);
        const QString text =
            noetig.height() <= hoechstens
                ? meldung
                : fm.elidedText(meldung, Qt::ElideRight, innen * (hoechstens / fm.lineSpacing()) - innen / 4);
        const QRect line(0, height() - texthoehe - 2 * kStatusRand, width(), texthoehe + 2 * kStatusRand);
        painter.fillRect(line, palette().window());
        painter.setPen(palette().windowText().color());
        QRect gezeichnet;
        painter.drawText(line.adjusted(kStatusRand, kStatusRand, -kStatusRand, -kStatusRand),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &gezeichnet);
        status_ = line;
        statusText_ = text;
        statusTextRect_ = gezeichnet;
    } else {
        status_ = QRect();
        statusText_.clear();
        statusTextRect_ = QRect();
    }
    painted_ = Signature();
}

QString GraphWidget::StatusMeldung(const vistra::Scene2D& s) {
    // One message at a time, the newest kind first: what the running input or the view says now (a
    // tool's hint, the cursor's coordinates, a result's extremes); else a note on how to read the plan,
    // until the engineer's next action; else how many labels the plan left out, so that a missing value
    // is never taken for one that is not there.
    const QString jetzt = QString::fromStdString(s.StatusText()).trimmed();
    const std::string& notiz = s.Note();
    if (notiz.empty()) notizGelesen_.clear();
    if (!jetzt.isEmpty()) {
        // A tool's hint came after the note: the note was there to be read before it.
        if (!notiz.empty() && notiz == notizGezeigt_) notizGelesen_ = notiz;
        return jetzt;
    }
    if (!notiz.empty() && notiz != notizGelesen_) {
        notizGezeigt_ = notiz;
        return QString::fromStdString(notiz);
    }
    if (weggelassen_ == 0) return {};
    // What brings them back: a closer view, where the wheel may zoom; else more room for the picture.
    const QString hilfe = s.Interactive() && s.ZoomEnabled()
                              ? QString::fromUtf8("mit dem Mausrad heranzoomen")
                              : QString::fromUtf8("Fenster vergrößern");
    return weggelassen_ == 1 ? QString::fromUtf8("1 Beschriftung ausgelassen (kein Platz) – %1").arg(hilfe)
                             : QString::fromUtf8("%1 Beschriftungen ausgelassen (kein Platz) – %2")
                                   .arg(static_cast<qulonglong>(weggelassen_))
                                   .arg(hilfe);
}

void GraphWidget::NotizGelesen() {
    if (notizGezeigt_.empty() || notizGelesen_ == notizGezeigt_) return;
    notizGelesen_ = notizGezeigt_;
    update();
}

bool GraphWidget::eventFilter(QObject* o, QEvent* e) {
    // The engineer's next action anywhere in this window (a chapter, a tool, a cell) ends a note.
    const QEvent::Type t = e->type();
    if (t == QEvent::MouseButtonPress || t == QEvent::KeyPress || t == QEvent::Wheel)
        if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && w->window() == window()) NotizGelesen();
    return QWidget::eventFilter(o, e);
}

void GraphWidget::leaveEvent(QEvent* e) {
    // The value under a resting cursor holds while the cursor rests there.
    hover_.stop();
    QToolTip::hideText();
    QWidget::leaveEvent(e);
}

void GraphWidget::hideEvent(QHideEvent* e) {
    // Another page over the plan (the 3D view, the output, a chapter without it): no tip or note of the
    // plan stays behind for it.
    hover_.stop();
    QToolTip::hideText();
    NotizGelesen();
    QWidget::hideEvent(e);
}

void GraphWidget::resizeEvent(QResizeEvent*) {
    SyncFrom();
}

void GraphWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton && Scene3D() == nullptr && Scene() != nullptr) {
        // The middle button moves the plan under the cursor.
        panning_ = true;
        lastPan_ = e->position();
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    if (Scene3D() != nullptr) {
        // A turn of the 3D view only: nothing is picked there.
        pressed_ = true;
        dragging_ = true;
        pressAt_ = lastDrag_ = e->position();
        return;
    }
    pressed_ = true;
    dragging_ = false;
    pressAt_ = lastDrag_ = e->position();
}

void GraphWidget::mouseMoveEvent(QMouseEvent* e) {
    hoverAt_ = e->position().toPoint();
    hover_.start();
    QToolTip::hideText();
    if (panning_) {
        vistra::Scene2D* s = Scene();
        if (s == nullptr) return;
        const auto [x0, y0] = ToDrawing(lastPan_);
        const auto [x1, y1] = ToDrawing(e->position());
        lastPan_ = e->position();
        if (!s->Interactive() || !s->ZoomEnabled()) return;
        const vistra::Box b = Sichtbar();
        const double dx = x1 - x0, dy = y1 - y0;
        SetzeNutzerFenster({b.xmin - dx, b.ymin - dy, b.xmax - dx, b.ymax - dy});
        return;
    }
    if (vistra::Scene3D* s3 = Scene3D(); s3 != nullptr) {
        if (!pressed_) return;
        const QPointF d = e->position() - lastDrag_;
        lastDrag_ = e->position();
        vistra::Camera c = s3->CurrentCamera();
        c.azimuth = std::fmod(c.azimuth - d.x() * kGradProPixel + 360.0, 360.0);
        c.elevation = std::clamp(c.elevation + d.y() * kGradProPixel, -89.0, 89.0);
        s3->SetCamera(c);
        update();
        return;
    }
    if (pressed_ && (dragging_ || (e->position() - pressAt_).manhattanLength() >= kDragStart)) {
        if (!dragging_) {
            // The drag moves the object under the press: it is picked first.
            dragging_ = true;
            const auto [x, y] = ToDrawing(pressAt_);
            Gesture([x = x, y = y](vistra::Scene2D& s) { s.UserClick(x, y); });
        }
        const auto [x0, y0] = ToDrawing(lastDrag_);
        const auto [x1, y1] = ToDrawing(e->position());
        lastDrag_ = e->position();
        Gesture([dx = x1 - x0, dy = y1 - y0](vistra::Scene2D& s) { s.UserDrag(dx, dy); });
        return;
    }
    const auto [x, y] = ToDrawing(e->position());
    if (vistra::Scene2D* s = Scene(); s != nullptr && s->MouseTracking())
        Gesture([x = x, y = y](vistra::Scene2D& sc) { sc.UserMouseMove(x, y); });
}

void GraphWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) {
        panning_ = false;
        return;
    }
    if (e->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (Scene3D() != nullptr) {
        dragging_ = false;
        return;
    }
    if (dragging_) {
        dragging_ = false;
        return;
    }
    const auto [x, y] = ToDrawing(e->position());
    const ui::Window* fokus = ui::Window::GetFocus();
    Gesture([x = x, y = y](vistra::Scene2D& s) { s.UserClick(x, y); });
    // In a dialog's picture a pick may hand the keyboard to another control (a dimension picked reaches its
    // value's cell): the screen's focus follows. The plan beside the chapters keeps it.
    const auto* dialog = qobject_cast<const QDialog*>(window());
    if (ui::Window* neu = ui::Window::GetFocus();
        dialog != nullptr && neu != fokus && neu != nullptr && neu != window_ && ui::IsWindow(neu))
        if (QWidget* w = mirror_.WidgetOf(neu); w != nullptr && w->isVisible())
            w->setFocus(Qt::MouseFocusReason);
}

void GraphWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    // The 3D view only turns: a double click there would edit what the plan has selected.
    if (e->button() == Qt::LeftButton && Scene3D() == nullptr)
        Gesture([](vistra::Scene2D& s) { s.UserDoubleClick(); });
}

void GraphWidget::contextMenuEvent(QContextMenuEvent* e) {
    vistra::Scene2D* s = Scene();
    if (s == nullptr || Scene3D() != nullptr || !s->Interactive()) return;
    QMenu menu(this);
    for (const vistra::MenuItem& item : s->Menu()) {
        QAction* a = menu.addAction(QString::fromStdString(item.text));
        a->setEnabled(item.enabled);
        a->setData(item.command);
    }
    // The view's own entry, beside the scene's: the whole plan again after zooming (also the key Pos1).
    if (!menu.isEmpty()) menu.addSeparator();
    QAction* ganz = menu.addAction(QString::fromUtf8(kGanzeZeichnung));
    ganz->setObjectName(QStringLiteral("ganzeZeichnung"));
    ganz->setEnabled(nutzer_.has_value() && (Scene() == nullptr || Scene()->ZoomEnabled()));
    if (QAction* chosen = menu.exec(e->globalPos())) {
        if (chosen == ganz) {
            FitView();
            return;
        }
        const int command = chosen->data().toInt();
        Gesture([command](vistra::Scene2D& sc) { sc.UserMenuCommand(command); });
    }
}

void GraphWidget::FitView() {
    vistra::Scene2D* s = Scene();
    if (s == nullptr || !nutzer_) return;
    nutzer_.reset();
    if (programm_)
        s->SetViewWindow(programm_->xmin, programm_->ymin, programm_->xmax, programm_->ymax);
    else
        s->SetViewWindow(0, 0, 0, 0);
    programm_.reset();
    update();
}

void GraphWidget::Pos1() {
    if (const vistra::Scene2D* s = Scene(); s == nullptr || s->ZoomEnabled()) FitView();
}

void GraphWidget::NutzerFenster() const {
    vistra::Scene2D* s = Scene();
    if (s == nullptr || !nutzer_) return;
    if (!s->ZoomEnabled()) {
        // A tool that switches zooming off draws on the whole plan: kept zoomed in, the engineer could
        // neither zoom out nor reach a point outside the view until the tool ended.
        nutzer_.reset();
        if (programm_)
            s->SetViewWindow(programm_->xmin, programm_->ymin, programm_->xmax, programm_->ymax);
        else
            s->SetViewWindow(0, 0, 0, 0);
        programm_.reset();
        return;
    }
    const std::optional<vistra::Box>& w = s->WindowSet();
    if (w && w->xmin == nutzer_->xmin && w->ymin == nutzer_->ymin && w->xmax == nutzer_->xmax &&
        w->ymax == nutzer_->ymax)
        return;
    // The program set its window (a redraw): kept for Pos1, the user's shown over it.
    programm_ = w;
    s->SetViewWindow(nutzer_->xmin, nutzer_->ymin, nutzer_->xmax, nutzer_->ymax);
}

void GraphWidget::SetzeNutzerFenster(const vistra::Box& b) {
    vistra::Scene2D* s = Scene();
    const double breite = b.xmax - b.xmin;
    if (s == nullptr || !std::isfinite(b.xmin + b.ymin + b.xmax + b.ymax) ||
        !(breite >= kKleinsteBreite && breite <= kGroessteBreite))
        return;
    if (!nutzer_) programm_ = s->WindowSet();
    nutzer_ = b;
    s->SetViewWindow(b.xmin, b.ymin, b.xmax, b.ymax);
    update();
}

vistra::Box GraphWidget::Sichtbar() const {
    // The area shown, corner to corner: a window of its proportions keeps the scale exactly.
    const vistra::Scene2D* s = Scene();
    const QRect a = DrawingArea();
    if (s == nullptr) return {};
    const vistra::ViewTransform v = s->View(a.width(), a.height());
    const vistra::Pt p = v.ToDrawing({0.0, 0.0});
    const vistra::Pt q = v.ToDrawing({v.Width(), v.Height()});
    return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
}

void GraphWidget::wheelEvent(QWheelEvent* e) {
    vistra::Scene3D* s3 = Scene3D();
    if (s3 == nullptr && e->angleDelta().y() != 0) {
        // The plan zooms about the cursor: the point under it stays under it.
        vistra::Scene2D* s = Scene();
        if (s == nullptr || !s->Interactive() || !s->ZoomEnabled()) {
            QWidget::wheelEvent(e);
            return;
        }
        const auto [x, y] = ToDrawing(e->position());
        const double f = std::pow(kZoomSchritt, e->angleDelta().y() / 120.0);
        // Every corner moves toward (or away from) the point by the factor: the point keeps its pixel.
        const vistra::Box b = Sichtbar();
        SetzeNutzerFenster(
            {x + (b.xmin - x) / f, y + (b.ymin - y) / f, x + (b.xmax - x) / f, y + (b.ymax - y) / f});
        return;
    }
    if (s3 == nullptr || e->angleDelta().y() == 0) {
        QWidget::wheelEvent(e);
        return;
    }
    vistra::Camera c = s3->CurrentCamera();
    c.zoom = std::clamp(c.zoom * std::pow(kZoomSchritt, e->angleDelta().y() / 120.0), 0.05, 50.0);
    s3->SetCamera(c);
    update();
}

void GraphWidget::keyPressEvent(QKeyEvent* e) {
    std::int32_t taste = 0;
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            taste = vistra::kTasteEnter;
            break;
        case Qt::Key_Escape:
            taste = vistra::kTasteEscape;
            break;
        case Qt::Key_Delete:
            taste = vistra::kTasteEntf;
            break;
        case Qt::Key_Home:
            Pos1();
            return;
        default:
            QWidget::keyPressEvent(e);
            return;
    }
    Gesture([taste](vistra::Scene2D& s) { s.UserKey(taste); });
}

}  // namespace ui_qt
