// The recording graphs log each call in order and still behave as scenes.

#include <gtest/gtest.h>

#include <vector>

#include "platform/vistra/recording_graph2d.h"
#include "platform/vistra/recording_graph3d.h"

namespace {

TEST(RecordingGraph, LogsCallsAndForwardsToTheScene) {
    vistra::RecordingGraph2D g;
    CVistra2D& graph = g;  // drawings see only the interface
    graph.Clear();
    graph.SetPen(0x5A5AFF, 0, 3, true);
    graph.SetPickId(47, 3);
    const std::vector<double> x{0, 1, 1}, y{0, 0, 1};
    graph.DrawPolygon(x, y);
    graph.DrawText(0.5, 0.25, 0, 9, "L 5");
    std::int32_t sizes[2] = {0, 0};
    graph.GetIsoLineSizes(0.5, sizes);
    graph.SetPickId(0, 0);
    graph.Refresh();
    const std::vector<std::string> expected{
        "Clear()",
        "SetPen(5921535, 0, 3, true)",
        "SetPickId(47, 3)",
        "DrawPolygon([0, 1, 1], [0, 0, 1])",
        "DrawText(0.5, 0.25, 0, 9, \"L 5\")",
        "GetIsoLineSizes(0.5, out[2])",
        "SetPickId(0, 0)",
        "Refresh()",
    };
    EXPECT_EQ(g.Log(), expected);
    graph.SetViewWindow(-1, -1, 2, 2);
    EXPECT_EQ(g.Scene().PickAt(1.0, 0.5), 47);  // on the outline
    EXPECT_EQ(g.Scene().PickAt(0.8, 0.2), 0);   // inside an outline: not the object
    EXPECT_EQ(g.Scene().RefreshCount(), 1);

    vistra::RecordingGraph3D g3;
    const float p[3] = {1, 2, -0.2f}, d[3] = {0, 0, 1};
    g3.DrawLoadArrow(p, d, 0.2f, 1.0f, "5.00");
    g3.CommitFrame();
    ASSERT_EQ(g3.Log().size(), 2u);
    EXPECT_EQ(g3.Log()[0], "DrawLoadArrow([1, 2, -0.2], [0, 0, 1], 0.2, 1, \"5.00\")");
    ASSERT_EQ(g3.Scene().Shown().arrows.size(), 1u);
    // The arrow ends at the point and comes from above it (-z), as loads do.
    EXPECT_FLOAT_EQ(g3.Scene().Shown().arrows[0].tip.z, -0.2f);
    EXPECT_FLOAT_EQ(g3.Scene().Shown().arrows[0].tail.z, -1.2f);
}

}  // namespace
