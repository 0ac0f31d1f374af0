// The screen walk's judgement of a drawing's labels, on boxes and lines in pixels
// as a paint leaves them: the pile of labels in a small preview is a finding.
#include "platform/ui_qt/label_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Label = ui_qt::GraphWidget::PaintedLabel;
using Linie = std::array<vistra::Pt, 2>;

// A label's box from its left, top, right and bottom edge in pixels (y down).
Label Box(std::string text, double l, double o, double r, double u) {
    return {std::move(text), {vistra::Pt{l, u}, vistra::Pt{r, u}, vistra::Pt{r, o}, vistra::Pt{l, o}}};
}

std::vector<std::string> Befunde(const std::vector<Label>& labels, const std::vector<Linie>& linien) {
    std::vector<std::string> out;
    for (const QString& b : ui_qt::CheckLabels(labels, linien, 400.0, 300.0)) out.push_back(b.toStdString());
    return out;
}

TEST(LabelCheck, LabelsOverEachOtherOrStruckThroughByALineAreFindingsButALabelBesideItsLineIsNot) {
    const Label l5 = Box("L5(l=4.00 m)", 100, 100, 190, 116);
    struct Fall {
        const char* was;
        std::vector<Label> labels;
        std::vector<Linie> linien;
        std::vector<std::string> befunde;
    };
    const std::vector<Fall> faelle = {
        {"apart, the beam line below the label",
         {l5, Box("RB2", 195, 100, 225, 116)},
         {{vistra::Pt{50, 117}, vistra::Pt{250, 117}}},
         {}},
        {"on its own line: along the box's lower edge",
         {l5},
         {{vistra::Pt{50, 116}, vistra::Pt{250, 116}}},
         {}},
        {"the beam line through the label",
         {l5},
         {{vistra::Pt{50, 108}, vistra::Pt{250, 108}}},
         {"\"L5(l=4.00 m)\" wird von einer Linie durchgestrichen"}},
        {"another label's leader across it; the label's own leader ends at its edge",
         {l5, Box("TR1", 150, 60, 180, 76)},
         {{vistra::Pt{165, 76}, vistra::Pt{140, 130}}, {vistra::Pt{190, 110}, vistra::Pt{220, 110}}},
         {"\"L5(l=4.00 m)\" wird von einer Linie durchgestrichen"}},
        {"two labels over each other",
         {Box("TR1", 100, 100, 130, 116), Box("Platte1(F=24.00 m²)", 110, 108, 260, 124)},
         {},
         {"\"TR1\" überdeckt \"Platte1(F=24.00 m²)\""}},
        {"side by side without a space: they read as one",
         {Box("TR1", 100, 100, 130, 116), Box("RB2", 132, 101, 162, 117)},
         {},
         {"\"TR1\" und \"RB2\" stehen ohne Abstand nebeneinander"}},
        {"past the picture's edge",
         {Box("P3(x=6.00 y=4.00)", 300, 20, 440, 36)},
         {},
         {"\"P3(x=6.00 y=4.00)\" reicht über den Rand der Grafik"}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Befunde(f.labels, f.linien), f.befunde) << f.was;
}

}  // namespace
