#pragma once
// GraphWidget: a window that shows a 2D scene of the graph layer. The scene is
// drawn by the graph layer's own cairo renderer into an image of the widget's
// size, so the screen shows what the report pictures show. Mouse input becomes
// the scene's gestures at drawing coordinates: a click (pick, or a coordinate
// while an input runs), a double click, a drag of the picked object, cursor
// moves, a resting cursor (hover, with the scene's tool tip) and the scene's
// context menu; Enter, Escape and Delete go to the scene as its keys. The plan zooms with the wheel
// about the cursor and moves under a drag with the middle button while the scene allows zooming; the
// context menu's last entry and the key Pos1 show the whole drawing again. The widget's pixel size is the
// scene's client area. While the window shows its 3D scene, that is drawn by the graph layer's 3D renderer; a
// drag turns it (across: the direction of view, up and down: the height of view) and the wheel zooms. The 2D
// scene's status line stands along the bottom edge, one message at a time (StatusShown). Where the host names
// a drawing area (a child window beside the window's legend and below its tool bar), the scenes are drawn
// there and the rest stays white.

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/vistra/geometry.h"

namespace ui {
class Window;
}
namespace vistra {
class Scene2D;
class Scene3D;
}  // namespace vistra

namespace ui_qt {

class Mirror;

class GraphWidget : public QWidget {
public:
    GraphWidget(ui::Window& window, QWidget* parent, Mirror& mirror);

    // The scene shown; null when the window is gone or shows none.
    vistra::Scene2D* Scene() const;
    // The 3D scene while the window shows it (a drag turns it, the wheel zooms); null otherwise.
    vistra::Scene3D* Scene3D() const;
    // Repaints when the scene changed since the last paint.
    void SyncFrom();
    // The widget pixel of a point in drawing units.
    QPoint PixelOf(double x, double y) const;
    // The whole drawing again after the user zoomed or moved the plan: the program's window.
    void FitView();
    // The key Pos1, from the plan or from a table beside it: FitView, refused where the context menu's
    // entry is greyed (while a tool has zooming off).
    void Pos1();
    // True while the user's own window is shown.
    bool Zoomed() const { return nutzer_.has_value(); }
    // Where the scene is drawn, in widget pixels: the host's drawing area, else the whole widget.
    QRect DrawingArea() const;

    // A text of the 2D scene as the last paint placed it: its box's corners in pixels of the drawing area.
    struct PaintedLabel {
        std::string text;
        std::array<vistra::Pt, 4> corners{};
    };
    // The texts of the last paint of a 2D scene (empty after a paint of none or of the 3D scene).
    const std::vector<PaintedLabel>& PaintedLabels() const { return labels_; }
    // Where the last paint drew the scene's status line; empty when it has none.
    QRect StatusLine() const { return status_; }
    // The one message of that status line: the scene's status text (a running input's hint, the cursor's
    // coordinates, a view's extremes); without one the scene's note until the engineer's next action in
    // this window; else how many labels the plan left out and what shows them.
    const QString& StatusShown() const { return statusText_; }
    // Where the last paint put that message's text, in widget pixels.
    QRect StatusTextRect() const { return statusTextRect_; }
    // The labels the last paint of a 2D scene left out (no free place beside their objects).
    std::size_t LabelsLeftOut() const { return weggelassen_; }
    // The part of the drawing area a window opened over the drawing may take (the coordinate input): above
    // the status line, and above the room of two lines the line takes while no hint is painted yet.
    QRect WindowRoom() const;
    // Where the last paint of a 2D scene drew anything, in widget pixels: the boxes of its geometry, of
    // the dimensions' values and of the labels (not of the thin leaders); empty after a paint of none or
    // of the 3D scene. ContentBox: their bounding box.
    const QRegion& ContentRegion() const { return inhalt_; }
    QRect ContentBox() const { return inhalt_.boundingRect(); }
    // The point being drawn, in widget pixels: the ends of the running input's rubber line (the corner
    // set last and the one about to be set) and the corners of the outline it has drawn so far; none
    // without a running input.
    std::vector<QPoint> PointsBeingDrawn() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    // The message the status line shows now (see StatusShown); marks a note shown.
    QString StatusMeldung(const vistra::Scene2D& s);
    // The note shown is read: it stands no longer.
    void NotizGelesen();
    // The smallest text of the drawings (pixels): the dialogs' font.
    double SmallestTextPixels() const;
    // The drawing coordinates of a widget pixel.
    std::pair<double, double> ToDrawing(QPointF pixel) const;
    void Gesture(const std::function<void(vistra::Scene2D&)>& g);
    // The user's window over the one the program set last (a redraw sets it anew), before the scene
    // is drawn, picked or asked where a pixel lies.
    void NutzerFenster() const;
    void SetzeNutzerFenster(const vistra::Box& b);
    // The area shown now, in drawing units.
    vistra::Box Sichtbar() const;
    std::string Signature() const;

    ui::Window* window_;
    Mirror& mirror_;
    QPointF pressAt_;
    QPointF lastDrag_;
    bool pressed_ = false;
    bool dragging_ = false;
    bool panning_ = false;
    QPointF lastPan_;
    // The window the user zoomed or moved to, and the program's window it is shown over.
    mutable std::optional<vistra::Box> nutzer_;
    mutable std::optional<vistra::Box> programm_;
    QPoint hoverAt_;
    QTimer hover_;
    std::string painted_;
    std::vector<PaintedLabel> labels_;
    QRect status_;
    QString statusText_;
    QRect statusTextRect_;
    // The scene's note as last shown, and the note the engineer acted after (shown no more).
    std::string notizGezeigt_;
    std::string notizGelesen_;
    std::size_t weggelassen_ = 0;
    QRegion inhalt_;
};

}  // namespace ui_qt
