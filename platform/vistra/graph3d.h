#pragma once
// CVistra3D: the operations of the 3D graph control, as the 3D drawings call
// them. Implemented by vistra::Scene3D (retained, projected and rendered by
// our own camera) and vistra::RecordingGraph3D (logs every call, for tests).
//
// Coordinates are single-precision (x, y, z) triples in metres with +z
// downward, as the slab's numbers are (loads above the slab at z = -t point
// along +z). Colours are 0x00BBGGRR; 0x01000000 added marks structure under a
// result surface, drawn distinguishably. Every 3D drawing ends with
// CommitFrame: the graph then shows what was drawn since the previous commit.
// Objects with a non-finite coordinate are not drawn; the scene counts them.

#include <cstdint>
#include <span>
#include <string>

#include "platform/vistra/status.h"
#include "platform/vistra/view_block.h"

class CVistra3D {
public:
    virtual ~CVistra3D() = default;

    // Shows the objects drawn since the previous commit, in place of the ones shown before.
    virtual void CommitFrame() = 0;
    // Open polyline through the points.
    virtual void DrawPolyline(std::span<const float> xyz) = 0;
    // Planar polygon filled in the current colour (seen from both sides).
    virtual void DrawPolygon(std::span<const float> xyz, bool filled) = 0;
    // Axis-parallel box by two opposite corners (six floats).
    virtual void DrawBox(std::span<const float> corners, bool, bool) = 0;
    // Registers a cross-section polyline (first coordinate across, second along +z for a horizontal
    // axis) for DrawLoft; returns its handle (> 0), 0 for fewer than three points.
    virtual std::int32_t AddPolylineObject(std::span<const float> xyz) = 0;
    // Solid swept from p1 to p2, section1 at p1 and section2 at p2; negative handles (−h) draw the
    // body's edges only.
    virtual void DrawLoft(std::span<const float> p1, std::span<const float> p2, std::int32_t section1,
                          std::int32_t section2, float) = 0;
    virtual void SetClientArea(int x, int y, int cx, int cy) = 0;
    virtual void SetBackgroundColor(std::int32_t colour) = 0;
    // Load arrow whose tip is at the point, `length` long along the direction, its text at the tail.
    virtual void DrawLoadArrow(std::span<const float> point, std::span<const float> direction, float headSize,
                               float length, const std::string& text) = 0;
    // nArrows arrows along start-end, their lengths from length1 to length2, texts at both ends.
    virtual void DrawLineLoad(std::span<const float> start, std::span<const float> end,
                              std::span<const float> direction, float headSize, float length1, float length2,
                              std::int32_t nArrows, const std::string& text1, const std::string& text2) = 0;
    // An arrow at each of the polygon's points with its own length, the tails joined, the text in the middle.
    virtual void DrawAreaLoad(std::span<const float> points, std::span<const float> direction, float headSize,
                              std::span<const float> lengths, const std::string& text) = 0;
    // Colour and text size of the objects drawn next: a point size, a height in drawing units or both.
    virtual void SetColorAndFont(std::int32_t colour, bool, const std::string& fontName, int fontSize,
                                 float textHeight) = 0;
    virtual void DrawText(std::span<const float> point, const std::string& text) = 0;
    // Dimension line from p3 to p4 with extension lines from p1 and p2, the text at its middle.
    virtual void DrawDimension(std::span<const float> p1, std::span<const float> p2,
                               std::span<const float> p3, std::span<const float> p4,
                               const std::string& text) = 0;
    virtual void SetLineStyle(std::int32_t colour, bool, int style, float width) = 0;
    virtual void SetTitle(int line, const std::string& text) = 0;
    // Support symbol: dir1 = (0, 0, vz), dir2 = (rx, ry, 0); negative fixed, 0 free, positive spring.
    virtual void DrawVectorSymbol(std::span<const float> point, std::span<const float> dir1,
                                  std::span<const float> dir2, float size, bool) = 0;
    virtual void ShowAxes(bool x, bool y, bool z) = 0;
    // Planar face bounded by contours (outline first, then holes); counts per contour.
    virtual void DrawPolygonWithHoles(std::span<const std::int32_t> counts, std::span<const float> vertices,
                                      bool) = 0;
    // Colour-banded surface: (x, y, z, value) × 3 per triangle.
    virtual void DrawIsoAreas(std::span<const float> points, float vMin, float vMax, std::int32_t nColours,
                              std::int32_t grey) = 0;
    virtual void DrawLabel(std::span<const float> point, const std::string& text, bool) = 0;
    // The camera from a stored 60-byte view block (view_block.h).
    virtual void SetView(std::span<const std::uint8_t, 60> view) = 0;
    // The block to store: the one set, unchanged, unless the view was changed since.
    virtual vistra::ViewBlock GetView() const = 0;
    // Writes the shown view as a picture (PNG, SVG or PDF by the extension) in the client-area size.
    virtual vistra::Status SaveAsFile(const std::string& path) = 0;
    // Cylinder or cone from p1 to p2 with end radii r1 and r2.
    virtual void DrawCylinder(std::span<const float> p1, std::span<const float> p2, float r1, float r2) = 0;
};
