/*
 * Implements the 3D recorder with one pattern throughout: build a line with CallLine from the
 * method name and its arguments, append it to log_, then pass the same arguments to scene_. The
 * log entry comes first, so a call stays on record even if the scene then fails or throws. Return
 * values come from the scene unchanged. GetView() is the exception: it reads the scene and leaves
 * no line. Arguments are logged in parameter order, which is what tests compare against, so
 * reordering an Arg() changes the expected text.
 */
#include "platform/vistra/recording_graph3d.h"

#include "platform/vistra/call_log.h"

namespace vistra {

// Logged even without arguments, so a test can tell from the position of this line which drawing
// calls came before the commit and which after.
void RecordingGraph3D::CommitFrame() {
    log_.push_back(CallLine("CommitFrame").Done());
    scene_.CommitFrame();
}

void RecordingGraph3D::DrawPolyline(std::span<const float> xyz) {
    log_.push_back(CallLine("DrawPolyline").Arg(xyz).Done());
    scene_.DrawPolyline(xyz);
}

// The flag is part of the line, so a filled and an outlined polygon with the same points give
// different log entries.
void RecordingGraph3D::DrawPolygon(std::span<const float> xyz, bool filled) {
    log_.push_back(CallLine("DrawPolygon").Arg(xyz).Arg(filled).Done());
    scene_.DrawPolygon(xyz, filled);
}

void RecordingGraph3D::DrawBox(std::span<const float> corners, bool a1, bool a2) {
    log_.push_back(CallLine("DrawBox").Arg(corners).Arg(a1).Arg(a2).Done());
    scene_.DrawBox(corners, a1, a2);
}

// The result comes from the scene, so the id a caller receives is one the scene handed out itself.
// The line holds the points but not the id, because it is written before the id exists.
std::int32_t RecordingGraph3D::AddPolylineObject(std::span<const float> xyz) {
    log_.push_back(CallLine("AddPolylineObject").Arg(xyz).Done());
    return scene_.AddPolylineObject(xyz);
}

// The two sections are logged as the plain numbers passed in. The recorder does not look them up
// or check them.
void RecordingGraph3D::DrawLoft(std::span<const float> p1, std::span<const float> p2, std::int32_t section1,
                                std::int32_t section2, float a4) {
    log_.push_back(CallLine("DrawLoft").Arg(p1).Arg(p2).Arg(section1).Arg(section2).Arg(a4).Done());
    scene_.DrawLoft(p1, p2, section1, section2, a4);
}

void RecordingGraph3D::SetClientArea(int x, int y, int cx, int cy) {
    log_.push_back(CallLine("SetClientArea").Arg(x).Arg(y).Arg(cx).Arg(cy).Done());
    scene_.SetClientArea(x, y, cx, cy);
}

void RecordingGraph3D::SetBackgroundColor(std::int32_t colour) {
    log_.push_back(CallLine("SetBackgroundColor").Arg(colour).Done());
    scene_.SetBackgroundColor(colour);
}

void RecordingGraph3D::DrawLoadArrow(std::span<const float> point, std::span<const float> direction,
                                     float headSize, float length, const std::string& text) {
    log_.push_back(
        CallLine("DrawLoadArrow").Arg(point).Arg(direction).Arg(headSize).Arg(length).Arg(text).Done());
    scene_.DrawLoadArrow(point, direction, headSize, length, text);
}

// Both texts and both lengths are logged separately, start before end, so swapped ends show up in
// the line even where the picture would look alike.
void RecordingGraph3D::DrawLineLoad(std::span<const float> start, std::span<const float> end,
                                    std::span<const float> direction, float headSize, float length1,
                                    float length2, std::int32_t nArrows, const std::string& text1,
                                    const std::string& text2) {
    log_.push_back(CallLine("DrawLineLoad")
                       .Arg(start)
                       .Arg(end)
                       .Arg(direction)
                       .Arg(headSize)
                       .Arg(length1)
                       .Arg(length2)
                       .Arg(nArrows)
                       .Arg(text1)
                       .Arg(text2)
                       .Done());
    scene_.DrawLineLoad(start, end, direction, headSize, length1, length2, nArrows, text1, text2);
}

// Unlike DrawLineLoad(), the lengths come as one span. It goes into the log after headSize,
// matching the parameter order.
void RecordingGraph3D::DrawAreaLoad(std::span<const float> points, std::span<const float> direction,
                                    float headSize, std::span<const float> lengths, const std::string& text) {
    log_.push_back(
        CallLine("DrawAreaLoad").Arg(points).Arg(direction).Arg(headSize).Arg(lengths).Arg(text).Done());
    scene_.DrawAreaLoad(points, direction, headSize, lengths, text);
}

// State calls such as this one are logged like drawing calls, because the order between them
// decides which settings a later object is drawn with.
void RecordingGraph3D::SetColorAndFont(std::int32_t colour, bool a1, const std::string& fontName,
                                       int fontSize, float textHeight) {
    log_.push_back(
        CallLine("SetColorAndFont").Arg(colour).Arg(a1).Arg(fontName).Arg(fontSize).Arg(textHeight).Done());
    scene_.SetColorAndFont(colour, a1, fontName, fontSize, textHeight);
}

void RecordingGraph3D::DrawText(std::span<const float> point, const std::string& text) {
    log_.push_back(CallLine("DrawText").Arg(point).Arg(text).Done());
    scene_.DrawText(point, text);
}

void RecordingGraph3D::DrawDimension(std::span<const float> p1, std::span<const float> p2,
                                     std::span<const float> p3, std::span<const float> p4,
                                     const std::string& text) {
    log_.push_back(CallLine("DrawDimension").Arg(p1).Arg(p2).Arg(p3).Arg(p4).Arg(text).Done());
    scene_.DrawDimension(p1, p2, p3, p4, text);
}

void RecordingGraph3D::SetLineStyle(std::int32_t colour, bool a1, int style, float width) {
    log_.push_back(CallLine("SetLineStyle").Arg(colour).Arg(a1).Arg(style).Arg(width).Done());
    scene_.SetLineStyle(colour, a1, style, width);
}

// The line number is the first argument in the entry, so titles set for different lines stay
// distinguishable even with equal text.
void RecordingGraph3D::SetTitle(int line, const std::string& text) {
    log_.push_back(CallLine("SetTitle").Arg(line).Arg(text).Done());
    scene_.SetTitle(line, text);
}

void RecordingGraph3D::DrawVectorSymbol(std::span<const float> point, std::span<const float> dir1,
                                        std::span<const float> dir2, float size, bool a4) {
    log_.push_back(CallLine("DrawVectorSymbol").Arg(point).Arg(dir1).Arg(dir2).Arg(size).Arg(a4).Done());
    scene_.DrawVectorSymbol(point, dir1, dir2, size, a4);
}

void RecordingGraph3D::ShowAxes(bool x, bool y, bool z) {
    log_.push_back(CallLine("ShowAxes").Arg(x).Arg(y).Arg(z).Done());
    scene_.ShowAxes(x, y, z);
}

// Counts and vertices are passed on without checking that they agree. A mismatch is therefore
// visible in the log as it was given.
void RecordingGraph3D::DrawPolygonWithHoles(std::span<const std::int32_t> counts,
                                            std::span<const float> vertices, bool a2) {
    log_.push_back(CallLine("DrawPolygonWithHoles").Arg(counts).Arg(vertices).Arg(a2).Done());
    scene_.DrawPolygonWithHoles(counts, vertices, a2);
}

void RecordingGraph3D::DrawIsoAreas(std::span<const float> points, float vMin, float vMax,
                                    std::int32_t nColours, std::int32_t grey) {
    log_.push_back(CallLine("DrawIsoAreas").Arg(points).Arg(vMin).Arg(vMax).Arg(nColours).Arg(grey).Done());
    scene_.DrawIsoAreas(points, vMin, vMax, nColours, grey);
}

void RecordingGraph3D::DrawLabel(std::span<const float> point, const std::string& text, bool a2) {
    log_.push_back(CallLine("DrawLabel").Arg(point).Arg(text).Arg(a2).Done());
    scene_.DrawLabel(point, text, a2);
}

// The extent of 60 bytes is part of the type: an array of another size does not compile, and a
// span of run-time length needs an explicit conversion whose length the caller must guarantee.
void RecordingGraph3D::SetView(std::span<const std::uint8_t, 60> view) {
    log_.push_back(CallLine("SetView").Arg(view).Done());
    scene_.SetView(view);
}

// Being const, it could not append to log_, and reading the view is no drawing request. Code that
// calls it more or less often therefore leaves the log unchanged.
ViewBlock RecordingGraph3D::GetView() const {
    return scene_.GetView();
}

// The line records the attempt, not the outcome. A failed save is logged like a successful one,
// and the difference is in the returned Status.
Status RecordingGraph3D::SaveAsFile(const std::string& path) {
    log_.push_back(CallLine("SaveAsFile").Arg(path).Done());
    return scene_.SaveAsFile(path);
}

void RecordingGraph3D::DrawCylinder(std::span<const float> p1, std::span<const float> p2, float r1,
                                    float r2) {
    log_.push_back(CallLine("DrawCylinder").Arg(p1).Arg(p2).Arg(r1).Arg(r2).Done());
    scene_.DrawCylinder(p1, p2, r1, r2);
}

}  // namespace vistra
