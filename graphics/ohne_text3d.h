#pragma once
// OhneText3D: a 3D graph that passes every drawing on to another one except its
// texts. The structure under a result surface is drawn through it: the names of
// points, lines, plates and supports over the colours hide the values the picture
// is for, and the 2D system picture names those objects.

#include "platform/vistra/graph3d.h"

namespace kelf::grafik {

class OhneText3D final : public CVistra3D {
public:
    explicit OhneText3D(CVistra3D& ziel) : z_(ziel) {}

    void CommitFrame() override { z_.CommitFrame(); }
    void DrawPolyline(std::span<const float> xyz) override { z_.DrawPolyline(xyz); }
    void DrawPolygon(std::span<const float> xyz, bool filled) override { z_.DrawPolygon(xyz, filled); }
    void DrawBox(std::span<const float> corners, bool a, bool b) override { z_.DrawBox(corners, a, b); }
    std::int32_t AddPolylineObject(std::span<const float> xyz) override { return z_.AddPolylineObject(xyz); }
    void DrawLoft(std::span<const float> p1, std::span<const float> p2, std::int32_t s1, std::int32_t s2,
                  float f) override {
        z_.DrawLoft(p1, p2, s1, s2, f);
    }
    void SetClientArea(int x, int y, int cx, int cy) override { z_.SetClientArea(x, y, cx, cy); }
    void SetBackgroundColor(std::int32_t colour) override { z_.SetBackgroundColor(colour); }
    void DrawLoadArrow(std::span<const float> point, std::span<const float> direction, float headSize,
                       float length, const std::string&) override {
        z_.DrawLoadArrow(point, direction, headSize, length, {});
    }
    void DrawLineLoad(std::span<const float> start, std::span<const float> end,
                      std::span<const float> direction, float headSize, float length1, float length2,
                      std::int32_t nArrows, const std::string&, const std::string&) override {
        z_.DrawLineLoad(start, end, direction, headSize, length1, length2, nArrows, {}, {});
    }
    void DrawAreaLoad(std::span<const float> points, std::span<const float> direction, float headSize,
                      std::span<const float> lengths, const std::string&) override {
        z_.DrawAreaLoad(points, direction, headSize, lengths, {});
    }
    void SetColorAndFont(std::int32_t colour, bool b, const std::string& font, int size,
                         float height) override {
        z_.SetColorAndFont(colour, b, font, size, height);
    }
    void DrawText(std::span<const float>, const std::string&) override {}
    void DrawDimension(std::span<const float> p1, std::span<const float> p2, std::span<const float> p3,
                       std::span<const float> p4, const std::string&) override {
        z_.DrawDimension(p1, p2, p3, p4, {});
    }
    void SetLineStyle(std::int32_t colour, bool b, int style, float width) override {
        z_.SetLineStyle(colour, b, style, width);
    }
    void SetTitle(int line, const std::string& text) override { z_.SetTitle(line, text); }
    void DrawVectorSymbol(std::span<const float> point, std::span<const float> dir1,
                          std::span<const float> dir2, float size, bool b) override {
        z_.DrawVectorSymbol(point, dir1, dir2, size, b);
    }
    void ShowAxes(bool x, bool y, bool zAchse) override { z_.ShowAxes(x, y, zAchse); }
    void DrawPolygonWithHoles(std::span<const std::int32_t> counts, std::span<const float> vertices,
                              bool b) override {
        z_.DrawPolygonWithHoles(counts, vertices, b);
    }
    void DrawIsoAreas(std::span<const float> points, float vMin, float vMax, std::int32_t nColours,
                      std::int32_t grey) override {
        z_.DrawIsoAreas(points, vMin, vMax, nColours, grey);
    }
    void DrawLabel(std::span<const float>, const std::string&, bool) override {}
    void SetView(std::span<const std::uint8_t, 60> view) override { z_.SetView(view); }
    vistra::ViewBlock GetView() const override { return z_.GetView(); }
    vistra::Status SaveAsFile(const std::string& path) override { return z_.SaveAsFile(path); }
    void DrawCylinder(std::span<const float> p1, std::span<const float> p2, float r1, float r2) override {
        z_.DrawCylinder(p1, p2, r1, r2);
    }

private:
    CVistra3D& z_;
};

}  // namespace kelf::grafik
