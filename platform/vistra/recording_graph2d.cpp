/*
 * Writes down each call as a line of text and then passes it on, so that log_ holds the sequence
 * of calls while scene_ does the work. A method builds its line with CallLine, appends it to log_
 * and calls the method of the same name on scene_ with the arguments it was given. Results come
 * from scene_ and aren't logged. Arguments appear in parameter order, except that DrawLineText and
 * DrawAreaText log a DrawText and SetEventHandlers logs its bare name. A new method has to keep to
 * this pattern, otherwise log and scene drift apart.
 */
#include "platform/vistra/recording_graph2d.h"

#include "platform/vistra/call_log.h"

namespace vistra {

void RecordingGraph2D::Clear() {
    // Clearing goes to the scene alone: log_ keeps its earlier lines and gains one, so the record
    // runs on across several drawings.
    log_.push_back(CallLine("Clear").Done());
    scene_.Clear();
}

void RecordingGraph2D::SetInteractive(bool interactive) {
    log_.push_back(CallLine("SetInteractive").Arg(interactive).Done());
    scene_.SetInteractive(interactive);
}

void RecordingGraph2D::DrawLine(double x1, double y1, double x2, double y2) {
    // The line goes into the log before the scene is called. If the scene throws, the log still
    // names the call during which it happened.
    log_.push_back(CallLine("DrawLine").Arg(x1).Arg(y1).Arg(x2).Arg(y2).Done());
    scene_.DrawLine(x1, y1, x2, y2);
}

void RecordingGraph2D::DrawPolygon(std::span<const double> x, std::span<const double> y) {
    // The spans are borrowed from the caller: both are read for the log and then handed on,
    // without their elements being copied for the scene.
    log_.push_back(CallLine("DrawPolygon").Arg(x).Arg(y).Done());
    scene_.DrawPolygon(x, y);
}

void RecordingGraph2D::DrawRectangle(double x1, double y1, double x2, double y2) {
    log_.push_back(CallLine("DrawRectangle").Arg(x1).Arg(y1).Arg(x2).Arg(y2).Done());
    scene_.DrawRectangle(x1, y1, x2, y2);
}

void RecordingGraph2D::DrawScaledText(double x, double y, double angle, double height,
                                      const std::string& text) {
    // `height` is a double here, whereas DrawText takes an int font size in the same place; the
    // differing names keep the two apart in the log.
    log_.push_back(CallLine("DrawScaledText").Arg(x).Arg(y).Arg(angle).Arg(height).Arg(text).Done());
    scene_.DrawScaledText(x, y, angle, height, text);
}

void RecordingGraph2D::DrawText(double x, double y, double angle, int fontSize, const std::string& text) {
    log_.push_back(CallLine("DrawText").Arg(x).Arg(y).Arg(angle).Arg(fontSize).Arg(text).Done());
    scene_.DrawText(x, y, angle, fontSize, text);
}

// Logged as the text at the line's midpoint that it draws; the scene keeps the line it names.
void RecordingGraph2D::DrawLineText(double x1, double y1, double x2, double y2, double clearance,
                                    int fontSize, const std::string& text) {
    // A line from (0, 0) to (4, 2) is logged as DrawText at 2, 1 with angle 0. `clearance` and the
    // end points don't appear, so two different lines with the same midpoint, font size and text
    // leave the same log line.
    log_.push_back(CallLine("DrawText")
                       .Arg(0.5 * (x1 + x2))
                       .Arg(0.5 * (y1 + y2))
                       .Arg(0.0)
                       .Arg(fontSize)
                       .Arg(text)
                       .Done());
    scene_.DrawLineText(x1, y1, x2, y2, clearance, fontSize, text);
}

// Logged as the text at its anchor that it draws; the scene keeps the area it stands in.
void RecordingGraph2D::DrawAreaText(double x, double y, std::span<const double> xs,
                                    std::span<const double> ys, std::span<const int> contourSizes,
                                    int fontSize, const std::string& text) {
    // The contours (`xs`, `ys`, `contourSizes`) aren't part of the line, so a change of the area
    // alone doesn't show in the log. The 0.0 fills the angle's place, for which this method has no
    // parameter.
    log_.push_back(CallLine("DrawText").Arg(x).Arg(y).Arg(0.0).Arg(fontSize).Arg(text).Done());
    scene_.DrawAreaText(x, y, xs, ys, contourSizes, fontSize, text);
}

void RecordingGraph2D::DrawLeaderText(double x1, double y1, double x2, double y2, double angle, double height,
                                      const std::string& text) {
    log_.push_back(
        CallLine("DrawLeaderText").Arg(x1).Arg(y1).Arg(x2).Arg(y2).Arg(angle).Arg(height).Arg(text).Done());
    scene_.DrawLeaderText(x1, y1, x2, y2, angle, height, text);
}

void RecordingGraph2D::DrawScaledDimension(double x1, double y1, double x2, double y2, double dirX,
                                           double dirY, double offset, double height, const std::string& text,
                                           int decimals, bool flag, int side) {
    // `offset` comes before `height` here, while DrawDimension puts its font size before the
    // offset, so lines of the two can't be compared position by position.
    log_.push_back(CallLine("DrawScaledDimension")
                       .Arg(x1)
                       .Arg(y1)
                       .Arg(x2)
                       .Arg(y2)
                       .Arg(dirX)
                       .Arg(dirY)
                       .Arg(offset)
                       .Arg(height)
                       .Arg(text)
                       .Arg(decimals)
                       .Arg(flag)
                       .Arg(side)
                       .Done());
    scene_.DrawScaledDimension(x1, y1, x2, y2, dirX, dirY, offset, height, text, decimals, flag, side);
}

void RecordingGraph2D::DrawDimension(double x1, double y1, double x2, double y2, double dirX, double dirY,
                                     int fontSize, double offset, const std::string& text, int decimals,
                                     bool flag, int side) {
    // `fontSize` is an int and `offset` a double, but swapping them would still compile, here as
    // well as in the call to the scene; the order has to be checked against the signature.
    log_.push_back(CallLine("DrawDimension")
                       .Arg(x1)
                       .Arg(y1)
                       .Arg(x2)
                       .Arg(y2)
                       .Arg(dirX)
                       .Arg(dirY)
                       .Arg(fontSize)
                       .Arg(offset)
                       .Arg(text)
                       .Arg(decimals)
                       .Arg(flag)
                       .Arg(side)
                       .Done());
    scene_.DrawDimension(x1, y1, x2, y2, dirX, dirY, fontSize, offset, text, decimals, flag, side);
}

void RecordingGraph2D::Refresh() {
    // Logged although it has no arguments: its position among the other lines shows what had been
    // issued by then.
    log_.push_back(CallLine("Refresh").Done());
    scene_.Refresh();
}

void RecordingGraph2D::SetClientArea(int x, int y, int cx, int cy) {
    log_.push_back(CallLine("SetClientArea").Arg(x).Arg(y).Arg(cx).Arg(cy).Done());
    scene_.SetClientArea(x, y, cx, cy);
}

void RecordingGraph2D::EnableZoom(bool enable) {
    log_.push_back(CallLine("EnableZoom").Arg(enable).Done());
    scene_.EnableZoom(enable);
}

void RecordingGraph2D::SetPickId(std::int32_t id, std::int32_t mode) {
    log_.push_back(CallLine("SetPickId").Arg(id).Arg(mode).Done());
    scene_.SetPickId(id, mode);
}

void RecordingGraph2D::DrawArc(double cx, double cy, double x1, double y1, double x2, double y2) {
    log_.push_back(CallLine("DrawArc").Arg(cx).Arg(cy).Arg(x1).Arg(y1).Arg(x2).Arg(y2).Done());
    scene_.DrawArc(cx, cy, x1, y1, x2, y2);
}

void RecordingGraph2D::SetSnapMarker(double x, double y, int kind) {
    log_.push_back(CallLine("SetSnapMarker").Arg(x).Arg(y).Arg(kind).Done());
    scene_.SetSnapMarker(x, y, kind);
}

void RecordingGraph2D::EnableMouseTracking(bool enable) {
    log_.push_back(CallLine("EnableMouseTracking").Arg(enable).Done());
    scene_.EnableMouseTracking(enable);
}

void RecordingGraph2D::DeleteObjects(std::int32_t id) {
    // The log isn't edited: lines of objects drawn before stay, and the deletion is recorded as
    // one more line.
    log_.push_back(CallLine("DeleteObjects").Arg(id).Done());
    scene_.DeleteObjects(id);
}

void RecordingGraph2D::SetInputMode(std::int32_t mode) {
    log_.push_back(CallLine("SetInputMode").Arg(mode).Done());
    scene_.SetInputMode(mode);
}

void RecordingGraph2D::DrawCircle(double x, double y, double r) {
    log_.push_back(CallLine("DrawCircle").Arg(x).Arg(y).Arg(r).Done());
    scene_.DrawCircle(x, y, r);
}

void RecordingGraph2D::SetStatusText(const std::string& text, int fontSize, int height) {
    log_.push_back(CallLine("SetStatusText").Arg(text).Arg(fontSize).Arg(height).Done());
    scene_.SetStatusText(text, fontSize, height);
}

double RecordingGraph2D::GetTextWidth(int fontSize, const std::string& text) {
    // A query, yet it is logged too, so the log shows measuring in sequence with drawing. The
    // width returned is the scene's and doesn't appear in the line.
    log_.push_back(CallLine("GetTextWidth").Arg(fontSize).Arg(text).Done());
    return scene_.GetTextWidth(fontSize, text);
}

void RecordingGraph2D::SetViewWindow(double xmin, double ymin, double xmax, double ymax) {
    log_.push_back(CallLine("SetViewWindow").Arg(xmin).Arg(ymin).Arg(xmax).Arg(ymax).Done());
    scene_.SetViewWindow(xmin, ymin, xmax, ymax);
}

void RecordingGraph2D::SetPen(std::int32_t colour, std::int32_t lineStyle, std::int32_t fillMode, bool flag) {
    // Drawing lines in the log don't repeat the pen. Whoever reads them has to carry the latest
    // SetPen line forward, so this call must keep its place in the sequence.
    log_.push_back(CallLine("SetPen").Arg(colour).Arg(lineStyle).Arg(fillMode).Arg(flag).Done());
    scene_.SetPen(colour, lineStyle, fillMode, flag);
}

void RecordingGraph2D::SetRubberLine(double x1, double y1, double x2, double y2, std::int32_t a4,
                                     std::int32_t a5) {
    // `a4` and `a5` pass through uninterpreted. Both have the same type, so the compiler wouldn't
    // notice if they were swapped in one of the two calls.
    log_.push_back(CallLine("SetRubberLine").Arg(x1).Arg(y1).Arg(x2).Arg(y2).Arg(a4).Arg(a5).Done());
    scene_.SetRubberLine(x1, y1, x2, y2, a4, a5);
}

void RecordingGraph2D::HighlightObject(std::int32_t id, std::int32_t colour, std::int32_t lineStyle,
                                       std::int32_t fillMode) {
    log_.push_back(CallLine("HighlightObject").Arg(id).Arg(colour).Arg(lineStyle).Arg(fillMode).Done());
    scene_.HighlightObject(id, colour, lineStyle, fillMode);
}

Status RecordingGraph2D::SaveAsFile(const std::string& path) {
    // The call is logged whether or not saving succeeds; a failure shows in the Status, which goes
    // back to the caller unchanged.
    log_.push_back(CallLine("SaveAsFile").Arg(path).Done());
    return scene_.SaveAsFile(path);
}

void RecordingGraph2D::SetCoordinateSystem(double x0, double y0, double xx, double xy, double yx, double yy) {
    log_.push_back(CallLine("SetCoordinateSystem").Arg(x0).Arg(y0).Arg(xx).Arg(xy).Arg(yx).Arg(yy).Done());
    scene_.SetCoordinateSystem(x0, y0, xx, xy, yx, yy);
}

void RecordingGraph2D::DrawIsoAreas(std::span<const double> points, double vMin, double vMax,
                                    std::int32_t nColours, std::int32_t grey) {
    log_.push_back(CallLine("DrawIsoAreas").Arg(points).Arg(vMin).Arg(vMax).Arg(nColours).Arg(grey).Done());
    scene_.DrawIsoAreas(points, vMin, vMax, nColours, grey);
}

void RecordingGraph2D::DrawIsoAreasLabelled(std::span<const double> points, double vMin, double vMax,
                                            std::int32_t nColours, std::int32_t grey,
                                            const std::string& numberFormat, double labelSpacing,
                                            double labelHeight) {
    // The first five arguments are those of DrawIsoAreas in the same order; number format, label
    // spacing and label height follow.
    log_.push_back(CallLine("DrawIsoAreasLabelled")
                       .Arg(points)
                       .Arg(vMin)
                       .Arg(vMax)
                       .Arg(nColours)
                       .Arg(grey)
                       .Arg(numberFormat)
                       .Arg(labelSpacing)
                       .Arg(labelHeight)
                       .Done());
    scene_.DrawIsoAreasLabelled(points, vMin, vMax, nColours, grey, numberFormat, labelSpacing, labelHeight);
}

void RecordingGraph2D::EnableToolTips(bool enable, std::int32_t delay) {
    log_.push_back(CallLine("EnableToolTips").Arg(enable).Arg(delay).Done());
    scene_.EnableToolTips(enable, delay);
}

void RecordingGraph2D::SetToolTipText(const std::string& text) {
    log_.push_back(CallLine("SetToolTipText").Arg(text).Done());
    scene_.SetToolTipText(text);
}

void RecordingGraph2D::SetIsoLineField(std::span<const double> points, double vMin, double vMax,
                                       std::int32_t nColours) {
    // The field goes to the scene, and nothing of it is kept here but the log line. The queries
    // below are answered by the scene too, so calls have to reach it in the order they were made.
    log_.push_back(CallLine("SetIsoLineField").Arg(points).Arg(vMin).Arg(vMax).Arg(nColours).Done());
    scene_.SetIsoLineField(points, vMin, vMax, nColours);
}

std::int32_t RecordingGraph2D::GetIsoLineCount(double value) {
    log_.push_back(CallLine("GetIsoLineCount").Arg(value).Done());
    return scene_.GetIsoLineCount(value);
}

void RecordingGraph2D::GetIsoLineSizes(double value, std::span<std::int32_t> counts) {
    // The line is built before the scene gets `counts`, so it can't show what the scene writes
    // there. The same holds for `x` and `y` in GetIsoLinePoints.
    log_.push_back(CallLine("GetIsoLineSizes").Arg(value).Arg(counts).Done());
    scene_.GetIsoLineSizes(value, counts);
}

void RecordingGraph2D::ClearIsoLines() {
    log_.push_back(CallLine("ClearIsoLines").Done());
    scene_.ClearIsoLines();
}

void RecordingGraph2D::GetIsoLinePoints(double value, std::int32_t line, std::span<double> x,
                                        std::span<double> y) {
    log_.push_back(CallLine("GetIsoLinePoints").Arg(value).Arg(line).Arg(x).Arg(y).Done());
    scene_.GetIsoLinePoints(value, line, x, y);
}

void RecordingGraph2D::AddMenuItem(const std::string& text, std::int32_t command, bool enabled, bool flag) {
    log_.push_back(CallLine("AddMenuItem").Arg(text).Arg(command).Arg(enabled).Arg(flag).Done());
    scene_.AddMenuItem(text, command, enabled, flag);
}

void RecordingGraph2D::ShowAxes(bool show, bool a1, const std::string& xLabel, bool a3,
                                const std::string& yLabel) {
    log_.push_back(CallLine("ShowAxes").Arg(show).Arg(a1).Arg(xLabel).Arg(a3).Arg(yLabel).Done());
    scene_.ShowAxes(show, a1, xLabel, a3, yLabel);
}

void RecordingGraph2D::CloseGroup() {
    log_.push_back(CallLine("CloseGroup").Done());
    scene_.CloseGroup();
}

Status RecordingGraph2D::ExportXml(const std::string& path) {
    log_.push_back(CallLine("ExportXml").Arg(path).Done());
    return scene_.ExportXml(path);
}

void RecordingGraph2D::DrawPolyline(std::span<const double> x, std::span<const double> y) {
    // Takes the same two spans as DrawPolygon; in the log the name alone tells an open line from a
    // polygon.
    log_.push_back(CallLine("DrawPolyline").Arg(x).Arg(y).Done());
    scene_.DrawPolyline(x, y);
}

void RecordingGraph2D::DrawPolygonWithHoles(std::span<const std::int32_t> counts, std::span<const double> x,
                                            std::span<const double> y) {
    log_.push_back(CallLine("DrawPolygonWithHoles").Arg(counts).Arg(x).Arg(y).Done());
    scene_.DrawPolygonWithHoles(counts, x, y);
}

void RecordingGraph2D::DrawArrow(double x1, double y1, double x2, double y2, double headSize) {
    log_.push_back(CallLine("DrawArrow").Arg(x1).Arg(y1).Arg(x2).Arg(y2).Arg(headSize).Done());
    scene_.DrawArrow(x1, y1, x2, y2, headSize);
}

void RecordingGraph2D::DrawSmoothAreas(std::span<const double> points, double vMin, double vMax,
                                       std::int32_t grey) {
    // There is no number of colours here: `grey` is the fourth argument, where DrawIsoAreas has
    // `nColours`.
    log_.push_back(CallLine("DrawSmoothAreas").Arg(points).Arg(vMin).Arg(vMax).Arg(grey).Done());
    scene_.DrawSmoothAreas(points, vMin, vMax, grey);
}

void RecordingGraph2D::SetLayer(std::int32_t layer) {
    log_.push_back(CallLine("SetLayer").Arg(layer).Done());
    scene_.SetLayer(layer);
}

void RecordingGraph2D::ShowLayer(std::int32_t layer, bool show) {
    // Hiding a layer doesn't silence the log: calls made afterwards are still recorded and passed
    // on.
    log_.push_back(CallLine("ShowLayer").Arg(layer).Arg(show).Done());
    scene_.ShowLayer(layer, show);
}

void RecordingGraph2D::SetEventHandlers(vistra::Graph2DEvents events) {
    // The handlers themselves aren't logged. `events` is this method's own by-value parameter and
    // is moved into the scene's call, so any use of it has to come before that.
    log_.push_back(CallLine("SetEventHandlers").Done());
    scene_.SetEventHandlers(std::move(events));
}

}  // namespace vistra
