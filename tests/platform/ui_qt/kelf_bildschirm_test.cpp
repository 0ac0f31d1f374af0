// The input dialog on a screen: the module's windows shown by the Qt adapter on
// Qt's off-screen platform and worked through Qt's own event simulation, the
// way a desktop user works them; the position is opened, taken back and saved
// through the host protocol as `kelf edit` does.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <vector>

#include "chapters/belastung/kelf_dlg_lasten.h"
#include "chapters/belastung/kelf_dlg_lasten_grid.h"
#include "chapters/bettung/kelf_dlg_bettung.h"
#include "chapters/ergebnisse/kelf_dlg_ergebnisse.h"
#include "dialogs/kapitel_register.h"
#include "foundation/grid/typed_grid_ctrl.h"
#include "host/bildschirm_dienste.h"
#include "host/host_objekte.h"
#include "host/host_sitzung.h"
#include "host/interface_exports.h"
#include "host/kelf_dlg.h"
#include "host/module_exports.h"
#include "host/vorschau/vorschau_container.h"
#include "platform/ui/message_service.h"
#include "platform/ui_qt/graph_widget.h"
#include "platform/ui_qt/host_frame.h"
#include "platform/ui_qt/label_check.h"
#include "platform/ui_qt/layout_check.h"
#include "platform/ui_qt/mirror.h"
#include "platform/ui_qt/screen.h"
#include "platform/vistra/label_layout.h"
#include "platform/vistra/scene2d.h"
#include "tests/platform/ui_qt/gebundene_exporte.h"
#include "tests/platform/ui_qt/qt_anwendung.h"
#include "tests/platform/ui_qt/reiter_klick.h"
#include "tests/tools/kelf/beispiel_kopie.h"
#include "tools/kelf/modul_exporte.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSystemTab = 2;
constexpr int kPlattenParameter = 14156;  // the system chapter's button to the plate's parameters
constexpr int kDicke = 14014;             // the thickness field of that dialog (cm)

using qttest::App;

// Runs `work` on the first shown dialog window once one is open (a modal dialog's loop runs meanwhile).
void WennDialogOffen(std::function<void(QDialog&)> work, int versuche = 100) {
    QTimer::singleShot(50, [work = std::move(work), versuche]() mutable {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d != nullptr && d->isVisible()) return work(*d);
        if (versuche > 0) WennDialogOffen(std::move(work), versuche - 1);
    });
}

class Bildschirm : public kelftest::BeispielKopie {
protected:
    void SetUp() override {
        BeispielKopie::SetUp();
        App();
        pos_ = Kopie("platte.qxx");
        doc_ = m_.docOpen(pos_.c_str());
        ASSERT_NE(doc_, 0u);
        host_ = m_.hostWindowNew();
        dlgId_ = m_.Ruf("CreateInputDlg", {{"CWnd*", host_}});
        vorschauId_ = m_.Ruf("CreatePreviewDlg", {{"CWnd*", host_}, {"CWnd*", dlgId_}, {"BOOL", 0}});
        ASSERT_NE(dlgId_, 0u);
        ASSERT_NE(vorschauId_, 0u);
        m_.windowShow(dlgId_, 1);
        ASSERT_EQ(m_.Ruf("SetData", {{"CWnd*", dlgId_}, {"int", doc_}}), 1);
        dlg_ = ModulSitzung().EingabeDialog(dlgId_);
        vorschau_ = ModulSitzung().Vorschau(vorschauId_);
        ui::Window& host = ModulSitzung().Objekte().Finde<HostFenster>(host_)->fenster;
        LegeHostFensterAus(host, *dlg_, vorschau_);
        screen_ = std::make_unique<ui_qt::Screen>(BildschirmDienste());
        frame_ = std::make_unique<ui_qt::HostFrame>(*screen_, host, "kelf");
        // The smallest desktop the input dialog is made for, with its preview beside it.
        frame_->resize(1280, 800);
        frame_->show();
    }
    void TearDown() override {
        frame_.reset();
        screen_.reset();
        if (vorschauId_ != 0) m_.release(vorschauId_);
        if (dlgId_ != 0) m_.release(dlgId_);
        if (host_ != 0) m_.release(host_);
        if (doc_ != 0) m_.docClose(doc_);
    }

    QWidget* Reiter() { return frame_->View().WidgetOf(dlg_->Tabs()); }
    void KlickeReiter(int i) { ASSERT_TRUE(qttest::KlickeReiter(Reiter(), i)) << "no tab " << i; }
    static std::string Meldungen() {
        std::string m;
        for (const ui::MessageRecord& r : ui::MessageService::instance().records()) m += r.text + "\n";
        return m;
    }
    ui_qt::GraphWidget* Vorschau() {
        return dynamic_cast<ui_qt::GraphWidget*>(frame_->View().WidgetOf(vorschau_));
    }

    // Message boxes take their defaults, as under every test.
    ui::ScopedScriptedMessages boxes_;
    kelf::Modul m_ = qttest::GebundeneExporte();
    std::unique_ptr<ui_qt::Screen> screen_;
    fs::path pos_;
    std::uint32_t doc_ = 0, host_ = 0, dlgId_ = 0, vorschauId_ = 0;
    CKelfDlg* dlg_ = nullptr;
    CKelfVorschau* vorschau_ = nullptr;
    std::unique_ptr<ui_qt::HostFrame> frame_;
};

TEST_F(Bildschirm, EveryTabThenTheThicknessTypedInItsDialogIsSavedOnOk) {
    ASSERT_EQ(qttest::ReiterAnzahl(Reiter()), kAnzahlTabs);
    for (int i = 0; i < kAnzahlTabs; ++i) {
        KlickeReiter(i);
        EXPECT_EQ(dlg_->AktiverTab(), i) << Meldungen();
    }
    KlickeReiter(kSystemTab);
    ASSERT_EQ(dlg_->AktiverTab(), kSystemTab);
    QWidget* knopf = frame_->View().WidgetOf(dlg_->Seite(kSystemTab)->GetDlgItem(kPlattenParameter));
    ASSERT_NE(knopf, nullptr);
    bool getippt = false;
    WennDialogOffen([&getippt](QDialog& d) {
        auto* dicke = d.findChild<QLineEdit*>(QString("ctl%1").arg(kDicke));
        auto* ok = d.findChild<QPushButton*>(QString("ctl%1").arg(ui::IDOK));
        if (dicke == nullptr || ok == nullptr) return d.reject();
        dicke->selectAll();
        QTest::keyClicks(dicke, "26,5");
        getippt = dicke->text() == "26,5";
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QTest::mouseClick(knopf, Qt::LeftButton);  // returns when the dialog ended
    ASSERT_TRUE(getippt);
    QTest::mouseClick(frame_->OkButton(), Qt::LeftButton);
    ASSERT_EQ(frame_->Decision(), ui_qt::HostFrame::Result::Ok);
    ASSERT_EQ(m_.Ruf("GetData", {{"CWnd*", dlgId_}, {"int", doc_}}), 1);
    ASSERT_EQ(m_.docSave(doc_), 1);
    CKelfData gespeichert;
    ASSERT_TRUE(kelftest::LiesPosition(gespeichert, pos_));
    ASSERT_EQ(gespeichert.Regionen.GetCount(), 1u);
    EXPECT_FLOAT_EQ(gespeichert.Regionen.GetHead()->RegionDicke, 26.5f);
}

TEST_F(Bildschirm, TheSystemChapterWithItsPreviewIsDrawn) {
    KlickeReiter(kSystemTab);
    QApplication::processEvents();
    const QImage bild = frame_->grab().toImage();
    const fs::path png = ordner_.path() / "system.png";
    ASSERT_TRUE(bild.save(QString::fromStdString(png.string()), "PNG"));
    EXPECT_GT(fs::file_size(png), 0u);
    const auto farben = [](const QImage& b) {
        std::set<QRgb> f;
        for (int y = 0; y < b.height(); y += 2)
            for (int x = 0; x < b.width(); x += 2) f.insert(b.pixel(x, y));
        return f.size();
    };
    // Controls, texts and the drawing: far more than a blank window's few colours.
    EXPECT_GT(farben(QImage(QString::fromStdString(png.string()))), 20u);
    ui_qt::GraphWidget* graph = Vorschau();
    ASSERT_NE(graph, nullptr);
    EXPECT_GT(farben(graph->grab().toImage()), 2u) << "the preview shows nothing";
}

// The preview is a picture of its own size: its labels are placed as the report places them in a picture
// of that size, each clear of the others, of the lines and inside the drawing, whatever the window's
// size. A small preview leaves out what finds no place beside its object; a large one shows every label.
TEST_F(Bildschirm, ThePreviewsLabelsAreThoseOfAPictureOfItsSizeAndKeepClear) {
    KlickeReiter(kSystemTab);
    std::size_t vorher = 0;
    for (const QSize groesse : {QSize(1024, 700), QSize(1280, 800), QSize(1600, 1000), QSize(1920, 1080)}) {
        SCOPED_TRACE(groesse.width());
        frame_->resize(groesse);
        screen_->SyncAll();
        QApplication::processEvents();
        ui_qt::GraphWidget* graph = Vorschau();
        ASSERT_NE(graph, nullptr);
        graph->grab();
        const vistra::Scene2D* scene = graph->Scene();
        ASSERT_NE(scene, nullptr);
        const auto bild = vistra::PlacedTexts(
            *scene,
            vistra::LayOutLabels(*scene, graph->DrawingArea().width(), graph->DrawingArea().height()));
        const auto& gemalt = graph->PaintedLabels();
        ASSERT_EQ(gemalt.size(), bild.size());
        // Points, lines, plates, supports and loads: none left out in the largest, more in a larger one (a
        // wall's support named once for its connected lines).
        if (groesse.width() == 1920) {
            EXPECT_GE(gemalt.size(), 17u);
        }
        EXPECT_GE(gemalt.size(), std::max<std::size_t>(vorher, 5u));
        vorher = gemalt.size();
        for (std::size_t i = 0; i < bild.size(); ++i) {
            EXPECT_EQ(gemalt[i].text, scene->Objects()[bild[i].object].text.text);
            for (std::size_t k = 0; k < 4; ++k) {
                EXPECT_DOUBLE_EQ(gemalt[i].corners[k].x, bild[i].corners[k].x) << gemalt[i].text;
                EXPECT_DOUBLE_EQ(gemalt[i].corners[k].y, bild[i].corners[k].y) << gemalt[i].text;
            }
        }
        for (const QString& befund : ui_qt::CheckLabels(*graph)) ADD_FAILURE() << befund.toStdString();
    }
}

TEST_F(Bildschirm, AClickAtAPointOfThePreviewPicksIt) {
    KlickeReiter(kSystemTab);
    ui_qt::GraphWidget* graph = Vorschau();
    ASSERT_NE(graph, nullptr);
    ASSERT_NE(graph->Scene(), nullptr);
    const CKelfPunkt* p = dlg_->Model().Punkte.GetHead();
    ASSERT_NE(p, nullptr);
    const QPoint bei = graph->PixelOf(p->X.GetValue(), p->Y.GetValue());
    ASSERT_TRUE(graph->rect().contains(bei));
    QTest::mouseClick(graph, Qt::LeftButton, {}, bei);
    // A point's pick id is its number × 9 (type 0).
    EXPECT_EQ(graph->Scene()->LastPicked(), p->PunktNummer * 9);
}

// Enter, Escape and Delete reach the preview's own key handler; other keys stay with the window.
TEST_F(Bildschirm, KeysOfThePreviewReachItsScene) {
    KlickeReiter(kSystemTab);
    ui_qt::GraphWidget* graph = Vorschau();
    ASSERT_NE(graph, nullptr);
    vistra::Scene2D* scene = graph->Scene();
    ASSERT_NE(scene, nullptr);
    vistra::Graph2DEvents ereignisse = scene->EventHandlers();
    ASSERT_TRUE(ereignisse.Key) << "the page hands no keys to its input";
    std::vector<std::int32_t> tasten;
    ereignisse.Key = [&tasten, weiter = ereignisse.Key](std::int32_t t) {
        tasten.push_back(t);
        weiter(t);
    };
    scene->SetEventHandlers(ereignisse);
    for (const Qt::Key k : {Qt::Key_Return, Qt::Key_A, Qt::Key_Escape, Qt::Key_Delete})
        QTest::keyClick(graph, k);
    EXPECT_EQ(tasten,
              (std::vector<std::int32_t>{vistra::kTasteEnter, vistra::kTasteEscape, vistra::kTasteEntf}));
}

// The bar between the chapter and the preview, dragged with the mouse as far as it goes to either side:
// the chapter keeps half the width it was designed for and the preview a third of the window, the
// chapter lays itself out again in the room it got (its grid as wide as the page, nothing cut or
// overlapping), and the share the user chose holds on every chapter.
TEST_F(Bildschirm, TheDividerDraggedToEitherSideLeavesBothUsableAndItsShareHoldsOnEveryChapter) {
    KlickeReiter(kTabBettung);
    screen_->SyncAll();
    QWidget* teiler = frame_->DividerBar();
    QWidget* eingabe = frame_->View().WidgetOf(dlg_);
    ASSERT_TRUE(teiler != nullptr && teiler->isVisible());
    ASSERT_NE(eingabe, nullptr);
    const ui::DialogTemplate* vorlage = ui::DialogTemplates::instance().Find(dlg_->TemplateId());
    ASSERT_NE(vorlage, nullptr);
    const int wenigstens = frame_->View().Scale().ScreenX(vorlage->clientSize.cx / 2);
    const int fenster = teiler->parentWidget()->width();
    // Pressed on the bar, moved in steps (the bar follows the mouse, which stays on it), let go.
    const auto ziehe = [&](int nach) {
        const int von = teiler->x() + teiler->width() / 2, y = teiler->height() / 2;
        QTest::mousePress(teiler, Qt::LeftButton, {}, QPoint(teiler->width() / 2, y));
        for (int schritt = 1; schritt <= 6; ++schritt)
            QTest::mouseMove(teiler, QPoint(von + (nach - von) * schritt / 6 - teiler->x(), y));
        QTest::mouseRelease(teiler, Qt::LeftButton, {}, QPoint(nach - teiler->x(), y));
        screen_->SyncAll();
        QApplication::processEvents();
    };
    auto* bettung = dynamic_cast<kelf::bettung::CKelfDlgBettung*>(dlg_->Seite(kTabBettung));
    ASSERT_NE(bettung, nullptr);
    const auto pruefe = [&](const char* wo) {
        SCOPED_TRACE(wo);
        ui_qt::GraphWidget* graph = Vorschau();
        ASSERT_NE(graph, nullptr);
        EXPECT_GE(graph->width(), fenster / 3 - teiler->width());
        EXPECT_GE(eingabe->width(), wenigstens);
        EXPECT_EQ(teiler->x() + teiler->width() / 2, eingabe->width());
        // The grid follows the page: its right edge 5 layer pixels inside the page's.
        const QWidget* gitter = frame_->View().WidgetOf(&bettung->Grid());
        const QWidget* seite = frame_->View().WidgetOf(bettung);
        ASSERT_TRUE(gitter != nullptr && seite != nullptr);
        EXPECT_NEAR(gitter->mapTo(seite, QPoint(gitter->width(), 0)).x(),
                    seite->width() - frame_->View().Scale().ScreenX(5), 2);
        // Both sides, without the window against the off-screen platform's screen (smaller than the
        // desktop the window is made for).
        for (const ui_qt::LayoutFinding& f : ui_qt::CheckLayout(*frame_))
            if (!f.what.startsWith("Fenster ")) ADD_FAILURE() << f.what.toStdString();
        const QImage bild = graph->grab().toImage();
        int tinte = 0;
        for (int y = 0; y < bild.height(); y += 2)
            for (int x = 0; x < bild.width(); x += 2) tinte += qGray(bild.pixel(x, y)) < 128 ? 1 : 0;
        EXPECT_GT(tinte, 50) << "the preview draws nothing";
    };
    const int vorher = eingabe->width();
    ziehe(0);
    EXPECT_LT(eingabe->width(), vorher);
    pruefe("dragged to the left edge");
    // Every chapter in the narrowest room: it widens the dialog where its page needs it, nothing is cut.
    for (int i = 0; i < kAnzahlTabs; ++i) {
        KlickeReiter(i);
        screen_->SyncAll();
        QApplication::processEvents();
        for (const ui_qt::LayoutFinding& f : ui_qt::CheckLayout(*frame_))
            if (!f.what.startsWith("Fenster "))
                ADD_FAILURE() << "chapter " << i << ": " << f.what.toStdString();
        EXPECT_GE(Vorschau()->width(), fenster / 3 - teiler->width()) << "chapter " << i;
    }
    KlickeReiter(kTabBettung);
    ziehe(fenster);
    EXPECT_GT(eingabe->width(), vorher);
    const int rechts = eingabe->width();
    pruefe("dragged to the right edge");
    // Between the left edge and the widest, wide enough for every chapter's texts: every chapter keeps it.
    ziehe(fenster * 65 / 100);
    const int gewaehlt = eingabe->width();
    EXPECT_LT(gewaehlt, rechts);
    EXPECT_NEAR(gewaehlt, fenster * 65 / 100, teiler->width());
    for (int i = 0; i < kAnzahlTabs; ++i) {
        KlickeReiter(i);
        screen_->SyncAll();
        QApplication::processEvents();
        EXPECT_EQ(eingabe->width(), gewaehlt) << "chapter " << i;
    }
    KlickeReiter(kTabBettung);
    pruefe("chosen share, after every chapter");
}

// A result view shows its colour scale in a graph of its own beside the drawing, not over it: the unit on
// top and values beside the bands; the system view has none.
TEST_F(Bildschirm, AResultViewShowsItsColourScaleBesideTheDrawing) {
    auto* vorschau = dynamic_cast<kelf::vorschau::CKelfPreviewDlg*>(vorschau_);
    ASSERT_NE(vorschau, nullptr);
    const auto legende = [&]() -> ui_qt::GraphWidget* {
        return dynamic_cast<ui_qt::GraphWidget*>(frame_->View().WidgetOf(
            vorschau->Seite2D().GetDlgItem(kelf::vorschau::CKelfPreviewDlg2D::IDC_LEGENDE)));
    };
    KlickeReiter(kTabErgebnisse);
    screen_->SyncAll();
    QApplication::processEvents();
    ASSERT_TRUE(dlg_->Model().HatErgebnisse());
    ui_qt::GraphWidget* skala = legende();
    ASSERT_NE(skala, nullptr) << "the legend has no graph on screen";
    ASSERT_TRUE(skala->isVisible());
    const QImage bild = skala->grab().toImage();
    std::set<QRgb> farben;
    for (int y = 0; y < bild.height(); y += 2)
        for (int x = 0; x < bild.width(); x += 2) farben.insert(bild.pixel(x, y));
    EXPECT_GE(farben.size(), 8u) << "the colour bands are not drawn";
    std::vector<std::string> texte;
    for (const auto& l : skala->PaintedLabels()) texte.push_back(l.text);
    ASSERT_FALSE(texte.empty());
    EXPECT_TRUE(std::any_of(texte.begin(), texte.end(), [](const std::string& t) {
        return !t.empty() && t.front() == '[';
    })) << "no unit over the bar";
    EXPECT_GE(std::count_if(texte.begin(), texte.end(),
                            [](const std::string& t) { return !t.empty() && (std::isdigit(t.back()) != 0); }),
              2)
        << "no values beside the bands";
    for (const QString& befund : ui_qt::CheckLabels(*skala)) ADD_FAILURE() << befund.toStdString();
    // Beside the drawing: the picture's area ends where the legend begins.
    ui_qt::GraphWidget* graph = Vorschau();
    ASSERT_NE(graph, nullptr);
    const QRect neben(skala->mapTo(graph, QPoint(0, 0)), skala->size());
    EXPECT_FALSE(graph->DrawingArea().intersects(neben));
    EXPECT_GT(graph->DrawingArea().width(), 2 * neben.width());
    // The 3D page shows the same scale beside its surface.
    ASSERT_TRUE(vorschau->ZeigeTab(kelf::vorschau::CKelfPreviewDlg::kTab3D));
    screen_->SyncAll();
    QApplication::processEvents();
    auto* skala3D = dynamic_cast<ui_qt::GraphWidget*>(frame_->View().WidgetOf(
        vorschau->Seite3D().GetDlgItem(kelf::vorschau::CKelfPreviewDlg3D::IDC_LEGENDE)));
    ASSERT_NE(skala3D, nullptr);
    ASSERT_TRUE(skala3D->isVisible());
    skala3D->grab();
    std::vector<std::string> texte3D;
    for (const auto& l : skala3D->PaintedLabels()) texte3D.push_back(l.text);
    EXPECT_EQ(texte3D, texte) << "the 3D page's scale differs from the plan's";
    ASSERT_TRUE(vorschau->ZeigeTab(kelf::vorschau::CKelfPreviewDlg::kTab2D));

    KlickeReiter(kSystemTab);
    screen_->SyncAll();
    QApplication::processEvents();
    EXPECT_TRUE(legende() == nullptr || !legende()->isVisible()) << "the system view shows a legend";
}

// Opened at 1280 × 800, the window has the layout every chapter needs from the start: the first visit to a
// chapter with a wide page (punching) or long texts (output) neither widens the input nor rearranges the
// tabs, and no chapter scrolls sideways.
TEST_F(Bildschirm, EveryChapterKeepsTheLayoutTheWindowOpenedWith) {
    QWidget* eingabe = frame_->View().WidgetOf(dlg_);
    ASSERT_NE(eingabe, nullptr);
    const auto reiterHoehe = [&] {
        int unten = 0;
        for (const QTabBar* zeile : Reiter()->findChildren<QTabBar*>())
            if (zeile->isVisible()) unten = std::max(unten, zeile->geometry().bottom());
        return unten;
    };
    KlickeReiter(0);
    screen_->SyncAll();
    const int breite = eingabe->width(), hoehe = reiterHoehe();
    for (int i = 0; i < kAnzahlTabs; ++i) {
        KlickeReiter(i);
        screen_->SyncAll();
        QApplication::processEvents();
        EXPECT_EQ(eingabe->width(), breite) << "chapter " << i;
        EXPECT_EQ(reiterHoehe(), hoehe) << "chapter " << i;
        for (const QWidget* seite : Reiter()->findChildren<QWidget*>(QStringLiteral("seite")))
            if (seite->isVisible()) {
                EXPECT_LE(seite->width(), seite->parentWidget()->width()) << "chapter " << i << " scrolls";
            }
    }
}

// A right click on a row of the loads grid opens the grid's own menu at that row; its entry, picked by
// the keyboard, deletes the load of the row clicked (not of the grid's current row).
TEST_F(Bildschirm, TheLoadsGridsMenuOnARightClickDeletesThatRow) {
    KlickeReiter(kTabBelastung);
    auto* kapitel = dynamic_cast<CKelfDlgLasten*>(dlg_->Seite(kTabBelastung));
    ASSERT_NE(kapitel, nullptr);
    CKelfDlgLastenGrid& grid = kapitel->LastenGrid();
    const int lasten = grid.AnzahlLasten();
    ASSERT_GE(lasten, 2) << "the example needs two loads";
    auto* tabelle = qobject_cast<QTableWidget*>(frame_->View().WidgetOf(&grid));
    ASSERT_NE(tabelle, nullptr);
    const int zeile = 2;
    const int nummer = grid.GetCellInt(zeile, CKelfDlgLastenGrid::kNr);
    const auto hatLast = [this](int n) {
        return dlg_->Model().Lasten.Find([n](const CKelfLast& l) { return l.LastNummer == n; }) != nullptr;
    };
    ASSERT_TRUE(hatLast(nummer));

    QStringList eintraege;
    QImage menuebild;
    bool gewaehlt = false;
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menue == nullptr || gewaehlt) return;
        if (eintraege.isEmpty())
            for (const QAction* a : menue->actions())
                if (!a->isSeparator()) eintraege.push_back(a->text());
        const QAction* aktiv = menue->activeAction();
        if (aktiv == nullptr || aktiv->text() != "Last löschen") {
            if (eintraege.size() > 8) return QTest::keyClick(menue, Qt::Key_Escape);
            return QTest::keyClick(menue, Qt::Key_Down);
        }
        gewaehlt = true;
        menuebild = menue->grab().toImage();
        QTest::keyClick(menue, Qt::Key_Return);
    });
    uhr.start(20);
    // A desktop's right click: the press, then the context-menu event the window system sends with it.
    const QPoint bei =
        tabelle->visualRect(tabelle->model()->index(zeile, CKelfDlgLastenGrid::kText)).center();
    QTest::mousePress(tabelle->viewport(), Qt::RightButton, {}, bei);
    QContextMenuEvent rechts(QContextMenuEvent::Mouse, bei, tabelle->viewport()->mapToGlobal(bei));
    QApplication::sendEvent(tabelle->viewport(), &rechts);  // returns when the menu closed
    QTest::mouseRelease(tabelle->viewport(), Qt::RightButton, {}, bei);
    uhr.stop();

    EXPECT_EQ(eintraege, QStringList{"Last löschen"});
    ASSERT_TRUE(gewaehlt) << "no menu opened";
    EXPECT_FALSE(menuebild.isNull());
    ASSERT_TRUE(menuebild.save(QString::fromStdString((ordner_.path() / "lastmenue.png").string()), "PNG"));
    EXPECT_FALSE(hatLast(nummer)) << Meldungen();
    EXPECT_EQ(grid.AnzahlLasten(), lasten - 1);
    EXPECT_EQ(tabelle->rowCount(), grid.GetRowCount());
    EXPECT_EQ(dlg_->AktiverTab(), kTabBelastung);
}

// Every grid of every chapter that has a context menu: a right click on its first row opens the grid's
// own menu with the entries the grid holds for that cell, and its delete entry, picked by the keyboard,
// acts on that grid (the row is gone from the grid and from the table on screen, or the chapter says why
// it keeps it).
TEST_F(Bildschirm, EveryChaptersGridOpensItsMenuOnARightClickAndItsDeleteEntryActs) {
    struct Gitter {
        int kapitel;
        CTypedGridCtrl* grid;
    };
    std::vector<Gitter> gitter;
    const std::function<void(int, ui::Window&)> sammle = [&](int kapitel, ui::Window& w) {
        for (ui::Window* c : w.Children()) {
            if (auto* g = dynamic_cast<CTypedGridCtrl*>(c); g != nullptr && !g->GetContextMenuItems().empty())
                gitter.push_back({kapitel, g});
            sammle(kapitel, *c);
        }
    };
    for (int k = 0; k < kAnzahlTabs; ++k)
        if (CKelfDlgBase* seite = dlg_->Seite(k)) sammle(k, *seite);
    std::set<std::string> gewirkt;
    for (const Gitter& g : gitter) {
        KlickeReiter(g.kapitel);
        CTypedGridCtrl& grid = *g.grid;
        auto* tabelle = qobject_cast<QTableWidget*>(frame_->View().WidgetOf(&grid));
        if (tabelle == nullptr || !tabelle->isVisible()) continue;
        const int zeile = grid.GetFixedRowCount();
        const CCellMenuEntry* loeschen = nullptr;
        QStringList erwartet;
        int spalte = -1;
        for (const CCellMenuEntry& e : grid.GetContextMenuItems())
            if (e.Contains(zeile, std::max(e.firstCol, grid.GetFixedColumnCount())) && loeschen == nullptr &&
                e.text.find("löschen") != std::string::npos) {
                loeschen = &e;
                spalte = std::max(e.firstCol, grid.GetFixedColumnCount());
            }
        if (loeschen == nullptr) continue;
        for (const CCellMenuEntry& e : grid.GetContextMenuItems()) {
            const QString oben = QString::fromStdString(e.text.substr(0, e.text.find('\\')));
            if (e.Contains(zeile, spalte) && !oben.contains("Separator") && !erwartet.contains(oben))
                erwartet.push_back(oben);
        }
        // The grid builds its entries anew once a row is gone: the text is kept.
        const std::string text = loeschen->text;
        const std::string name = "Kapitel " + std::to_string(g.kapitel) + " Gitter " +
                                 std::to_string(grid.GetDlgCtrlID()) + " \"" + text + "\"";
        const QString eintrag = QString::fromStdString(text);
        const int zeilen = grid.GetRowCount();
        const std::size_t meldungen = ui::MessageService::instance().records().size();

        QStringList gezeigt;
        bool gewaehlt = false;
        QTimer uhr;
        QObject::connect(&uhr, &QTimer::timeout, [&] {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menue == nullptr || gewaehlt) return;
            if (gezeigt.isEmpty())
                for (const QAction* a : menue->actions())
                    if (!a->isSeparator()) gezeigt.push_back(a->text());
            const QAction* aktiv = menue->activeAction();
            if (aktiv == nullptr || aktiv->text() != eintrag) {
                if (gezeigt.size() > 40) return QTest::keyClick(menue, Qt::Key_Escape);
                return QTest::keyClick(menue, Qt::Key_Down);
            }
            gewaehlt = true;
            QTest::keyClick(menue, Qt::Key_Return);
        });
        uhr.start(20);
        tabelle->scrollTo(tabelle->model()->index(zeile, spalte));
        const QPoint bei = tabelle->visualRect(tabelle->model()->index(zeile, spalte)).center();
        QTest::mousePress(tabelle->viewport(), Qt::RightButton, {}, bei);
        QContextMenuEvent rechts(QContextMenuEvent::Mouse, bei, tabelle->viewport()->mapToGlobal(bei));
        QApplication::sendEvent(tabelle->viewport(), &rechts);  // returns when the menu closed
        QTest::mouseRelease(tabelle->viewport(), Qt::RightButton, {}, bei);
        uhr.stop();
        screen_->SyncAll();

        for (const QString& e : erwartet) EXPECT_TRUE(gezeigt.contains(e)) << name << ": " << e.toStdString();
        ASSERT_TRUE(gewaehlt) << name << ": no menu or no such entry";
        const bool erklaert = ui::MessageService::instance().records().size() > meldungen;
        EXPECT_TRUE(grid.GetRowCount() == zeilen - 1 || erklaert)
            << name << ": " << zeilen << " rows before, " << grid.GetRowCount() << " after";
        EXPECT_EQ(tabelle->rowCount(), grid.GetRowCount()) << name;
        if (grid.GetRowCount() == zeilen - 1) gewirkt.insert(name);
    }
    // The example's regions, supports, beam, loads and punching point go; its points and lines are in use
    // (by the lines and the regions), so the system chapter keeps them and says so.
    std::string liste;
    for (const std::string& n : gewirkt) liste += n + "\n";
    EXPECT_GE(gewirkt.size(), 5u) << liste;
}

// The row in which a new record is typed reads as one on every chapter: its number cell says "neu" and
// its offers are set in italics, while the records above it show their numbers upright.
TEST_F(Bildschirm, EntryRowsAreMarkedNewAndRecordsAreNot) {
    std::vector<std::pair<int, CTypedGridCtrl*>> gitter;
    const std::function<void(int, ui::Window&)> sammle = [&](int kapitel, ui::Window& w) {
        for (ui::Window* c : w.Children()) {
            if (auto* g = dynamic_cast<CTypedGridCtrl*>(c);
                g != nullptr && g->IsEntryRow(g->GetRowCount() - 1))
                gitter.emplace_back(kapitel, g);
            sammle(kapitel, *c);
        }
    };
    for (int k = 0; k < kAnzahlTabs; ++k)
        if (CKelfDlgBase* seite = dlg_->Seite(k)) sammle(k, *seite);
    int geprueft = 0;
    for (const auto& [kapitel, grid] : gitter) {
        KlickeReiter(kapitel);
        screen_->SyncAll();
        auto* tabelle = qobject_cast<QTableWidget*>(frame_->View().WidgetOf(grid));
        if (tabelle == nullptr || !tabelle->isVisible()) continue;
        const std::string name =
            "Kapitel " + std::to_string(kapitel) + " Gitter " + std::to_string(grid->GetDlgCtrlID());
        const int neu = grid->GetRowCount() - 1, spalte = grid->GetFixedColumnCount();
        ASSERT_EQ(tabelle->rowCount(), grid->GetRowCount()) << name;
        const QTableWidgetItem* nummer = tabelle->item(neu, spalte);
        ASSERT_NE(nummer, nullptr) << name;
        if (!grid->IsCellEditable(neu, spalte)) {
            EXPECT_EQ(nummer->text(), "neu") << name;
        }
        EXPECT_TRUE(nummer->font().italic()) << name;
        if (neu > grid->GetFixedRowCount()) {
            const QTableWidgetItem* satz = tabelle->item(neu - 1, spalte);
            EXPECT_EQ(satz->text().toStdString(), grid->GetItemText(neu - 1, spalte)) << name;
            EXPECT_FALSE(satz->font().italic()) << name;
        }
        ++geprueft;
    }
    // Points, lines, regions, supports, beams, bedding, loads, section lines and punching points.
    EXPECT_GE(geprueft, 8);
    // The section lines of the results chapter among them.
    EXPECT_TRUE(std::any_of(gitter.begin(), gitter.end(), [](const auto& g) {
        return g.second->GetDlgCtrlID() == kelf::ergebnisse::IDC_ERG_SCHNITTGRID;
    }));
}

// F1 in a chapter asks for that chapter's help page: here, beside the test, the help is not installed,
// and the message names the page F1 asked for.
TEST_F(Bildschirm, F1AsksForTheHelpPageOfTheChapterShown) {
    const std::pair<int, const char*> faelle[] = {{kSystemTab, "System_und_Querschnitt.htm"},
                                                  {kTabBelastung, "Belastung.htm"},
                                                  {kTabAusgabe, "Ausgabe.htm"}};
    for (const auto& [kapitel, seite] : faelle) {
        KlickeReiter(kapitel);
        // The row of tabs takes the focus by the keyboard only: put there as Tab would.
        auto* reiter = Reiter()->findChild<QTabBar*>();
        ASSERT_NE(reiter, nullptr);
        reiter->setFocus(Qt::TabFocusReason);
        QWidget* fokus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : reiter;
        const std::size_t vorher = ui::MessageService::instance().records().size();
        QTest::keyClick(fokus, Qt::Key_F1);
        const auto& meldungen = ui::MessageService::instance().records();
        ASSERT_EQ(meldungen.size(), vorher + 1) << seite;
        EXPECT_NE(meldungen.back().text.find(std::string("hilfe/kelf/") + seite), std::string::npos)
            << meldungen.back().text;
    }
}

// The whole program: without any display `kelf edit` says so, fails and leaves the file alone.
TEST_F(Bildschirm, KelfEditWithoutADisplayFails) {
    const std::string vorher = [&] {
        std::ifstream in(pos_);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const fs::path aus = ordner_.path() / "edit.txt";
    const std::string befehl = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                               (fs::path(bin_) / "tools" / "kelf" / "kelf").string() + "' edit '" +
                               pos_.string() + "' > '" + aus.string() + "' 2>&1";
    const int rc = std::system(befehl.c_str());
    std::ifstream in(aus);
    const std::string ausgabe(std::istreambuf_iterator<char>(in), {});
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 1) << ausgabe;
    EXPECT_NE(ausgabe.find("kein Bildschirm"), std::string::npos) << ausgabe;
    std::ifstream nachher(pos_);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(nachher), {}), vorher);
}

}  // namespace
