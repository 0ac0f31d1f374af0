// A scripted session on the 2D page: an L-shaped plate with a hole drawn by
// clicks is the same slab as the one typed into the system chapter's tables;
// a Cancel after a split leaves the model as it was.
#include <cmath>

#include "chapters/system/kelf_dlg_system.h"
#include "foundation/grid/grid_test_driver.h"
#include "model/editing/region_umriss.h"
#include "platform/ui/controls.h"
#include "platform/ui/timer_service.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/graphics/modell_abbild.h"
#include "vorschau_fixture.h"

namespace {

using grafiktest::Abbild;
using grafiktest::kL;
using grafiktest::kLoch;

using kelf::system::CKelfDlgSystem;
using ui::ModalRunner;
using vorschautest::Vorschau;

// The real system chapter on a model: points, lines and regions typed into its three tables.
class Tabellen {
public:
    explicit Tabellen(CKelfData& m) {
        seite_.SetData(&m);
        EXPECT_TRUE(seite_.Create(CKelfDlgSystem::IDD, nullptr));
        seite_.ShowWindow(true);
        seite_.MoveWindow(ui::Rect{0, 0, 1200, 700});
        seite_.GetControl<ui::Button>(CKelfDlgSystem::IDC_MANUELL)->Click();
    }
    ~Tabellen() { seite_.DestroyWindow(); }
    void Punkt(int nr, double x, double y) {
        auto& g = seite_.GridPunkt();
        const int neu = g.GetRowCount() - 1;
        ASSERT_TRUE(gridtest::EditCell(g, neu, 0, std::to_string(nr)));
        int zeile = -1;
        for (int r = 1; r < g.GetRowCount(); ++r)
            if (g.GetCellInt(r, 0) == nr) zeile = r;
        ASSERT_GT(zeile, 0);
        ASSERT_TRUE(gridtest::EditCell(g, zeile, 1, Text(x)));
        ASSERT_TRUE(gridtest::EditCell(g, zeile, 2, Text(y)));
    }
    void Linie(int nr, int a, int b) {
        auto& g = seite_.GridLinie();
        const int neu = g.GetRowCount() - 1;
        ASSERT_TRUE(gridtest::EditCell(g, neu, 0, std::to_string(nr)));
        ASSERT_TRUE(gridtest::EditCell(g, neu, 1, std::to_string(a)));
        ASSERT_TRUE(gridtest::EditCell(g, neu, 2, std::to_string(b)));
    }
    // The question plate or hole answered, the plate parameters taken with OK.
    void Region(int nr, const std::string& linien, bool platte) {
        ModalRunner::instance().QueueScript(
            "CKelfDlgAbfrage", [platte](ui::Dialog& d) { platte ? d.ClickOK() : d.ClickCancel(); });
        ModalRunner::instance().QueueScript("CPlattenParameter", [](ui::Dialog& d) { d.ClickOK(); });
        auto& g = seite_.GridRegion();
        const int neu = g.GetRowCount() - 1;
        ASSERT_TRUE(gridtest::EditCell(g, neu, 0, std::to_string(nr)));
        ASSERT_TRUE(gridtest::EditCell(g, neu, 1, linien));
        ui::TimerService::instance().Fire(&seite_, CKelfDlgSystem::kTimer);
    }

private:
    static std::string Text(double v) { return std::to_string(static_cast<int>(std::lround(v))); }
    CKelfDlgSystem seite_;
};

class Sitzung : public Vorschau {
protected:
    void SetUp() override { Oeffne(); }
    void Klicks(const std::vector<kelf::EbenenPunkt>& punkte, double dx, double dy) {
        for (const auto& p : punkte) ASSERT_TRUE(v.Klick2D(p.x + dx, p.y + dy));
    }
};

TEST_F(Sitzung, AnLShapedPlateWithAHoleByClicksEqualsTheSlabTypedIntoTheTables) {
    // Drawn: the corners a little off, onto the 50 cm raster, closed on the first corner.
    ModalRunner::instance().QueueScript("CPlattenParameter", [](ui::Dialog& d) { d.ClickOK(); });
    ASSERT_TRUE(v.Werkzeug(kelf::vorschau::kBefehlPolygon));
    Klicks(kL, 0.08, -0.06);
    ASSERT_TRUE(v.Klick2D(0.1, 0.1));
    ASSERT_EQ(m.Regionen.GetCount(), 1u);
    EXPECT_EQ(S().Modus(), kelf::grafik::kModusKeine);
    ASSERT_TRUE(v.Werkzeug(kelf::vorschau::kBefehlLoch));
    Klicks(kLoch, -0.04, 0.03);
    ASSERT_TRUE(v.Klick2D(1.0, 1.0));
    ASSERT_EQ(m.Regionen.GetCount(), 2u);
    EXPECT_TRUE(m.GetRegion(2)->IstLoch());
    EXPECT_NEAR(kelf::UmrissVon(m, *m.GetRegion(1)).Flaeche(), 27.0, 1e-9);  // 36 − 9 m²

    // Typed: the empty table starts with point 1 at the origin.
    CKelfData getippt;
    {
        Tabellen t(getippt);
        for (std::size_t i = 1; i < kL.size(); ++i) t.Punkt(int(i) + 1, kL[i].x, kL[i].y);
        for (std::size_t i = 0; i < kLoch.size(); ++i) t.Punkt(int(i) + 7, kLoch[i].x, kLoch[i].y);
        for (int i = 0; i < 6; ++i) t.Linie(i + 1, i + 1, (i + 1) % 6 + 1);
        for (int i = 0; i < 4; ++i) t.Linie(i + 7, i + 7, (i + 1) % 4 + 7);
        t.Region(1, "1,2,3,4,5,6", true);
        t.Region(2, "7,8,9,10", false);
    }
    EXPECT_EQ(Abbild(m), Abbild(getippt));
    EXPECT_TRUE(Boxen().empty()) << Boxen().front().text;
}

TEST_F(Sitzung, CancelOfThePlateParametersAfterASplitLeavesTheModelAsBefore) {
    testmodell::Rechteck(m, 4.0, 4.0);
    m.Redraw2D(0);
    const std::string vorher = Abbild(m);
    // The third side (7, 3) → (3, 3) crosses line 2 at 75 %: split there (Yes); then Cancel.
    ui::MessageService::instance().queueAnswer(ui::MsgAnswer::Yes);
    ModalRunner::instance().QueueScript("CPlattenParameter", [](ui::Dialog& d) { d.ClickCancel(); });
    ASSERT_TRUE(v.Werkzeug(kelf::vorschau::kBefehlPolygon));
    Klicks({{4, 1}, {7, 1}, {7, 3}, {3, 3}, {4, 1}}, 0.0, 0.0);
    EXPECT_EQ(Abbild(m), vorher);
    EXPECT_EQ(S().Modus(), kelf::grafik::kModusKeine);
    EXPECT_EQ(G().InputMode(), 0);
    EXPECT_FALSE(Gezeichnet(1));
}

}  // namespace
