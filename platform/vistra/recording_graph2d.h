#pragma once
// RecordingGraph2D: a 2D graph for tests. It logs every call as one line (call_log.h) and
// forwards it to a retained Scene2D, so hit tests, events and pictures work as
// in a real graph while a test reads what a drawing asked for.

#include <string>
#include <vector>

#include "platform/vistra/scene2d.h"

namespace vistra {

// It is a CVistra2D itself, so it fits wherever drawing code takes the interface by pointer or
// reference. Since the class is final, no subclass can override a call and break the pairing of
// log and scene.
class RecordingGraph2D final : public CVistra2D {
public:
    void Clear() override;
    void SetInteractive(bool interactive) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    // Spans are views without ownership, here and in the calls below, so the caller's arrays must
    // stay alive until the call returns.
    void DrawPolygon(std::span<const double> x, std::span<const double> y) override;
    void DrawRectangle(double x1, double y1, double x2, double y2) override;
    void DrawScaledText(double x, double y, double angle, double height, const std::string& text) override;
    void DrawText(double x, double y, double angle, int fontSize, const std::string& text) override;
    void DrawLineText(double x1, double y1, double x2, double y2, double clearance, int fontSize,
                      const std::string& text) override;
    void DrawAreaText(double x, double y, std::span<const double> xs, std::span<const double> ys,
                      std::span<const int> contourSizes, int fontSize, const std::string& text) override;
    // Not logged: how the scene places and explains its texts, not what is drawn.
    void KeepTexts(bool keep) override { scene_.KeepTexts(keep); }
    // A test that sets a note finds no trace of it in Log() and has to ask the scene.
    void SetNote(const std::string& text) override { scene_.SetNote(text); }
    void DrawLeaderText(double x1, double y1, double x2, double y2, double angle, double height,
                        const std::string& text) override;
    void DrawScaledDimension(double x1, double y1, double x2, double y2, double dirX, double dirY,
                             double offset, double height, const std::string& text, int decimals, bool flag,
                             int side) override;
    void DrawDimension(double x1, double y1, double x2, double y2, double dirX, double dirY, int fontSize,
                       double offset, const std::string& text, int decimals, bool flag, int side) override;
    void Refresh() override;
    void SetClientArea(int x, int y, int cx, int cy) override;
    void EnableZoom(bool enable) override;
    void SetPickId(std::int32_t id, std::int32_t mode) override;
    void DrawArc(double cx, double cy, double x1, double y1, double x2, double y2) override;
    void SetSnapMarker(double x, double y, int kind) override;
    void EnableMouseTracking(bool enable) override;
    void DeleteObjects(std::int32_t id) override;
    void SetInputMode(std::int32_t mode) override;
    void DrawCircle(double x, double y, double r) override;
    void SetStatusText(const std::string& text, int fontSize, int height) override;
    double GetTextWidth(int fontSize, const std::string& text) override;
    void SetViewWindow(double xmin, double ymin, double xmax, double ymax) override;
    void SetPen(std::int32_t colour, std::int32_t lineStyle, std::int32_t fillMode, bool flag) override;
    void SetRubberLine(double x1, double y1, double x2, double y2, std::int32_t a4, std::int32_t a5) override;
    void HighlightObject(std::int32_t id, std::int32_t colour, std::int32_t lineStyle,
                         std::int32_t fillMode) override;
    vistra::Status SaveAsFile(const std::string& path) override;
    void SetCoordinateSystem(double x0, double y0, double xx, double xy, double yx, double yy) override;
    void DrawIsoAreas(std::span<const double> points, double vMin, double vMax, std::int32_t nColours,
                      std::int32_t grey) override;
    void DrawIsoAreasLabelled(std::span<const double> points, double vMin, double vMax, std::int32_t nColours,
                              std::int32_t grey, const std::string& numberFormat, double labelSpacing,
                              double labelHeight) override;
    void EnableToolTips(bool enable, std::int32_t delay) override;
    void SetToolTipText(const std::string& text) override;
    void SetIsoLineField(std::span<const double> points, double vMin, double vMax,
                         std::int32_t nColours) override;
    std::int32_t GetIsoLineCount(double value) override;
    // The writable span is an output. It cannot grow, so the caller must settle the size of its
    // storage before the call.
    void GetIsoLineSizes(double value, std::span<std::int32_t> counts) override;
    void ClearIsoLines() override;
    // x and y are outputs too and write straight through to the caller's arrays.
    void GetIsoLinePoints(double value, std::int32_t line, std::span<double> x, std::span<double> y) override;
    void AddMenuItem(const std::string& text, std::int32_t command, bool enabled, bool flag) override;
    void ShowAxes(bool show, bool a1, const std::string& xLabel, bool a3, const std::string& yLabel) override;
    void CloseGroup() override;
    vistra::Status ExportXml(const std::string& path) override;
    void DrawPolyline(std::span<const double> x, std::span<const double> y) override;
    void DrawPolygonWithHoles(std::span<const std::int32_t> counts, std::span<const double> x,
                              std::span<const double> y) override;
    void DrawArrow(double x1, double y1, double x2, double y2, double headSize) override;
    void DrawSmoothAreas(std::span<const double> points, double vMin, double vMax,
                         std::int32_t grey) override;
    void SetLayer(std::int32_t layer) override;
    void ShowLayer(std::int32_t layer, bool show) override;
    // The handlers are taken by value, so a caller may move its own set in.
    void SetEventHandlers(vistra::Graph2DEvents events) override;

    // Lines stand in call order. The reference follows later calls, and growth may move the
    // strings, so copy the vector to compare a before with an after instead of holding on to one
    // line.
    const std::vector<std::string>& Log() const { return log_; }
    // Separates set-up from the step under test: objects already drawn stay in the scene, and the
    // log starts again from empty.
    void ClearLog() { log_.clear(); }
    // Gives tests the full scene, for instance to trigger input on it. What is changed this way
    // bypasses the log.
    Scene2D& Scene() { return scene_; }
    const Scene2D& Scene() const { return scene_; }

private:
    // Held by value, so references obtained from Scene() end with the graph.
    Scene2D scene_;
    // Grows with the logged calls until ClearLog() empties it.
    std::vector<std::string> log_;
};

}  // namespace vistra
