#pragma once
// Scene2D: the retained 2D graph. It keeps what is drawn into it (objects with
// pen, pick id, layer and group), the view (coordinate system, view window,
// pixel size of the drawing area), the control state (status line, tool tip,
// menu, axes, snap marker, rubber line, input and tracking switches) and a kept
// iso-line field. It answers hit tests, highlights and deletes by id, fits its
// window, writes pictures and XML, and turns user gestures (injected by tests
// or by a window adapter) into the events of Graph2DEvents.
//
// Gestures: a click raises ObjectPicked with the id of the object drawn under
// pick mode 3 at that place, or 0 on the background; while a graphic input
// runs (input mode 1) it raises Click with the coordinates first. A double click asks
// to edit the object picked last (EditObject); a drag moves it (Drag, only when
// an object is picked); a cursor move raises MouseMove while tracking is on; a
// resting cursor raises Hover; a chosen menu entry raises MenuCommand when it
// exists and is enabled. A display-only graph raises nothing.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/vistra/graph2d.h"
#include "platform/vistra/iso_lines.h"
#include "platform/vistra/label_layout.h"
#include "platform/vistra/object2d.h"
#include "platform/vistra/picture_options.h"
#include "platform/vistra/view_transform.h"

typedef struct _cairo cairo_t;

namespace vistra {

struct MenuItem {
    std::string text;
    std::int32_t command = 0;
    bool enabled = true;
};

struct Axes {
    bool shown = false;
    std::string xLabel;
    std::string yLabel;
};

struct SnapMarker {
    Pt at;
    int kind = 0;  // 0: hidden
};

class Scene2D final : public CVistra2D {
public:
    Scene2D();

    // CVistra2D
    void Clear() override;
    void SetInteractive(bool interactive) override { interactive_ = interactive; }
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawPolygon(std::span<const double> x, std::span<const double> y) override;
    void DrawRectangle(double x1, double y1, double x2, double y2) override;
    void DrawScaledText(double x, double y, double angle, double height, const std::string& text) override;
    void DrawText(double x, double y, double angle, int fontSize, const std::string& text) override;
    void DrawLineText(double x1, double y1, double x2, double y2, double clearance, int fontSize,
                      const std::string& text) override;
    void DrawAreaText(double x, double y, std::span<const double> xs, std::span<const double> ys,
                      std::span<const int> contourSizes, int fontSize, const std::string& text) override;
    void KeepTexts(bool keep) override { keepTexts_ = keep; }
    void SetNote(const std::string& text) override { note_ = text; }
    const std::string& Note() const { return note_; }
    void DrawLeaderText(double x1, double y1, double x2, double y2, double angle, double height,
                        const std::string& text) override;
    void DrawScaledDimension(double x1, double y1, double x2, double y2, double dirX, double dirY,
                             double offset, double height, const std::string& text, int decimals, bool flag,
                             int side) override;
    void DrawDimension(double x1, double y1, double x2, double y2, double dirX, double dirY, int fontSize,
                       double offset, const std::string& text, int decimals, bool flag, int side) override;
    void Refresh() override { ++refreshCount_; }
    void SetClientArea(int x, int y, int cx, int cy) override;
    void EnableZoom(bool enable) override { zoomEnabled_ = enable; }
    void SetPickId(std::int32_t id, std::int32_t mode) override;
    void DrawArc(double cx, double cy, double x1, double y1, double x2, double y2) override;
    void SetSnapMarker(double x, double y, int kind) override;
    void EnableMouseTracking(bool enable) override { mouseTracking_ = enable; }
    void DeleteObjects(std::int32_t id) override;
    void SetInputMode(std::int32_t mode) override { inputMode_ = mode; }
    void DrawCircle(double x, double y, double r) override;
    void SetStatusText(const std::string& text, int fontSize, int height) override;
    double GetTextWidth(int fontSize, const std::string& text) override;
    void SetViewWindow(double xmin, double ymin, double xmax, double ymax) override;
    void SetPen(std::int32_t colour, std::int32_t lineStyle, std::int32_t fillMode, bool flag) override;
    void SetRubberLine(double x1, double y1, double x2, double y2, std::int32_t, std::int32_t) override;
    void HighlightObject(std::int32_t id, std::int32_t colour, std::int32_t lineStyle,
                         std::int32_t fillMode) override;
    Status SaveAsFile(const std::string& path) override;
    void SetCoordinateSystem(double x0, double y0, double xx, double xy, double yx, double yy) override;
    void DrawIsoAreas(std::span<const double> points, double vMin, double vMax, std::int32_t nColours,
                      std::int32_t grey) override;
    void DrawIsoAreasLabelled(std::span<const double> points, double vMin, double vMax, std::int32_t nColours,
                              std::int32_t grey, const std::string& numberFormat, double labelSpacing,
                              double labelHeight) override;
    void EnableToolTips(bool enable, std::int32_t delay) override;
    void SetToolTipText(const std::string& text) override { toolTip_ = text; }
    void SetIsoLineField(std::span<const double> points, double vMin, double vMax,
                         std::int32_t nColours) override;
    std::int32_t GetIsoLineCount(double value) override;
    void GetIsoLineSizes(double value, std::span<std::int32_t> counts) override;
    void ClearIsoLines() override;
    void GetIsoLinePoints(double value, std::int32_t line, std::span<double> x, std::span<double> y) override;
    void AddMenuItem(const std::string& text, std::int32_t command, bool enabled, bool flag) override;
    void ShowAxes(bool show, bool, const std::string& xLabel, bool, const std::string& yLabel) override;
    void CloseGroup() override { ++group_; }
    Status ExportXml(const std::string& path) override;
    void DrawPolyline(std::span<const double> x, std::span<const double> y) override;
    void DrawPolygonWithHoles(std::span<const std::int32_t> counts, std::span<const double> x,
                              std::span<const double> y) override;
    void DrawArrow(double x1, double y1, double x2, double y2, double headSize) override;
    void DrawSmoothAreas(std::span<const double> points, double vMin, double vMax,
                         std::int32_t grey) override;
    void SetLayer(std::int32_t layer) override { layer_ = layer; }
    void ShowLayer(std::int32_t layer, bool show) override;
    void SetEventHandlers(Graph2DEvents events) override { events_ = std::move(events); }
    const Graph2DEvents& EventHandlers() const { return events_; }

    // Pictures of any size, apart from the client area. A picture written without some of its labels
    // (no free place in a crowded drawing) is ok with a message saying how many; `labelsLeftOut`, when
    // given, gets their number.
    Status SavePicture(const std::string& path, const PictureOptions& options,
                       std::size_t* labelsLeftOut = nullptr) const;
    // Draws the drawing area of a picture or of a window of that size (pixels, below any title band): the
    // view fitted or set, every label moved clear of those placed before it. The screen and the pictures
    // both draw through here, so that a label reads on screen where it reads in the report. Returns the
    // layout drawn.
    LabelLayout Draw(cairo_t* cr, double width, double height, double fontScale = 1.0) const;
    // Title lines printed over the drawing in pictures (10 pt, left-aligned, in a band of their own above
    // the drawing area, so they never cover it); not part of the drawing, kept across Clear.
    void SetPictureTitle(std::vector<std::string> lines) { title_ = std::move(lines); }
    const std::vector<std::string>& PictureTitle() const { return title_; }
    // Height in pixels of the title band of a picture drawn with that font divisor (0 without title).
    double TitleBandHeight(double fontScale = 1.0) const;

    // Gestures, at drawing coordinates.
    void UserClick(double x, double y);
    void UserDoubleClick();
    void UserDrag(double dx, double dy);
    void UserMouseMove(double x, double y);
    void UserHover(double x, double y);
    void UserMenuCommand(std::int32_t command);
    void UserKey(std::int32_t taste);

    // Id of the topmost visible object drawn under pick mode 3 at the point, 0 for none; a line, outline
    // or dot beats a label above it; labels where the client area's layout places them.
    std::int32_t PickAt(double x, double y) const;

    // State, for the renderers and for tests.
    const std::vector<Object2D>& Objects() const { return objects_; }
    bool LayerShown(std::int32_t layer) const { return !hiddenLayers_.contains(layer); }
    const CoordinateSystem& Coordinates() const { return cs_; }
    // The window set, or the fitted window of everything drawn when none is set.
    Box ViewWindow() const;
    // The window set by SetViewWindow, if any.
    const std::optional<Box>& WindowSet() const { return window_; }
    // Box around every visible object (empty for an empty scene).
    Box Extents() const;
    ViewTransform View() const { return View(clientWidth_, clientHeight_); }
    // The view of a picture of that size (its drawing area without a title band): the window set, or
    // the window fitted to everything drawn, texts included, at that size.
    ViewTransform View(double width, double height) const;
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    const Pen& CurrentPen() const { return pen_; }
    const std::string& StatusText() const { return statusText_; }
    const std::string& ToolTipText() const { return toolTip_; }
    bool ToolTipsEnabled() const { return toolTips_; }
    const std::vector<MenuItem>& Menu() const { return menu_; }
    const Axes& AxesShown() const { return axes_; }
    const SnapMarker& Snap() const { return snap_; }
    const std::optional<std::pair<Pt, Pt>>& RubberLine() const { return rubber_; }
    bool Interactive() const { return interactive_; }
    // A picture on screen beside the input, small and redrawn at every edit: a label with no free
    // place beside its object is left out rather than moved away or drawn over another, and the
    // labels may not shrink the drawing below a share of the picture (label_layout.h).
    void SetCrowdedLabelsLeftOut(bool leftOut) { crowdedLabelsLeftOut_ = leftOut; }
    bool CrowdedLabelsLeftOut() const { return crowdedLabelsLeftOut_; }
    // The smallest height (pixels) its texts are laid out, drawn and picked at: a scene on screen reads at
    // the dialogs' smallest font however small its texts are asked (0, the default: as asked).
    void SetMinimumTextPixels(double pixels);
    double MinimumTextPixels() const { return minimumTextPixels_; }
    bool ZoomEnabled() const { return zoomEnabled_; }
    bool MouseTracking() const { return mouseTracking_; }
    std::int32_t InputMode() const { return inputMode_; }
    std::int32_t LastPicked() const { return lastPicked_; }
    int RefreshCount() const { return refreshCount_; }
    // Objects and field triangles refused since the last Clear (non-finite numbers, too few points).
    int SkippedCount() const { return skipped_; }

private:
    Object2D& Add(ObjectKind kind, std::vector<Pt> points);
    bool Accept(std::initializer_list<double> numbers);
    void AddField(std::span<const double> points, double vMin, double vMax, std::int32_t bands, bool grey,
                  bool smooth, bool labelled, const std::string& format, double spacing, double height);
    void AddDimension(double x1, double y1, double x2, double y2, double dirX, double dirY, double offset,
                      const TextData& text, int decimals, int side);
    const std::vector<IsoLine>& KeptIsoLines(double value);

    std::vector<Object2D> objects_;
    Pen pen_;
    std::int32_t pickId_ = 0;
    bool keepTexts_ = false;
    std::int32_t pickMode_ = 0;
    std::int32_t layer_ = 0;
    std::int32_t group_ = 0;
    std::set<std::int32_t> hiddenLayers_;
    CoordinateSystem cs_;
    std::optional<Box> window_;
    int clientWidth_ = 800;
    int clientHeight_ = 600;
    bool interactive_ = true;
    bool crowdedLabelsLeftOut_ = false;
    double minimumTextPixels_ = 0.0;
    bool zoomEnabled_ = true;
    bool mouseTracking_ = false;
    bool toolTips_ = false;
    std::int32_t inputMode_ = 0;
    std::string statusText_;
    std::string note_;
    std::string toolTip_;
    std::vector<MenuItem> menu_;
    Axes axes_;
    SnapMarker snap_;
    std::optional<std::pair<Pt, Pt>> rubber_;
    int refreshCount_ = 0;
    int skipped_ = 0;
    std::int32_t lastPicked_ = 0;
    Graph2DEvents events_;
    // The kept iso-line field and the lines of the level asked last.
    std::vector<double> isoField_;
    std::optional<double> isoLevel_;
    std::vector<IsoLine> isoLines_;
    std::vector<std::string> title_;
};

}  // namespace vistra
