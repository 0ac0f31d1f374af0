/*
 * Declares the 3D counterpart of the 2D recorder: drawing code sees a CVistra3D, while the test
 * holds the concrete type and reads both Log() and Scene(). The log tells in which order things
 * were asked for, the scene what state they left. Clearing one does not touch the other, and
 * GetView() is answered by the scene without a log line.
 */
#pragma once
// RecordingGraph3D: a 3D graph for tests. It logs every call as one line (call_log.h) and
// forwards it to a retained Scene3D, so hit tests, events and pictures work as
// in a real graph while a test reads what a drawing asked for.

#include <string>
#include <vector>

#include "platform/vistra/scene3d.h"

namespace vistra {

// Final, so the rule that a logged call also reaches the scene cannot be overridden further down.
class RecordingGraph3D final : public CVistra3D {
public:
    void CommitFrame() override;
    void DrawPolyline(std::span<const float> xyz) override;
    void DrawPolygon(std::span<const float> xyz, bool filled) override;
    void DrawBox(std::span<const float> corners, bool a1, bool a2) override;
    // Hands back the scene's own id, so it can be used for lookups on Scene().
    std::int32_t AddPolylineObject(std::span<const float> xyz) override;
    void DrawLoft(std::span<const float> p1, std::span<const float> p2, std::int32_t section1,
                  std::int32_t section2, float a4) override;
    void SetClientArea(int x, int y, int cx, int cy) override;
    void SetBackgroundColor(std::int32_t colour) override;
    void DrawLoadArrow(std::span<const float> point, std::span<const float> direction, float headSize,
                       float length, const std::string& text) override;
    void DrawLineLoad(std::span<const float> start, std::span<const float> end,
                      std::span<const float> direction, float headSize, float length1, float length2,
                      std::int32_t nArrows, const std::string& text1, const std::string& text2) override;
    void DrawAreaLoad(std::span<const float> points, std::span<const float> direction, float headSize,
                      std::span<const float> lengths, const std::string& text) override;
    void SetColorAndFont(std::int32_t colour, bool a1, const std::string& fontName, int fontSize,
                         float textHeight) override;
    void DrawText(std::span<const float> point, const std::string& text) override;
    void DrawDimension(std::span<const float> p1, std::span<const float> p2, std::span<const float> p3,
                       std::span<const float> p4, const std::string& text) override;
    void SetLineStyle(std::int32_t colour, bool a1, int style, float width) override;
    void SetTitle(int line, const std::string& text) override;
    void DrawVectorSymbol(std::span<const float> point, std::span<const float> dir1,
                          std::span<const float> dir2, float size, bool a4) override;
    void ShowAxes(bool x, bool y, bool z) override;
    void DrawPolygonWithHoles(std::span<const std::int32_t> counts, std::span<const float> vertices,
                              bool a2) override;
    void DrawIsoAreas(std::span<const float> points, float vMin, float vMax, std::int32_t nColours,
                      std::int32_t grey) override;
    void DrawLabel(std::span<const float> point, const std::string& text, bool a2) override;
    void SetView(std::span<const std::uint8_t, 60> view) override;
    // The one interface method here that is const, and the one that is not logged.
    vistra::ViewBlock GetView() const override;
    vistra::Status SaveAsFile(const std::string& path) override;
    void DrawCylinder(std::span<const float> p1, std::span<const float> p2, float r1, float r2) override;

    // Returns the live list, not a snapshot: entries are added as drawing goes on, and references
    // to single lines may break when it grows.
    const std::vector<std::string>& Log() const { return log_; }
    // Call it after set-up to see just the lines of the step under test. Objects stay in the
    // scene.
    void ClearLog() { log_.clear(); }
    // Calls made on the returned scene are not logged.
    Scene3D& Scene() { return scene_; }
    const Scene3D& Scene() const { return scene_; }

private:
    // Owned by the graph and destroyed with it.
    Scene3D scene_;
    // One entry per logged call, oldest first.
    std::vector<std::string> log_;
};

}  // namespace vistra
