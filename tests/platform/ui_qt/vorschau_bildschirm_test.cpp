// The preview's plan and its 3D view worked with the mouse on the virtual screen: what a click picks, the
// second click on a selected plate, the plan that stays put when a tool starts, the loads' values in the
// plan and the 3D view that follows each change.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "chapters/belastung/kelf_dlg_lasten.h"
#include "chapters/belastung/kelf_dlg_lasten_grid.h"
#include "chapters/durchstanz/kelf_dlg_purn.h"
#include "chapters/ergebnisse/kelf_dlg_ergebnisse.h"
#include "chapters/nachweise/kelf_dlg_nachweise.h"
#include "dialogs/kapitel_register.h"
#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"
#include "platform/ui_qt/graph_widget.h"
#include "platform/ui_qt/label_check.h"
#include "platform/vistra/label_layout.h"
#include "platform/vistra/render3d.h"
#include "platform/vistra/scene2d.h"
#include "platform/vistra/scene3d.h"
#include "punching/purn_daten.h"
#include "tests/platform/ui_qt/am_bildschirm.h"
#include "tests/platform/ui_qt/reiter_klick.h"

namespace fs = std::filesystem;

namespace {

using qttest::AmBildschirm;
using qttest::Klicke;
using qttest::WennDialogOffen;

// The 3D labels of each paint of the preview: a view that does not repaint after a change shows the old
// picture, whatever its scene holds.
class Maler : public QObject {
public:
    explicit Maler(ui_qt::GraphWidget& g) : g_(g) {}
    std::vector<std::vector<std::string>> gemalt;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Paint || g_.Scene3D() == nullptr) return false;
        std::vector<std::string> texte;
        for (const auto& l : g_.Scene3D()->Shown().labels) texte.push_back(l.text);
        gemalt.push_back(texte);
        return false;
    }
    // Whether a paint showed a label holding the text.
    bool Zeigte(const std::string& teil) const {
        for (const auto& texte : gemalt)
            for (const std::string& t : texte)
                if (t.find(teil) != std::string::npos) return true;
        return false;
    }

private:
    ui_qt::GraphWidget& g_;
};

class Vorschau : public AmBildschirm {
protected:
    // An 8 × 6 m plate with a 1 × 1 m hole from (5, 2) to (6, 3), its points, lines and plates labelled.
    fs::path Platte() {
        const fs::path pos = ordner_.path() / "platte.qxx";
        CKelfData leer;
        EXPECT_TRUE(kelftest::SchreibePosition(leer, pos));
        EXPECT_EQ(Input(pos,
                        "tab 2\npreview command 44001\npreview click 0 0\npreview click 8 0\n"
                        "preview click 8 6\npreview click 0 6\ndialog CPlattenParameter\nok\nend\n"
                        "preview click 0 0\npreview command 44010\npreview click 5 2\npreview click 6 2\n"
                        "preview click 6 3\npreview click 5 3\npreview click 5 2\nok\n"),
                  0);
        CKelfData m;
        EXPECT_TRUE(kelftest::LiesPosition(m, pos));
        m.Darstellung.SchriftPunkt = m.Darstellung.SchriftLinie = m.Darstellung.SchriftPlatte = 1;
        m.Darstellung.TypSchriftLinie = 1;
        EXPECT_TRUE(kelftest::SchreibePosition(m, pos));
        return pos;
    }
    int PlattenId() {
        for (const CKelfRegion& r : dlg_->Model().Regionen)
            if (!r.IstLoch()) return kelf::ObjektId(r.RegionsNummer, kelf::kObjektRegion);
        return 0;
    }
    QWidget* Zelle(QTableWidget* t, int zeile, int spalte) {
        t->scrollToItem(t->item(zeile, spalte));
        return t->viewport();
    }
};

// The load tool on a 0.5 m grid of clicks over the plate (each at least 0.25 m from the hole): each click
// picks the plate, none an edge whose label lies near, none the hole.
TEST_F(Vorschau, EveryClickInsideThePlatePicksThePlateForTheLoadTool) {
    Oeffne(Platte());
    Reiter(kTabSystem);
    const int platte = PlattenId();
    ASSERT_NE(platte, 0);
    int klicks = 0;
    for (int i = 1; i < 16; ++i)
        for (int j = 1; j < 12; ++j) {
            const double x = 0.5 * i, y = 0.5 * j;
            const double dx = std::max({5.0 - x, x - 6.0, 0.0}), dy = std::max({2.0 - y, y - 3.0, 0.0});
            if (std::hypot(dx, dy) < 0.25) continue;
            Klicke(Werkzeug(44014));
            KlickeInsBild(x, y);
            EXPECT_EQ(dlg_->Model().GrafikSelektion, (std::vector<std::int32_t>{platte}))
                << "click at " << x << " " << y;
            TasteImBild(Qt::Key_Escape);
            ++klicks;
        }
    EXPECT_EQ(klicks, 156);
    EXPECT_TRUE(dlg_->Model().Lasten.IsEmpty());
}

// "Plattenparameter ändern": the first click selects the plate, the second opens its parameters.
TEST_F(Vorschau, TheSecondClickOnASelectedPlateOpensItsParameters) {
    Oeffne(Platte());
    Reiter(kTabSystem);
    Klicke(Werkzeug(44021));
    int geoeffnet = 0;
    // Looked for during 8 × 25 ms only, so that this watch has ended before the second click.
    WennDialogOffen(
        [&geoeffnet](QDialog& d) {
            ++geoeffnet;
            d.reject();
        },
        8);
    KlickeInsBild(2, 4);
    QTest::qWait(600);
    EXPECT_EQ(geoeffnet, 0) << "the first click opened the parameters";
    ASSERT_EQ(dlg_->Model().PickId, PlattenId());
    bool dicke = false;
    WennDialogOffen([&dicke](QDialog& d) {
        auto* feld = d.findChild<QLineEdit*>("ctl14014");
        dicke = feld != nullptr;
        d.reject();
    });
    KlickeInsBild(2, 4);
    EXPECT_TRUE(dicke) << "the second click did not open the plate's parameters";
}

// The plan keeps its scale and place when a tool starts, so that the next click lands where it aims: the
// hole drawn by clicks has its corners where they were clicked.
TEST_F(Vorschau, ThePlanKeepsItsScaleAndPlaceWhenAToolStarts) {
    Oeffne(Platte());
    Reiter(kTabBelastung);
    ui_qt::GraphWidget* g = Grafik();
    ASSERT_NE(g, nullptr);
    const QPoint a = g->PixelOf(0, 0), b = g->PixelOf(8, 6);
    Klicke(Werkzeug(44010));
    ASSERT_EQ(dlg_->AktiverTab(), kTabSystem);
    EXPECT_EQ(g->PixelOf(0, 0), a);
    EXPECT_EQ(g->PixelOf(8, 6), b);
    // Clicked, not typed: each click lands on the raster point it aims at.
    for (const auto& [x, y] : {std::pair{1.0, 1.0}, {2.0, 1.0}, {2.0, 2.0}, {1.0, 2.0}, {1.0, 1.0}})
        KlickeInsBild(x, y);
    CKelfData& m = dlg_->Model();
    ASSERT_EQ(m.Regionen.GetCount(), 3u) << Meldungen();
    for (const auto& [x, y] : {std::pair{1.0, 1.0}, {2.0, 1.0}, {2.0, 2.0}, {1.0, 2.0}})
        EXPECT_GT(m.FindPunkt(x, y), 0) << x << " " << y;
}

// The plan shows the loads' values: the self weight (load case 1) and an area load (load case 2) on one
// plate each with its own arrow and its value placed in the picture.
TEST_F(Vorschau, ThePlanLabelsEveryLoadWithAnArrowOfItsOwn) {
    Oeffne(Platte());
    Reiter(kTabSystem);
    Klicke(Werkzeug(44014));
    KlickeInsBild(2, 4);
    TasteImBild(Qt::Key_Return);
    ASSERT_EQ(dlg_->Model().Lasten.GetCount(), 2u) << Meldungen();
    Reiter(kTabBelastung);
    ui_qt::GraphWidget* g = Grafik();
    QApplication::processEvents();
    g->repaint();
    std::set<std::string> werte;
    for (const auto& l : g->PaintedLabels())
        if (l.text.find("Pz") != std::string::npos) werte.insert(l.text);
    EXPECT_EQ(werte.size(), 2u) << "load values shown: " << werte.size();
    // Arrows: the shafts drawn in the loads' colour under their pick ids, one place each.
    const vistra::Scene2D& s = *g->Scene();
    std::set<std::pair<long, long>> schaefte;
    for (const vistra::Object2D& o : s.Objects())
        if (o.kind == vistra::ObjectKind::Line && kelf::ObjektTyp(o.pickId) == kelf::kObjektLast &&
            o.pickId > 0)
            schaefte.insert({std::lround(o.Points()[0].x * 1000), std::lround(o.Points()[0].y * 1000)});
    EXPECT_GE(schaefte.size(), 2u) << "the two loads share one arrow";
}

// The two-field example in the loads chapter: each line's name beside its own line (within two text
// lines of the 0.1 m band of its wall); with names too large for the room beside their lines the plan
// leaves them out and its status line says how many.
TEST_F(Vorschau, LineNamesStandBesideTheirLinesAndTheLeftOutAreCounted) {
    const fs::path pos = ordner_.path() / "platte.qxx";
    fs::copy_file(fs::path(src_) / "examples" / "platte.qxx", pos);
    std::size_t ausgelassen = 0;
    const auto pruefe = [&](std::size_t mindestens) {
        Oeffne(pos);
        Reiter(kTabBelastung);
        ui_qt::GraphWidget* g = Grafik();
        ASSERT_NE(g, nullptr);
        QApplication::processEvents();
        g->repaint();
        const CKelfData& m = dlg_->Model();
        const QPoint ecke = g->DrawingArea().topLeft();
        // Pixels per metre of the plan: the 10 m of the slab's length.
        const double massstab = (g->PixelOf(10, 0).x() - g->PixelOf(0, 0).x()) / 10.0;
        std::size_t namen = 0;
        for (const auto& l : g->PaintedLabels()) {
            if (l.text.size() < 2 || l.text[0] != 'L' || !std::isdigit(static_cast<unsigned char>(l.text[1])))
                continue;
            const CKelfLinie* linie = m.GetLinie(std::atoi(l.text.c_str() + 1));
            ASSERT_NE(linie, nullptr) << l.text;
            ++namen;
            const QPoint a =
                g->PixelOf(linie->StartPunkt.Get()->X.GetValue(), linie->StartPunkt.Get()->Y.GetValue());
            const QPoint e =
                g->PixelOf(linie->EndPunkt.Get()->X.GetValue(), linie->EndPunkt.Get()->Y.GetValue());
            vistra::Box box;
            for (const vistra::Pt p : l.corners) box.Add(vistra::Pt{p.x + ecke.x(), p.y + ecke.y()});
            // The box's distance from the line: from its middle across the line, less its half extent.
            const double dx = e.x() - a.x(), dy = e.y() - a.y(), laenge = std::hypot(dx, dy);
            ASSERT_GT(laenge, 0.0);
            const double mx = 0.5 * (box.xmin + box.xmax), my = 0.5 * (box.ymin + box.ymax);
            const double quer = std::fabs((mx - a.x()) * dy - (my - a.y()) * dx) / laenge;
            const double halb =
                0.5 * ((box.xmax - box.xmin) * std::fabs(dy) + (box.ymax - box.ymin) * std::fabs(dx)) /
                laenge;
            const double entlang = ((mx - a.x()) * dx + (my - a.y()) * dy) / laenge;
            EXPECT_LE(quer - halb, 0.1 * massstab + 2.0 * (box.ymax - box.ymin)) << l.text;
            EXPECT_TRUE(entlang >= -halb && entlang <= laenge + halb) << l.text << " beyond the line's ends";
        }
        EXPECT_GE(namen + g->LabelsLeftOut(), mindestens);
        ausgelassen = g->LabelsLeftOut();
        if (g->LabelsLeftOut() > 0)
            EXPECT_TRUE(g->StatusShown().contains(QString::number(g->LabelsLeftOut()) + " Beschriftung"))
                << g->StatusShown().toStdString();
        else
            EXPECT_FALSE(g->StatusShown().contains("ausgelassen")) << g->StatusShown().toStdString();
        Schliesse();
    };
    ASSERT_NO_FATAL_FAILURE(pruefe(7));
    // The lines' names with their lengths at 40 pt: left out where they have no room, and said so.
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos));
    d.Darstellung.SchriftLinie = 1;
    d.Darstellung.TypSchriftLinie = 1;
    d.Darstellung.SchriftGroesseLinie = 40;
    ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    ASSERT_NO_FATAL_FAILURE(pruefe(7));
    EXPECT_GT(ausgelassen, 0u);
}

// 3D follows the input: the deflection factor set back redraws at once, and so does a load's new value.
TEST_F(Vorschau, TheThreeDViewRepaintsOnEveryChange) {
    Oeffne(Kopie("faktor.qxx"));
    Reiter(kTabBelastung);
    ASSERT_NO_FATAL_FAILURE(VorschauReiter(1));
    ui_qt::GraphWidget* g = Grafik();
    ASSERT_NE(g->Scene3D(), nullptr);
    QApplication::processEvents();
    Maler maler(*g);
    g->installEventFilter(&maler);
    // A load's value typed into the loads grid.
    auto* kapitel = dynamic_cast<CKelfDlgLasten*>(dlg_->Seite(kTabBelastung));
    ASSERT_NE(kapitel, nullptr);
    CKelfDlgLastenGrid& grid = kapitel->LastenGrid();
    auto* tabelle = qobject_cast<QTableWidget*>(frame_->View().WidgetOf(&grid));
    ASSERT_NE(tabelle, nullptr);
    int zeile = -1;
    for (int r = 1; r < tabelle->rowCount() && zeile < 0; ++r)
        if (tabelle->item(r, CKelfDlgLastenGrid::kArt) != nullptr &&
            tabelle->item(r, CKelfDlgLastenGrid::kArt)->text().contains("Fl"))
            zeile = r;
    ASSERT_GT(zeile, 0) << "no area load in the grid";
    const QRect zelle = tabelle->visualRect(tabelle->model()->index(zeile, CKelfDlgLastenGrid::kPza));
    // As the window system delivers a double click: a click, then the second press as a double click.
    QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, zelle.center());
    QTest::mouseDClick(tabelle->viewport(), Qt::LeftButton, {}, zelle.center());
    QApplication::processEvents();
    auto* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(feld != nullptr && tabelle->isAncestorOf(feld)) << "the cell did not open for typing";
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld, "9");
    QTest::keyClick(feld, Qt::Key_Return);
    screen_->SyncAll();
    QApplication::processEvents();
    const bool neu = std::any_of(dlg_->Model().Lasten.begin(), dlg_->Model().Lasten.end(),
                                 [](const CKelfLast& l) { return l.Pza.GetValue() == 9.0; });
    ASSERT_TRUE(neu) << Meldungen();
    EXPECT_TRUE(maler.Zeigte("=9.00"))
        << "the 3D view still shows the old value (" << maler.gemalt.size() << " paints)";
    g->removeEventFilter(&maler);
}

// The deepest point of the drawing in each paint of the 3D view (metres): the result surface scaled by the
// deflection factor, or the slab's own faces where that surface is shallower.
class Tiefe : public QObject {
public:
    explicit Tiefe(ui_qt::GraphWidget& g) : g_(g) {}
    std::vector<double> gemalt;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Paint || g_.Scene3D() == nullptr) return false;
        double tiefste = 0.0;
        for (const vistra::Face3D& f : g_.Scene3D()->Shown().faces)
            for (const auto& kontur : f.contours)
                for (const vistra::V3& p : kontur) tiefste = std::max(tiefste, std::fabs(p.z));
        gemalt.push_back(tiefste);
        return false;
    }

private:
    ui_qt::GraphWidget& g_;
};

// The results chapter's deflection factor by the keys of its bar, which sets it as 10^((position - 50) / 10):
// End gives 100000, Page Down one tenth of that, five Page Downs from the end 1. The surface's depth goes
// with the factor, so each paint right after a key must show depth ∝ factor; the 100000 surface must not
// stay after the way back, nor be drawn flat when the 3D page is shown again.
TEST_F(Vorschau, TheThreeDSurfaceFollowsTheDeflectionFactorAtOnce) {
    Oeffne(Kopie("faktor.qxx"));
    Reiter(kTabErgebnisse);
    ASSERT_TRUE(dlg_->Model().HatErgebnisse());
    Waehle(kTabErgebnisse, kelf::ergebnisse::IDC_ERG_TYPBAUM, {"Verformungen", "Verschiebung vz"});
    Waehle(kTabErgebnisse, kelf::ergebnisse::IDC_ERG_FALLBAUM, {"Lastf", "Lastfall [1]"});
    QWidget* reiter = frame_->View().WidgetOf(vorschau_->Tabs());
    ASSERT_TRUE(qttest::KlickeReiter(reiter, 1));
    screen_->SyncAll();
    ui_qt::GraphWidget* g = Grafik();
    ASSERT_NE(g->Scene3D(), nullptr);
    auto* spur = qobject_cast<QSlider*>(Control(kTabErgebnisse, kelf::ergebnisse::IDC_ERG_FAKTORSPUR));
    auto* faktor = qobject_cast<QLineEdit*>(Control(kTabErgebnisse, kelf::ergebnisse::IDC_ERG_FAKTOR));
    ASSERT_TRUE(spur != nullptr && faktor != nullptr);
    Tiefe tiefe(*g);
    g->installEventFilter(&tiefe);
    const auto erstesBild = [&] {
        for (int i = 0; i < 20 && tiefe.gemalt.empty(); ++i) QTest::qWait(10);
        return tiefe.gemalt.empty() ? -1.0 : tiefe.gemalt.front();
    };
    // The depth of the first paint after the keys (the view paints as the event loop runs, unasked).
    const auto nach = [&](Qt::Key taste, int mal) {
        tiefe.gemalt.clear();
        for (int i = 0; i < mal; ++i) QTest::keyClick(spur, taste);
        screen_->SyncAll();
        return erstesBild();
    };
    // The depth of the page drawn anew: the 2D page shown, then the 3D page again.
    const auto neuGezeigt = [&] {
        EXPECT_TRUE(qttest::KlickeReiter(reiter, 0));
        screen_->SyncAll();
        tiefe.gemalt.clear();
        EXPECT_TRUE(qttest::KlickeReiter(reiter, 1));
        screen_->SyncAll();
        return erstesBild();
    };
    Klicke(spur, spur->rect().center());
    const double bei100000 = nach(Qt::Key_End, 1);
    EXPECT_EQ(faktor->text().toStdString(), "100000.00");
    const double bei10000 = nach(Qt::Key_PageDown, 1);
    EXPECT_EQ(faktor->text().toStdString(), "10000.00");
    EXPECT_NEAR(bei10000, bei100000 / 10.0, 0.01 * bei100000 / 10.0)
        << "the paint after the key did not show the new factor";
    const double bei1 = nach(Qt::Key_PageDown, 4);
    EXPECT_EQ(faktor->text().toStdString(), "1.00");
    // At 1 the surface lies within the slab's own faces, far above the 100000 surface, and the paint
    // right after the keys is the picture the page draws anew.
    EXPECT_GT(bei1, 0.0) << "no paint after the way back";
    EXPECT_LT(bei1, bei100000 / 50.0) << "the 100000 surface stayed";
    EXPECT_NEAR(bei1, neuGezeigt(), 1e-6);
    // Back to the end and the page drawn anew: the same deep surface, not a flat one.
    EXPECT_NEAR(nach(Qt::Key_End, 1), bei100000, 0.01 * bei100000);
    EXPECT_NEAR(neuGezeigt(), bei100000, 0.01 * bei100000) << "the 3D page came back flat";
    g->removeEventFilter(&tiefe);
}

// The punching chapter's "grafisch" pick on a column: the point under its support's symbol and under the
// arrow of the area load on the plate's centre is taken, not refused as "no point".
TEST_F(Vorschau, APunchingPickOnAColumnTakesThePointUnderItsSupportAndLoad) {
    const fs::path pos = Platte();
    // The plate's outline has its centre at (4, 3): the column stands where the load's arrow points.
    ASSERT_EQ(Input(pos,
                    "tab 2\npreview command 44012\npreview click 4 3\npreview command 44013\n"
                    "preview click 4 3\npreview key Enter\npreview command 44014\npreview click 2 1\n"
                    "preview key Enter\nok\n"),
              0);
    Oeffne(pos);
    CKelfData& m = dlg_->Model();
    const int stuetze = m.FindPunkt(4, 3);
    ASSERT_GT(stuetze, 0);
    ASSERT_EQ(m.Auflager.GetCount(), 1u) << Meldungen();
    ASSERT_GE(m.Lasten.GetCount(), 2u) << Meldungen();
    Reiter(kTabDurchstanzen);
    auto* kapitel = dynamic_cast<kelf::durchstanz::CKelfDlgPurn*>(dlg_->Seite(kTabDurchstanzen));
    ASSERT_NE(kapitel, nullptr);
    auto* tabelle = qobject_cast<QTableWidget*>(frame_->View().WidgetOf(&kapitel->PunkteGrid()));
    ASSERT_NE(tabelle, nullptr);
    ASSERT_GE(tabelle->rowCount(), 2);
    Klicke(tabelle->viewport(), tabelle->visualRect(tabelle->model()->index(1, 2)).center());
    screen_->SyncAll();
    KlickeInsBild(4, 3);
    EXPECT_EQ(Meldungen().find("keinen Punkt"), std::string::npos) << Meldungen();
    int gewaehlt = 0;
    for (const auto& p : m.PurnDaten)
        if (const auto* f = dynamic_cast<const CPurnDaten*>(p.get())) gewaehlt = f->ipktnr;
    EXPECT_EQ(gewaehlt, stuetze) << Meldungen();
    // The pick ended: the supports and loads are pickable again in the plan.
    EXPECT_EQ(m.EditModus, 0);
}

// The punching grid's point list worked from the keyboard: the number typed chooses that point ("11" is
// "Punkt 11", not the first entry), and a double click that opens the list and Escape choose none.
TEST_F(Vorschau, APointListCellTakesTheNumberTypedAndNothingUnchosen) {
    const fs::path pos = Platte();
    ASSERT_EQ(Input(pos,
                    "tab 2\npreview command 44012\npreview click 1 1\npreview command 44012\n"
                    "preview click 2 1\npreview command 44012\npreview click 3 1\npreview command 44012\n"
                    "preview click 1 5\nok\n"),
              0);
    Oeffne(pos);
    CKelfData& m = dlg_->Model();
    ASSERT_EQ(m.FindPunkt(3, 1), 11);
    Reiter(kTabDurchstanzen);
    auto* kapitel = dynamic_cast<kelf::durchstanz::CKelfDlgPurn*>(dlg_->Seite(kTabDurchstanzen));
    ASSERT_NE(kapitel, nullptr);
    auto* tabelle = qobject_cast<QTableWidget*>(frame_->View().WidgetOf(&kapitel->PunkteGrid()));
    ASSERT_NE(tabelle, nullptr);
    const auto punkte = [&m] {
        std::vector<int> nr;
        for (const auto& p : m.PurnDaten)
            if (const auto* f = dynamic_cast<const CPurnDaten*>(p.get())) nr.push_back(f->ipktnr);
        return nr;
    };
    const QPoint zelle = tabelle->visualRect(tabelle->model()->index(1, 1)).center();
    // As the window system delivers a double click: a click, then the second press as a double click.
    QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, zelle);
    QTest::mouseDClick(tabelle->viewport(), Qt::LeftButton, {}, zelle);
    QApplication::processEvents();
    QTest::keyClick(QApplication::activePopupWidget() != nullptr ? QApplication::activePopupWidget()
                                                                 : QApplication::focusWidget(),
                    Qt::Key_Escape);
    screen_->SyncAll();
    EXPECT_EQ(punkte(), std::vector<int>{}) << "a point was chosen by opening the list";
    Klicke(tabelle->viewport(), zelle);
    QApplication::processEvents();
    // Keys go where the window system sends them: to the open list.
    const auto ziel = [] {
        QWidget* w = QApplication::activePopupWidget();
        return w == nullptr ? QApplication::focusWidget() : (w->focusWidget() ? w->focusWidget() : w);
    };
    QTest::keyClicks(ziel(), "11");
    QTest::keyClick(ziel(), Qt::Key_Return);
    screen_->SyncAll();
    EXPECT_EQ(punkte(), std::vector<int>{11}) << Meldungen();
}

// An area load on a plate whose opening lies around the centre of its outline: the arrows stand on the
// plate, not in the opening (where they read as a load on nothing).
TEST_F(Vorschau, AnAreaLoadsArrowsStandOnThePlateNotInItsOpening) {
    const fs::path pos = ordner_.path() / "loch_mitte.qxx";
    CKelfData leer;
    ASSERT_TRUE(kelftest::SchreibePosition(leer, pos));
    ASSERT_EQ(Input(pos,
                    "tab 2\npreview command 44001\npreview click 0 0\npreview click 8 0\npreview click 8 6\n"
                    "preview click 0 6\ndialog CPlattenParameter\nok\nend\npreview click 0 0\n"
                    "preview command 44010\n"
                    "preview click 3.5 2.5\npreview click 4.5 2.5\npreview click 4.5 3.5\n"
                    "preview click 3.5 3.5\npreview click 3.5 2.5\nok\n"),
              0);
    Oeffne(pos);
    ASSERT_EQ(dlg_->Model().Regionen.GetCount(), 2u) << Meldungen();
    Reiter(kTabSystem);
    Klicke(Werkzeug(44014));
    KlickeInsBild(1, 1);
    TasteImBild(Qt::Key_Return);
    ASSERT_EQ(dlg_->Model().Lasten.GetCount(), 2u) << Meldungen();
    const vistra::Scene2D& s = *Grafik()->Scene();
    int spitzen = 0;
    for (const vistra::Object2D& o : s.Objects()) {
        if (o.kind != vistra::ObjectKind::Line || kelf::ObjektTyp(o.pickId) != kelf::kObjektLast ||
            o.pickId <= 0)
            continue;
        for (const vistra::Pt& p : o.Points()) {
            ++spitzen;
            EXPECT_TRUE(p.x > 0.0 && p.x < 8.0 && p.y > 0.0 && p.y < 6.0) << p.x << " " << p.y;
            EXPECT_FALSE(p.x > 3.5 && p.x < 4.5 && p.y > 2.5 && p.y < 3.5)
                << "an arrow of the load stands in the opening at " << p.x << " " << p.y;
        }
    }
    EXPECT_GT(spitzen, 0);
}

// The laying area's bar dialog marks a provided area below the required one as its window draws it: "<"
// on light red, not on white beside a ">".
TEST_F(Vorschau, TheBarDialogShowsAShortfallOnRed) {
    Oeffne(Kopie("verlegen.qxx"));
    ASSERT_TRUE(dlg_->Model().HatErgebnisse());
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (const CKelfPunkt& p : dlg_->Model().Punkte) {
        xmin = std::min(xmin, p.X.GetValue()), xmax = std::max(xmax, p.X.GetValue());
        ymin = std::min(ymin, p.Y.GetValue()), ymax = std::max(ymax, p.Y.GetValue());
    }
    Reiter(kTabNachweise);
    auto* tabelle = qobject_cast<QTableWidget*>(
        frame_->View().WidgetOf(dlg_->Seite(kTabNachweise)->GetDlgItem(kelf::nachweise::IDC_NW_GRID)));
    ASSERT_NE(tabelle, nullptr);
    const int eingabe = tabelle->rowCount() - 1;
    Klicke(tabelle->viewport(), tabelle->visualRect(tabelle->model()->index(eingabe, 1)).center());
    screen_->SyncAll();
    // Over the whole slab: the area takes the largest requirement, above the default Ø8/200.
    KlickeInsBild(xmin + 0.02 * (xmax - xmin), ymin + 0.02 * (ymax - ymin));
    int kleiner = 0, rot = 0;
    WennDialogOffen([&](QDialog& d) {
        QTest::qWait(300);  // its grids filled
        for (const QTableWidget* t : d.findChildren<QTableWidget*>())
            for (int r = 0; r < t->rowCount(); ++r)
                for (int c = 0; c < t->columnCount(); ++c)
                    if (const QTableWidgetItem* i = t->item(r, c); i != nullptr && i->text() == "<") {
                        ++kleiner;
                        rot += i->background().color() == QColor(255, 90, 90);
                    }
        d.reject();
    });
    KlickeInsBild(xmin + 0.98 * (xmax - xmin), ymin + 0.98 * (ymax - ymin));
    ASSERT_GT(kleiner, 0) << "no provided area below the required one: " << Meldungen();
    EXPECT_EQ(rot, kleiner);
}

// The deflection check's second step on the two-field slab with an opening drawn by mouse (10 × 5 m, a
// line at x = 5, the opening in the second field): the plan shows the verdict it checked, however crowded
// the plan is, and on the plate's own area: the second plate's li/d (6.10 / 0.185 = 32.97 by hand) above
// its limit, not fulfilled.
TEST_F(Vorschau, TheDeflectionVerdictShowsOnThePlan) {
    const fs::path pos = Testdaten("platform/ui_qt/data/zwei_felder.qxx");
    const kelftest::KelfLauf calc = kelftest::KelfCalc(bin_, pos, ordner_.path());
    ASSERT_EQ(kelftest::ExitCode(calc), 0) << calc.ausgabe;
    Oeffne(pos);
    ASSERT_TRUE(dlg_->Model().HatErgebnisse());
    Reiter(kTabNachweise);
    for (const int id :
         {kelf::nachweise::IDC_NW_AKTIV, kelf::nachweise::IDC_NW_SCHRITT1, kelf::nachweise::IDC_NW_SCHRITT2})
        ASSERT_NO_FATAL_FAILURE(KlickeKaestchen(kTabNachweise, id));
    ui_qt::GraphWidget* g = Grafik();
    QApplication::processEvents();
    g->repaint();
    std::vector<std::string> urteile;
    for (const auto& l : g->PaintedLabels())
        if (l.text.find("li/d=") != std::string::npos) urteile.push_back(l.text);
    ASSERT_EQ(urteile.size(), 1u) << "verdicts shown: " << urteile.size() << " " << Meldungen();
    // "li/d=<li>/<d>=<ratio>><limit> nicht erfüllt" (on the plan in lines): the ratio is li over
    // d = h − c = 0.22 − 0.035 m.
    std::string urteil = urteile[0];
    std::erase(urteil, '\n');
    double li = 0.0, d = 0.0, verhaeltnis = 0.0, grenze = 0.0;
    ASSERT_EQ(std::sscanf(urteil.c_str(), "li/d=%lf/%lf=%lf>%lf", &li, &d, &verhaeltnis, &grenze), 4)
        << urteile[0];
    EXPECT_NEAR(verhaeltnis, li / 0.185, 0.05) << urteile[0];
    EXPECT_GT(verhaeltnis, grenze);
    EXPECT_NE(urteile[0].find("nicht erfüllt"), std::string::npos) << urteile[0];
    // Anchored on the second plate's area, not in its opening from (7, 2) to (8, 3).
    for (const vistra::Object2D& o : g->Scene()->Objects())
        if (o.kind == vistra::ObjectKind::Text && o.text.text.find("li/d=") != std::string::npos) {
            const vistra::Pt a = o.Points()[0];
            EXPECT_TRUE(a.x > 5.0 && a.x < 10.0 && a.y > 0.0 && a.y < 5.0) << a.x << " " << a.y;
            EXPECT_FALSE(a.x > 7.0 && a.x < 8.0 && a.y > 2.0 && a.y < 3.0) << a.x << " " << a.y;
        }
}

// The two-field slab with walls all round and between the fields, its self weight, an imposed load, line
// and point loads, in the loads chapter at 1280 × 800, where the plan has no room for every label: the
// walls' support named once and the status line saying how its unnamed bands read.
TEST_F(Vorschau, TheCrowdedPlanNamesTheWallsOnce) {
    const fs::path pos = Testdaten("graphics/data/zwei_felder.qxx");
    Oeffne(pos);
    Reiter(kTabBelastung);
    ui_qt::GraphWidget* g = Grafik();
    ASSERT_NE(g, nullptr);
    QApplication::processEvents();
    g->repaint();
    const QPoint ecke = g->DrawingArea().topLeft();
    std::size_t rb = 0;
    std::vector<double> mitten;  // of the imposed load's values, in pixels across
    for (const auto& l : g->PaintedLabels()) {
        rb += l.text == "RB1";
        if (l.text != "Pz2(LF2)=3.50 kN/m²") continue;
        vistra::Box box;
        for (const vistra::Pt p : l.corners) box.Add(vistra::Pt{p.x + ecke.x(), p.y + ecke.y()});
        mitten.push_back(0.5 * (box.xmin + box.xmax));
    }
    EXPECT_EQ(rb, 1u);
    EXPECT_GT(g->LabelsLeftOut(), 0u) << "the plan is not crowded";
    // The plan notes how the unnamed bands read (its status line shows the note until the next action,
    // here the click on the chapter's tab; the count of left-out labels then).
    EXPECT_EQ(g->Scene()->Note(), "Lagerband ohne Namen: Lager des anschließenden Bandes");
    EXPECT_TRUE(
        g->StatusShown().contains(QString::number(g->LabelsLeftOut()) + " Beschriftungen ausgelassen"))
        << g->StatusShown().toStdString();
    // Each field (157 pixels across) is narrower than the value: counted as left out, never drawn off
    // its plate.
    for (const double m : mitten) EXPECT_TRUE(m > g->PixelOf(0, 0).x() && m < g->PixelOf(10, 0).x()) << m;
}

// The same slab on the preview's 3D page, its tab clicked: the walls' support named once there too; the
// note on how its unnamed bands read is the plan's, not among the page's titles.
TEST_F(Vorschau, TheThreeDPageNamesTheWallsOnce) {
    const fs::path pos = Testdaten("graphics/data/zwei_felder.qxx");
    Oeffne(pos);
    Reiter(kTabBelastung);
    ASSERT_NO_FATAL_FAILURE(VorschauReiter(1));
    ui_qt::GraphWidget* g = Grafik();
    ASSERT_NE(g->Scene3D(), nullptr);
    std::size_t rb = 0;
    for (const vistra::Label3D& l : g->Scene3D()->Shown().labels) rb += l.text == "RB1";
    EXPECT_EQ(rb, 1u);
    bool hinweis = false;
    for (const auto& [zeile, text] : g->Scene3D()->Titles())
        hinweis = hinweis || text == "Lagerband ohne Namen: Lager des anschließenden Bandes";
    EXPECT_FALSE(hinweis);
}

// The wheel over the 3D page of that slab, whose names fill the page: three steps in magnify the drawing
// by 1.15³, three steps out give it back.
TEST_F(Vorschau, TheWheelZoomsTheLabelledThreeDPage) {
    const fs::path pos = Testdaten("graphics/data/zwei_felder.qxx");
    Oeffne(pos);
    Reiter(kTabSystem);
    ASSERT_NO_FATAL_FAILURE(VorschauReiter(1));
    ui_qt::GraphWidget* g = Grafik();
    ASSERT_NE(g->Scene3D(), nullptr);
    const QRect a = g->DrawingArea();
    const auto breite = [&] {
        const vistra::Box b = vistra::DrawnBox3D(*g->Scene3D(), a.width(), a.height(), 1.0);
        return b.xmax - b.xmin;
    };
    const auto rad = [&](int schritte) {
        for (int i = 0; i < std::abs(schritte); ++i) {
            const QPointF mitte = a.center();
            QWheelEvent e(mitte, g->mapToGlobal(mitte), {}, {0, schritte > 0 ? 120 : -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(g, &e);
        }
        QApplication::processEvents();
    };
    const double vorher = breite();
    ASSERT_GT(vorher, 0.0);
    rad(3);
    EXPECT_NEAR(breite(), vorher * std::pow(1.15, 3), 2.0) << "the wheel did not zoom the 3D view";
    rad(-3);
    EXPECT_NEAR(breite(), vorher, 2.0);
}

// The labels as the last paint placed them (pixels of the widget) with the object each names.
struct Gemalt {
    std::string text;
    vistra::Box box;
    vistra::Pt anker;                  // the object's place, pixels of the widget
    std::optional<vistra::Pt> fuehrt;  // the end of its leader, pixels of the widget
};

std::vector<Gemalt> GemalteTexte(const ui_qt::GraphWidget& g) {
    std::vector<Gemalt> out;
    const vistra::Scene2D* s = g.Scene();
    if (s == nullptr) return out;
    const QRect flaeche = g.DrawingArea();
    const vistra::LabelLayout layout = vistra::LayOutLabels(*s, flaeche.width(), flaeche.height());
    const auto bild = vistra::PlacedTexts(*s, layout);
    const auto& gemalt = g.PaintedLabels();
    EXPECT_EQ(bild.size(), gemalt.size());
    const auto verschoben = [&](vistra::Pt p) {
        return vistra::Pt{p.x + flaeche.left(), p.y + flaeche.top()};
    };
    const auto fuehrungen = vistra::LabelLeaders(*s, layout.view, layout.offsets);
    for (std::size_t i = 0; i < bild.size() && i < gemalt.size(); ++i) {
        Gemalt t{gemalt[i].text,
                 {},
                 verschoben(layout.view.ToPixel(s->Objects()[bild[i].object].Points()[0])),
                 {}};
        for (const vistra::Pt p : gemalt[i].corners) t.box.Add(verschoben(p));
        for (const vistra::LabelLeader& l : fuehrungen)
            if (l.label == bild[i].object) t.fuehrt = verschoben(l.to);
        out.push_back(t);
    }
    return out;
}

double Abstand(const vistra::Box& b, vistra::Pt p) {
    return std::hypot(std::max({b.xmin - p.x, 0.0, p.x - b.xmax}),
                      std::max({b.ymin - p.y, 0.0, p.y - b.ymax}));
}

// The slab the screen walk draws (10 × 6 m in two fields split at x = 5 m, an opening from (2, 2) to (3, 3),
// self weight and an imposed load of 3 kN/m² on both fields) in the loads chapter at 1280 × 800, where each
// field is narrower than a value: each field's two values are painted, wholly on the field or led by a line
// to their arrow there, and the layout walk finds nothing cut, covered or struck through. In the system
// chapter on a screen of 1920 × 1080, each corner of the opening that is named is named beside itself: at
// most a line off it and nearer it than any other point, as a whole and by its first letters, or led
// back to it.
TEST_F(Vorschau, TheWalksPlanShowsEveryAreaLoadAndNamesTheOpeningsCornersBesideThemselves) {
    const fs::path pos = ordner_.path() / "zwei_felder_loch.qxx";
    fs::copy_file(fs::path(src_) / "tests" / "graphics" / "data" / "zwei_felder_loch.qxx", pos);
    Oeffne(pos);
    Reiter(kTabBelastung);
    ui_qt::GraphWidget* g = Grafik();
    ASSERT_NE(g, nullptr);
    QApplication::processEvents();
    g->repaint();
    for (const QString& befund : ui_qt::CheckLabels(*g)) ADD_FAILURE() << befund.toStdString();
    const QPoint ursprung = g->PixelOf(0, 0), ende = g->PixelOf(10, 6), mitte = g->PixelOf(5, 3);
    const QPoint loch0 = g->PixelOf(2, 2), loch1 = g->PixelOf(3, 3);
    std::map<std::string, std::multiset<int>> felder;
    for (const Gemalt& t : GemalteTexte(*g)) {
        if (t.text != "Pz1(LF1)=25.00 kN/m³" && t.text != "Pz2(LF2)=3.00 kN/m²") continue;
        const int feld = t.anker.x < mitte.x() ? 0 : 1;
        felder[t.text].insert(feld);
        const double links = feld == 0 ? ursprung.x() : mitte.x(), rechts = feld == 0 ? mitte.x() : ende.x();
        if (t.fuehrt) {
            EXPECT_TRUE(t.fuehrt->x > links && t.fuehrt->x < rechts && t.fuehrt->y < ursprung.y() &&
                        t.fuehrt->y > ende.y())
                << t.text << "'s leader ends off its field";
            continue;
        }
        EXPECT_TRUE(t.box.xmin >= links && t.box.xmax <= rechts && t.box.ymax <= ursprung.y() &&
                    t.box.ymin >= ende.y())
            << t.text << " stands off its field without a leader";
        EXPECT_TRUE(t.box.xmax <= loch0.x() || t.box.xmin >= loch1.x() || t.box.ymin >= loch0.y() ||
                    t.box.ymax <= loch1.y())
            << t.text << " stands in the opening";
    }
    for (const std::string wert : {"Pz1(LF1)=25.00 kN/m³", "Pz2(LF2)=3.00 kN/m²"})
        EXPECT_EQ(felder[wert], (std::multiset<int>{0, 1})) << wert << "; " << g->StatusShown().toStdString();

    frame_->resize(1920, 1080);
    Reiter(kTabSystem);
    g = Grafik();
    ASSERT_NE(g, nullptr);
    QApplication::processEvents();
    g->repaint();
    for (const QString& befund : ui_qt::CheckLabels(*g)) ADD_FAILURE() << befund.toStdString();
    std::map<int, QPoint> punkte;
    for (const CKelfPunkt& p : dlg_->Model().Punkte)
        punkte[p.PunktNummer] = g->PixelOf(p.X.GetValue(), p.Y.GetValue());
    const auto pt = [](QPoint q) {
        return vistra::Pt{static_cast<double>(q.x()), static_cast<double>(q.y())};
    };
    int benannt = 0;
    for (const Gemalt& t : GemalteTexte(*g)) {
        int nr = 0;
        if (std::sscanf(t.text.c_str(), "P%d(", &nr) != 1 || nr < 5 || nr > 8) continue;
        ++benannt;
        const vistra::Pt eigener = pt(punkte[nr]);
        if (t.fuehrt) {
            EXPECT_LE(std::hypot(t.fuehrt->x - eigener.x, t.fuehrt->y - eigener.y), 1.5)
                << t.text << "'s leader";
            continue;
        }
        const double zeile = t.box.ymax - t.box.ymin;
        const vistra::Box kopf{t.box.xmin, t.box.ymin, t.box.xmin + zeile, t.box.ymax};
        EXPECT_LE(Abstand(t.box, eigener), zeile) << t.text;
        for (const auto& [anderer, q] : punkte) {
            if (anderer == nr) continue;
            EXPECT_LT(Abstand(t.box, eigener), Abstand(t.box, pt(q)))
                << t.text << " stands as near P" << anderer;
            EXPECT_LT(Abstand(kopf, eigener), Abstand(kopf, pt(q)))
                << t.text << " begins nearer P" << anderer;
        }
    }
    EXPECT_GE(benannt, 1) << g->StatusShown().toStdString();
}

}  // namespace

// The bundled examples' plans at 1280 × 800, each chapter chosen by a click on its tab, in Qt's font and in a
// desktop's 11 pt: no label of the plan is struck through by a line or by another label's leader. The loads
// chapter paints the area values (the example with a third load case, three loads on its one plate; the
// two-field slab, two loads on each field); where a plate is narrower than two values side by side, one that
// has no place clear of the others and their leaders may be left out, and the status line then says so.
TEST_F(Vorschau, TheExamplesPlansShowTheAreaValuesStruckThroughByNoLine) {
    // The application's font for the test's time (restored however it ends).
    struct Schrift {
        QFont vorher = QApplication::font();
        ~Schrift() { QApplication::setFont(vorher); }
    } schrift;
    struct Fall {
        std::string beispiel;
        std::string skript;                // `kelf input` on the copy first (a third load case)
        std::multiset<std::string> werte;  // the area values the loads chapter paints
    };
    const Fall faelle[] = {
        {"deckenplatte.qxx",
         "tests/platform/ui_qt/data/durchstanz_kombinationen.txt",
         {"Pz1(LF1)=10.00 kN/m²", "Pz2(LF2)=3.00 kN/m²", "Pz3(LF3)=1.50 kN/m²"}},
        {"platte.qxx",
         "",
         {"Pz1(LF1)=25.00 kN/m³", "Pz1(LF1)=25.00 kN/m³", "Pz2(LF2)=3.00 kN/m²", "Pz2(LF2)=3.00 kN/m²"}}};
    for (const int punkte : {0, 11})
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.beispiel + " " + std::to_string(punkte) + " pt");
            QFont f = schrift.vorher;
            if (punkte > 0) f.setPointSize(punkte);
            QApplication::setFont(f);
            const fs::path pos = ordner_.path() / fall.beispiel;
            fs::copy_file(fs::path(src_) / "examples" / fall.beispiel, pos,
                          fs::copy_options::overwrite_existing);
            if (!fall.skript.empty()) {
                ASSERT_EQ(Input(pos, qttest::Lies(fs::path(src_) / fall.skript)), 0);
            }
            Oeffne(pos);
            for (const int tab : {kTabBelastung, kTabSystem, kTabAuflager, kTabErgebnisse, kTabNachweise,
                                  kTabDurchstanzen, kTabAusgabe}) {
                SCOPED_TRACE(tab);
                Reiter(tab);
                ui_qt::GraphWidget* g = Grafik();
                ASSERT_NE(g, nullptr);
                QApplication::processEvents();
                g->repaint();
                for (const QString& befund : ui_qt::CheckLabels(*g)) ADD_FAILURE() << befund.toStdString();
                std::multiset<std::string> gemalt;
                for (const Gemalt& t : GemalteTexte(*g))
                    if (fall.werte.contains(t.text)) gemalt.insert(t.text);
                const std::string status = g->StatusShown().toStdString();
                if ((tab == kTabBelastung || !gemalt.empty()) && gemalt != fall.werte) {
                    EXPECT_NE(status.find("ausgelassen"), std::string::npos) << status;
                    EXPECT_GE(gemalt.size() + 1, fall.werte.size()) << status;
                }
            }
            Schliesse();
        }
}

// The slab the screen walk draws on a new position, with the labels a new position starts with, at
// 1280 × 800: in the loads, punching and output chapters few labels are left out (the reset's 15 pt and
// the points' coordinates left 23 out), the wall's line load shows its value, and the layout walk finds
// nothing cut or covered.
TEST_F(Vorschau, ANewPositionsLabelsFitTheWalksSlab) {
    OeffneNeu();
    const CKelfDarstellung neu = dlg_->Model().Darstellung;
    Schliesse();
    EXPECT_LE(neu.SchriftGroessePunkt, 10);
    EXPECT_EQ(neu.TypSchriftPunkt, 0) << "points named by their numbers";
    const fs::path pos = ordner_.path() / "neu.qxx";
    fs::copy_file(fs::path(src_) / "tests" / "graphics" / "data" / "zwei_felder_loch.qxx", pos);
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos));
    d.Darstellung = neu;
    ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    Oeffne(pos);
    for (const int tab : {kTabBelastung, kTabDurchstanzen, kTabAusgabe}) {
        SCOPED_TRACE("chapter " + std::to_string(tab));
        Reiter(tab);
        ui_qt::GraphWidget* g = Grafik();
        ASSERT_NE(g, nullptr);
        QApplication::processEvents();
        g->repaint();
        for (const QString& befund : ui_qt::CheckLabels(*g)) ADD_FAILURE() << befund.toStdString();
        EXPECT_LE(g->LabelsLeftOut(), 6u) << g->StatusShown().toStdString();
        std::size_t wand = 0;
        for (const auto& l : g->PaintedLabels()) wand += l.text.find("Pza=10.00 kN/m") != std::string::npos;
        EXPECT_EQ(wand, 1u) << "the wall's line load: " << g->StatusShown().toStdString();
    }
}
