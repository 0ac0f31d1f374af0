#pragma once
// CVistra2D: the operations of the 2D graph control, as every drawing of the
// module calls them. Implemented by vistra::Scene2D (retained, renders to PNG,
// SVG and PDF) and vistra::RecordingGraph2D (logs every call, for tests).
//
// A drawing is: Clear, set-up (coordinate system, axes, menu entries, view
// window), drawing calls interleaved with SetPen and SetPickId, Refresh.
// Coordinates are drawing units (the slab is drawn in metres); colours are
// 0x00BBGGRR. Objects with a non-finite coordinate, polygons with fewer than
// three points and field triangles with a non-finite vertex are not drawn; the
// scene counts them. Arrays: n is the length of the shorter span.

#include <cstdint>
#include <span>
#include <string>

#include "platform/vistra/events2d.h"
#include "platform/vistra/status.h"

class CVistra2D {
public:
    virtual ~CVistra2D() = default;

    // Removes every drawn object (pen, pick id, view, menu and kept iso field stay).
    virtual void Clear() = 0;
    // false: display only, no events (legend graphs).
    virtual void SetInteractive(bool interactive) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    // Closed polygon, filled or outlined by the pen's fill mode.
    virtual void DrawPolygon(std::span<const double> x, std::span<const double> y) = 0;
    // Axis-parallel rectangle by two opposite corners, filled or outlined by the fill mode.
    virtual void DrawRectangle(double x1, double y1, double x2, double y2) = 0;
    // Text `height` drawing units high.
    virtual void DrawScaledText(double x, double y, double angle, double height, const std::string& text) = 0;
    // Text anchored at its lower left corner (x, y), angle in degrees, size in points whatever the zoom.
    virtual void DrawText(double x, double y, double angle, int fontSize, const std::string& text) = 0;
    // The name of a line (a line, a section line, a wall or a beam) from (x1, y1) to (x2, y2): drawn as
    // DrawText at the line's midpoint, and a picture that moves labels clear of others keeps it beside
    // its line, `clearance` drawing units off it (half a band's width) and a few pixels more, anywhere
    // along it; one that finds no such place is led off to a free place nearby with a leader to the
    // line's midpoint, else left out.
    virtual void DrawLineText(double x1, double y1, double x2, double y2, double clearance, int fontSize,
                              const std::string& text) {
        (void)clearance;
        DrawText(0.5 * (x1 + x2), 0.5 * (y1 + y2), 0.0, fontSize, text);
    }
    // A value that belongs to an area (a load on a plate), drawn as DrawText at (x, y): a picture that moves
    // labels keeps it inside the area, beside its anchor or anywhere in the area's free space. The area
    // is the contours (xs, ys), the first `contourSizes[0]` points the first contour and so on, inside by
    // the even-odd rule (a plate's outline and the outlines of its openings).
    virtual void DrawAreaText(double x, double y, std::span<const double> xs, std::span<const double> ys,
                              std::span<const int> contourSizes, int fontSize, const std::string& text) {
        (void)xs, (void)ys, (void)contourSizes;
        DrawText(x, y, 0.0, fontSize, text);
    }
    // The texts drawn from now on are never left out of a crowded picture (a verdict the user must read):
    // they are placed before the others, and one that finds no free place beside its anchor stands at the
    // nearest free one with a leader.
    virtual void KeepTexts(bool keep) { (void)keep; }
    // How to read the drawing, where not every object carries its label (a legend's line); empty for
    // none. A picture prints it in a band under the drawing, the screen in the plan's status line; Clear
    // removes it with the drawing.
    virtual void SetNote(const std::string& text) { (void)text; }
    // Leader line from (x1, y1) to (x2, y2) with the text at its end, `height` drawing units high.
    virtual void DrawLeaderText(double x1, double y1, double x2, double y2, double angle, double height,
                                const std::string& text) = 0;
    // Dimension line with the text `height` drawing units high (see DrawDimension).
    virtual void DrawScaledDimension(double x1, double y1, double x2, double y2, double dirX, double dirY,
                                     double offset, double height, const std::string& text, int decimals,
                                     bool flag, int side) = 0;
    // Dimension of the distance between two points. (dirX, dirY) leads from the points to the dimension
    // line (its length is the line's distance from them); the line stands square to it, so the value is
    // the distance of the points measured across that direction. The extension lines run |offset|
    // drawing units past the line. An empty text writes the value with `decimals` decimals; side 0 puts
    // the text on the far side of the line from the points, any other value on the near side.
    virtual void DrawDimension(double x1, double y1, double x2, double y2, double dirX, double dirY,
                               int fontSize, double offset, const std::string& text, int decimals, bool flag,
                               int side) = 0;
    virtual void Refresh() = 0;
    // Pixel rectangle of the drawing area.
    virtual void SetClientArea(int x, int y, int cx, int cy) = 0;
    virtual void EnableZoom(bool enable) = 0;
    // Id of the objects drawn next. Mode 3: the user may pick them (ObjectPicked reports the id); mode 0:
    // the id serves DeleteObjects and HighlightObject only. Id 1 marks the objects of a running graphic
    // input and -1 temporary rubber-band objects: neither is ever picked.
    virtual void SetPickId(std::int32_t id, std::int32_t mode) = 0;
    // Arc around (cx, cy), counter-clockwise in drawing units from (x1, y1) to (x2, y2); equal ends give a
    // full circle (filled by the fill mode).
    virtual void DrawArc(double cx, double cy, double x1, double y1, double x2, double y2) = 0;
    // Snap marker of the kind at (x, y); all zeros hide it.
    virtual void SetSnapMarker(double x, double y, int kind) = 0;
    // true: the graph raises MouseMove.
    virtual void EnableMouseTracking(bool enable) = 0;
    // Removes the objects of the id (-1: the rubber-band objects).
    virtual void DeleteObjects(std::int32_t id) = 0;
    // 1 while a graphic input runs (a click is a coordinate input), 0 otherwise.
    virtual void SetInputMode(std::int32_t mode) = 0;
    // Circle of radius r drawing units; r = 0 draws a dot.
    virtual void DrawCircle(double x, double y, double r) = 0;
    virtual void SetStatusText(const std::string& text, int fontSize, int height) = 0;
    // Width of the text in drawing units at the current view (real font metrics; works without a window,
    // from the client area and the view window).
    virtual double GetTextWidth(int fontSize, const std::string& text) = 0;
    // Visible window in drawing units; (0, 0, 0, 0) shows the whole drawing.
    virtual void SetViewWindow(double xmin, double ymin, double xmax, double ymax) = 0;
    virtual void SetPen(std::int32_t colour, std::int32_t lineStyle, std::int32_t fillMode, bool flag) = 0;
    // Rubber-band line; all zeros hide it.
    virtual void SetRubberLine(double x1, double y1, double x2, double y2, std::int32_t, std::int32_t) = 0;
    // Draws the objects of the id with the colour and style codes (as SetPen) until the next Clear.
    virtual void HighlightObject(std::int32_t id, std::int32_t colour, std::int32_t lineStyle,
                                 std::int32_t fillMode) = 0;
    // Writes the drawing as a picture: PNG, SVG or PDF by the extension (anything else: PNG), in the
    // size of the client area.
    virtual vistra::Status SaveAsFile(const std::string& path) = 0;
    // Origin and screen directions of the x and y axes; (0, 0, 1, 0, 0, -1) makes y point up.
    virtual void SetCoordinateSystem(double x0, double y0, double xx, double xy, double yx, double yy) = 0;
    // Colour-banded field: nine doubles (x, y, value) × 3 per triangle, nColours bands from vMin to vMax;
    // grey != 0 uses grey steps.
    virtual void DrawIsoAreas(std::span<const double> points, double vMin, double vMax, std::int32_t nColours,
                              std::int32_t grey) = 0;
    // As DrawIsoAreas, with iso lines at the band boundaries labelled in the number format (e.g. "%.2lf")
    // every labelSpacing drawing units, labelHeight drawing units high.
    virtual void DrawIsoAreasLabelled(std::span<const double> points, double vMin, double vMax,
                                      std::int32_t nColours, std::int32_t grey,
                                      const std::string& numberFormat, double labelSpacing,
                                      double labelHeight) = 0;
    virtual void EnableToolTips(bool enable, std::int32_t delay) = 0;
    virtual void SetToolTipText(const std::string& text) = 0;
    // Keeps a triangle field (layout as DrawIsoAreas) for iso-line extraction without drawing it.
    virtual void SetIsoLineField(std::span<const double> points, double vMin, double vMax,
                                 std::int32_t nColours) = 0;
    // Number of separate iso lines of the value in the kept field.
    virtual std::int32_t GetIsoLineCount(double value) = 0;
    // Number of points of each iso line (as many as `counts` holds).
    virtual void GetIsoLineSizes(double value, std::span<std::int32_t> counts) = 0;
    virtual void ClearIsoLines() = 0;
    // Points of iso line `line` (from 0), as many as x and y hold; a closed line repeats its first point.
    virtual void GetIsoLinePoints(double value, std::int32_t line, std::span<double> x,
                                  std::span<double> y) = 0;
    // Context-menu entry; choosing it raises MenuCommand with the command.
    virtual void AddMenuItem(const std::string& text, std::int32_t command, bool enabled, bool flag) = 0;
    virtual void ShowAxes(bool show, bool, const std::string& xLabel, bool, const std::string& yLabel) = 0;
    // Closes a run of primitives before the pen changes.
    virtual void CloseGroup() = 0;
    // Writes the drawing as XML (data/vistra_scene.xsd).
    virtual vistra::Status ExportXml(const std::string& path) = 0;

    // Beyond the control's own set.
    // Open polyline.
    virtual void DrawPolyline(std::span<const double> x, std::span<const double> y) = 0;
    // Polygon with holes: counts gives the points of each contour (outline first), x and y all contours
    // one after another; filled (even-odd) or outlined by the fill mode.
    virtual void DrawPolygonWithHoles(std::span<const std::int32_t> counts, std::span<const double> x,
                                      std::span<const double> y) = 0;
    // Arrow from (x1, y1) with its head at (x2, y2), the head headSize drawing units long.
    virtual void DrawArrow(double x1, double y1, double x2, double y2, double headSize) = 0;
    // As DrawIsoAreas with colours running continuously from vMin to vMax.
    virtual void DrawSmoothAreas(std::span<const double> points, double vMin, double vMax,
                                 std::int32_t grey) = 0;
    // Layer of the objects drawn next (0 by default); hidden layers are neither drawn nor picked.
    virtual void SetLayer(std::int32_t layer) = 0;
    virtual void ShowLayer(std::int32_t layer, bool show) = 0;
    // Handlers of the graph's events.
    virtual void SetEventHandlers(vistra::Graph2DEvents events) = 0;
};
