// The preview container: its tabs and pages, the output preview showing the
// report on disk without recalculating, and the return to the last graphic tab.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/controls/flat_button.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/controls.h"
#include "tests/fem/mesh/test_modell.h"
#include "vorschau_fixture.h"

namespace {

using kelf::vorschau::CKelfPreviewDlg;
using vorschautest::Vorschau;
namespace fs = std::filesystem;

class Container : public Vorschau {
protected:
    bool Sichtbar(int id) const { return v.GetDlgItem(id) != nullptr && v.GetDlgItem(id)->IsWindowVisible(); }
};

TEST_F(Container, TabsShowTheirPagesAndTheButtonsOnlyWithTheOutput) {
    Oeffne();
    ui::TabCtrl* tabs = v.Tabs();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetItemCount(), 3);
    EXPECT_EQ(tabs->GetItemText(0), "2D - Ansicht");
    EXPECT_EQ(tabs->GetItemText(2), "Vorschau Ausgabe");
    EXPECT_EQ(v.LetzterGrafikTab(), 0);
    EXPECT_TRUE(v.Seite2D().IsWindowVisible());
    EXPECT_FALSE(v.Seite3D().IsWindowVisible());
    EXPECT_FALSE(Sichtbar(CKelfPreviewDlg::IDC_BEARBEITEN));

    ASSERT_TRUE(v.ZeigeTab(1));
    EXPECT_FALSE(v.Seite2D().IsWindowVisible());
    EXPECT_TRUE(v.Seite3D().IsWindowVisible());
    EXPECT_EQ(v.LetzterGrafikTab(), 1);

    ASSERT_TRUE(v.ZeigeTab(2));
    EXPECT_TRUE(v.SeiteAusgabe().IsWindowVisible());
    EXPECT_TRUE(Sichtbar(CKelfPreviewDlg::IDC_BEARBEITEN));
    EXPECT_TRUE(Sichtbar(CKelfPreviewDlg::IDC_DRUCKEN));
    // Both are flat buttons with their picture and their raised border.
    for (const int id : {CKelfPreviewDlg::IDC_BEARBEITEN, CKelfPreviewDlg::IDC_DRUCKEN}) {
        const auto* knopf = dynamic_cast<const CFlatButton*>(v.GetDlgItem(id));
        ASSERT_NE(knopf, nullptr) << id;
        EXPECT_FALSE(knopf->isFlat);
        ASSERT_NE(knopf->bitmapIn.bitmap, nullptr) << id;
        EXPECT_EQ(knopf->bitmapIn.width, 16);
    }
    // A chapter change returns to the graphic tab shown last.
    v.ShowGrafikTab();
    EXPECT_EQ(tabs->GetCurSel(), 1);
    EXPECT_FALSE(Sichtbar(CKelfPreviewDlg::IDC_DRUCKEN));
    EXPECT_FALSE(v.ZeigeTab(3));
}

TEST_F(Container, PagesFollowTheDisplayAreaOnResize) {
    Oeffne();
    for (const ui::Rect r : {ui::Rect{0, 0, 820, 620}, ui::Rect{0, 0, 500, 380}}) {
        v.MoveWindow(r);
        const ui::Rect anzeige = v.GetDlgItem(CKelfPreviewDlg::IDC_ANZEIGE)->GetRect();
        const ui::Rect tab = v.Tabs()->GetRect();
        const ui::Rect erwartet = anzeige.Offset(-tab.left, -tab.top);
        for (ui::Window* seite :
             {static_cast<ui::Window*>(&v.Seite2D()), static_cast<ui::Window*>(&v.Seite3D()),
              static_cast<ui::Window*>(&v.SeiteAusgabe())}) {
            const ui::Rect s = seite->GetRect();
            EXPECT_EQ(s.left, erwartet.left);
            EXPECT_EQ(s.top, erwartet.top);
            EXPECT_EQ(s.right, erwartet.right);
            EXPECT_EQ(s.bottom, erwartet.bottom);
        }
        // The 2D graph fills its page below the tool bar.
        const ui::Rect seite = v.Seite2D().GetClientRect();
        EXPECT_NEAR(G().ClientWidth(), seite.Width() - 4, 1);
    }
}

TEST_F(Container, TheOutputTabShowsTheReportOnDiskAndRecalculatesOnlyOnRequest) {
    os::PrivateTempFolder ordner("kelf-vorschau");
    ASSERT_TRUE(ordner.valid());
    const fs::path pos = ordner.path() / "Decke.qxx";
    testmodell::Rechteck(m, 4.0, 4.0);
    m.m_hDoc = QXDOM_CreateDoc(pos.string());
    Oeffne();
    ASSERT_TRUE(v.ZeigeTab(2));
    auto* text = dynamic_cast<ui::RichEditCtrl*>(v.SeiteAusgabe().Text());
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->GetWindowText().find("Ausgabedatei nicht vorhanden!"), std::string::npos);
    EXPECT_FALSE(fs::exists(ordner.path() / "Decke.rtf")) << "showing the tab calculated";

    // An old report stays as it is, though the input changed since.
    const std::string rtf = "{\\rtf1 Alter Bericht}";
    std::ofstream(ordner.path() / "Decke.rtf") << rtf;
    ASSERT_TRUE(v.ZeigeTab(0));
    ASSERT_TRUE(v.ZeigeTab(2));
    EXPECT_EQ(text->GetRtf(), rtf);
    EXPECT_FALSE(m.HatErgebnisse());
    std::ifstream in(ordner.path() / "Decke.rtf");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), rtf);
    QXDOM_CloseDoc(m.m_hDoc);
    m.m_hDoc = 0;
}

TEST_F(Container, TheMainDialogsCallsReachThe2DPage) {
    testmodell::Rechteck(m, 4.0, 4.0);
    Oeffne();
    ASSERT_TRUE(v.Werkzeug(kelf::vorschau::kBefehlLinie));
    EXPECT_EQ(v.EingabeModus(), kelf::grafik::kModusLinie);
    EXPECT_EQ(v.ToolbarZustand(), 1);
    // A chapter change sets the mode: the running input is dropped.
    v.SetEingabeModus(kelf::grafik::kModusErgebnisPunkt);
    v.EnableToolbar(2);
    EXPECT_EQ(v.EingabeModus(), kelf::grafik::kModusErgebnisPunkt);
    EXPECT_EQ(v.ToolbarZustand(), 2);
    EXPECT_EQ(v.Seite2D().KoordinatenDialog(), nullptr);
    EXPECT_EQ(G().InputMode(), 0);
    v.SetHoverTips(true, 500);
    EXPECT_TRUE(G().ToolTipsEnabled());
    // Laid out for a legend, the plain plan, which has none, still takes the whole width.
    const int breite = G().ClientWidth();
    v.LayoutSeiten(true);
    EXPECT_FALSE(v.Seite2D().GetDlgItem(kelf::vorschau::CKelfPreviewDlg2D::IDC_LEGENDE)->IsWindowVisible());
    EXPECT_EQ(G().ClientWidth(), breite);
}

// The averaging-form pick asked for from the 3D tab runs on the 2D page and, when it ends, returns
// to the 3D tab and opens the display settings on their results page.
TEST_F(Container, TheAveragingFormPickRunsOnThe2DPageAndReturnsToTheTabBefore) {
    testmodell::Rechteck(m, 4.0, 4.0);
    std::vector<int> seiten;
    v.SetEinstellungen([&seiten](CKelfData&, ui::Window*, int seite, const std::string&) {
        seiten.push_back(seite);
        return false;
    });
    Oeffne();
    ASSERT_TRUE(v.ZeigeTab(1));
    ASSERT_TRUE(v.MittelungsformAuswahl());
    EXPECT_EQ(v.Tabs()->GetCurSel(), 0);
    EXPECT_TRUE(v.Seite2D().IsWindowVisible());
    EXPECT_EQ(v.EingabeModus(), kelf::grafik::kModusMittelungsform);
    ASSERT_TRUE(v.Taste2D(13));  // Enter ends the pick collection
    EXPECT_EQ(v.Tabs()->GetCurSel(), 1);
    EXPECT_TRUE(v.Seite3D().IsWindowVisible());
    EXPECT_EQ(v.EingabeModus(), kelf::grafik::kModusKeine);
    EXPECT_EQ(seiten, std::vector<int>{2});
}

}  // namespace
