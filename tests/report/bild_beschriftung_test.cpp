// The report's load pictures of the two-field example (10 × 5 m, points at every corner and at both
// ends of the line between the fields, a load over each plate): crowded corners, long labels. Every
// point's name and every load's value stands beside its point or arrow (within two lines, with a
// leader when moved), in 2D and in 3D, and no label covers another.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "graphics/ansicht2d.h"
#include "graphics/modell3d.h"
#include "graphics/system2d.h"
#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "platform/vistra/label_layout.h"
#include "platform/vistra/render3d.h"
#include "platform/vistra/scene2d.h"
#include "platform/vistra/scene3d.h"
#include "report/bild_masse.h"
#include "report/rtf_ausgabe.h"

namespace {

using kelf::bericht::Crtf_Ausgabe;

// Distance in pixels from a point to a box (0 inside it).
double Abstand(vistra::Pt p, const vistra::Box& b) {
    const double dx = std::max({b.xmin - p.x, 0.0, p.x - b.xmax});
    const double dy = std::max({b.ymin - p.y, 0.0, p.y - b.ymax});
    return std::hypot(dx, dy);
}

bool Ueberdecken(const vistra::Box& a, const vistra::Box& b) {
    return std::min(a.xmax, b.xmax) > std::max(a.xmin, b.xmin) &&
           std::min(a.ymax, b.ymax) > std::max(a.ymin, b.ymin);
}

// A point's name ("P3(x=…") or a load's value ("Pz1(LF1)=…"): the labels that name a place.
bool NenntOrt(const std::string& text) {
    return text.size() > 1 && text[0] == 'P' &&
           (std::isdigit(static_cast<unsigned char>(text[1])) != 0 || text.rfind("Pz", 0) == 0);
}

class BildBeschriftung : public ::testing::Test {
protected:
    void SetUp() override {
        const char* q = std::getenv("KELF_SOURCE_DIR");
        ASSERT_NE(q, nullptr);
        const QXDOM_HANDLE doc =
            QXDOM_OpenDoc((std::filesystem::path(q) / "examples" / "platte.qxx").string());
        ASSERT_NE(doc, 0u);
        ASSERT_NE(m_.ReadData(doc), 0);
        QXDOM_CloseDoc(doc);
        // The load picture's stored display settings, the arrows on, as the report draws it.
        if (const auto it = m_.Ausgabe2D.find(150003); it != m_.Ausgabe2D.end()) m_.Darstellung = it->second;
        m_.Darstellung.SymbolLast = 1;
        const auto [b, h] = kelf::bericht::BildPixelVon(m_.Darstellung);
        breite_ = b, hoehe_ = h;
        double bcm = 0.0, hcm = 0.0;
        Crtf_Ausgabe::PixelsToCm(b, h, &bcm, &hcm);
        ansicht_.SchriftFaktor = Crtf_Ausgabe::CalcBildFaktor(bcm, hcm);
        ansicht_.OrtsTexteZuerst = true;
    }

    CKelfData m_;
    kelf::grafik::Ansicht2D ansicht_;
    int breite_ = 0, hoehe_ = 0;
};

TEST_F(BildBeschriftung, PointNamesAndLoadValuesStandBesideTheirPlaceIn2D) {
    for (const int lastfall : {1, 2}) {
        SCOPED_TRACE(lastfall);
        ansicht_.DargestellterLastfall = lastfall;
        vistra::Scene2D g;
        kelf::grafik::DrawGraph2D(m_, ansicht_, g, {});
        kelf::grafik::BildFenster(m_, g, true);
        const vistra::LabelLayout layout = vistra::LayOutLabels(g, breite_, hoehe_);
        const auto texte = vistra::PlacedTexts(g, layout);
        int orte = 0;
        for (std::size_t i = 0; i < texte.size(); ++i) {
            vistra::Box box;
            for (const vistra::Pt p : texte[i].corners) box.Add(p);
            for (std::size_t k = 0; k < i; ++k) {
                vistra::Box andere;
                for (const vistra::Pt p : texte[k].corners) andere.Add(p);
                EXPECT_FALSE(Ueberdecken(box, andere));
            }
            const vistra::Object2D& o = g.Objects()[texte[i].object];
            if (!NenntOrt(o.text.text)) continue;
            ++orte;
            const vistra::Pt anker = layout.view.ToPixel(o.contours[0][0]);
            EXPECT_LE(Abstand(anker, box), 2.0 * (box.ymax - box.ymin)) << o.text.text;
        }
        EXPECT_GE(orte, 7);  // six points, one load at least
    }
}

TEST_F(BildBeschriftung, PointNamesStandBesideTheirPointsIn3D) {
    ansicht_.DargestellterLastfall = 1;
    vistra::Scene3D g;
    g.SetClientArea(0, 0, breite_, hoehe_);
    g.SetFillsFrame(true);
    const auto& block = m_.Darstellung.Grafik3D;
    if (std::any_of(block.begin(), block.end(), [](std::uint8_t b) { return b != 0; })) g.SetView(block);
    ASSERT_TRUE(
        kelf::grafik::DrawModell3D(m_, ansicht_, kelf::grafik::ModellAnsicht2D{}, g, nullptr, {}).gezeichnet);
    const auto labels = vistra::PlacedLabels3D(g, breite_, hoehe_, 1.0);
    const auto& texte = g.Shown().labels;
    ASSERT_EQ(labels.size(), texte.size());
    int punkte = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t k = 0; k < i; ++k) EXPECT_FALSE(Ueberdecken(labels[i].box, labels[k].box));
        const std::string& t = texte[i].text;
        if (t.size() < 2 || t[0] != 'P' || std::isdigit(static_cast<unsigned char>(t[1])) == 0) continue;
        ++punkte;
        const vistra::Box& b = labels[i].box;
        EXPECT_LE(Abstand(labels[i].anchor, b), 2.0 * (b.ymax - b.ymin)) << texte[i].text;
    }
    EXPECT_EQ(punkte, 6);
}

}  // namespace
