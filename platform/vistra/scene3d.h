#pragma once
// Scene3D: the retained 3D graph. Drawing calls fill the frame being drawn;
// CommitFrame makes it the frame shown (a graph that was never committed shows
// what has been drawn so far). The camera comes from the view block (SetView)
// or the user's changes (SetCamera); the picture is our own projection:
// depth-sorted faces, back faces of closed bodies culled, flat shading.

#include <map>
#include <string>
#include <vector>

#include "platform/vistra/graph3d.h"
#include "platform/vistra/object3d.h"
#include "platform/vistra/picture_options.h"
#include "platform/vistra/view_block.h"

namespace vistra {

class Scene3D final : public CVistra3D {
public:
    void CommitFrame() override;
    void DrawPolyline(std::span<const float> xyz) override;
    void DrawPolygon(std::span<const float> xyz, bool filled) override;
    void DrawBox(std::span<const float> corners, bool, bool) override;
    std::int32_t AddPolylineObject(std::span<const float> xyz) override;
    void DrawLoft(std::span<const float> p1, std::span<const float> p2, std::int32_t section1,
                  std::int32_t section2, float) override;
    void SetClientArea(int x, int y, int cx, int cy) override;
    void SetBackgroundColor(std::int32_t colour) override { background_ = colour; }
    void DrawLoadArrow(std::span<const float> point, std::span<const float> direction, float headSize,
                       float length, const std::string& text) override;
    void DrawLineLoad(std::span<const float> start, std::span<const float> end,
                      std::span<const float> direction, float headSize, float length1, float length2,
                      std::int32_t nArrows, const std::string& text1, const std::string& text2) override;
    void DrawAreaLoad(std::span<const float> points, std::span<const float> direction, float headSize,
                      std::span<const float> lengths, const std::string& text) override;
    void SetColorAndFont(std::int32_t colour, bool, const std::string& fontName, int fontSize,
                         float textHeight) override;
    void DrawText(std::span<const float> point, const std::string& text) override;
    void DrawDimension(std::span<const float> p1, std::span<const float> p2, std::span<const float> p3,
                       std::span<const float> p4, const std::string& text) override;
    void SetLineStyle(std::int32_t colour, bool, int style, float width) override;
    void SetTitle(int line, const std::string& text) override;
    void DrawVectorSymbol(std::span<const float> point, std::span<const float> dir1,
                          std::span<const float> dir2, float size, bool) override;
    void ShowAxes(bool x, bool y, bool z) override;
    void DrawPolygonWithHoles(std::span<const std::int32_t> counts, std::span<const float> vertices,
                              bool) override;
    void DrawIsoAreas(std::span<const float> points, float vMin, float vMax, std::int32_t nColours,
                      std::int32_t grey) override;
    // `aussen`: the label stands on the side of its anchor away from the drawing's middle (Label3D).
    void DrawLabel(std::span<const float> point, const std::string& text, bool aussen) override;
    void SetView(std::span<const std::uint8_t, 60> view) override;
    ViewBlock GetView() const override;
    Status SaveAsFile(const std::string& path) override;
    void DrawCylinder(std::span<const float> p1, std::span<const float> p2, float r1, float r2) override;

    // The user turned or zoomed the view: from now on GetView writes this camera.
    void SetCamera(const Camera& camera);
    // A picture for print: the drawing is zoomed to span the picture below its titles, whatever the
    // camera's fit of the bounding sphere leaves empty. Off on screen, where the user zooms.
    void SetFillsFrame(bool an) { fillsFrame_ = an; }
    bool FillsFrame() const { return fillsFrame_; }
    const Camera& CurrentCamera() const { return camera_; }
    Status SavePicture(const std::string& path, const PictureOptions& options) const;

    // The frame shown (the committed one, or the one being drawn before any commit).
    const Frame3D& Shown() const { return committed_ ? shown_ : drawing_; }
    const Frame3D& Drawing() const { return drawing_; }
    std::int32_t Background() const { return background_; }
    const std::map<int, std::string>& Titles() const { return titles_; }
    bool AxesShown() const { return axes_; }
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    int SkippedCount() const { return skipped_; }
    // Frames committed so far: a screen repaints when it changed, whatever the frame holds.
    int CommitCount() const { return commits_; }

private:
    bool Point(std::span<const float> xyz, V3& out);
    bool Points(std::span<const float> xyz, std::vector<V3>& out);
    void AddBody(std::vector<std::vector<V3>> faces);
    void AddLabel(V3 at, const std::string& text, bool aussen = false);
    void AddArrow(V3 tip, V3 direction, double length, double headSize);

    Frame3D drawing_;
    Frame3D shown_;
    bool committed_ = false;
    std::int32_t colour_ = 0;
    double pointSize_ = 9.0;
    double textHeight_ = 0.0;
    std::int32_t lineColour_ = 0;
    double lineWidth_ = 1.0;
    int lineStyle_ = 0;
    std::int32_t background_ = 0xFFFFFF;
    std::map<int, std::string> titles_;
    bool axes_ = false;
    bool fillsFrame_ = false;
    int clientWidth_ = 800;
    int clientHeight_ = 600;
    int skipped_ = 0;
    int commits_ = 0;
    std::map<std::int32_t, std::vector<V3>> sections_;
    // The stored view block is kept as it came until the user changes the view.
    ViewBlock stored_{};
    bool viewChanged_ = false;
    Camera camera_ = DefaultCamera();
};

}  // namespace vistra
