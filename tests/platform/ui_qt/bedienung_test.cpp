// What a script works, worked on screen with the mouse and the keyboard: the preview's tool bar with its
// modeless coordinate dialog, the buttons inside grid cells, the pictures the dialogs own, the
// special-character dialog beside the editor, and the output document made while the dialog goes on.
// Each click goes to the widget that lies on top at its place, as the window system delivers it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <thread>

#include "chapters/auflager/kelf_dlg_auflager.h"
#include "chapters/balken/kelf_dlg_balken_bemessung.h"
#include "chapters/belastung/grundbewehrung.h"
#include "chapters/belastung/kelf_dlg_lasten.h"
#include "chapters/belastung/kelf_dlg_lasten_grid.h"
#include "chapters/system/kelf_dlg_coord.h"
#include "chapters/system/kelf_dlg_system.h"
#include "chapters/system/platten_parameter.h"
#include "chapters/vortext/dlg_var_def.h"
#include "common/settings/reg_settings.h"
#include "dialogs/editor/sub_dlg.h"
#include "dialogs/kapitel_register.h"
#include "host/bildschirm_dienste.h"
#include "host/host_objekte.h"
#include "host/host_sitzung.h"
#include "host/kelf_dlg.h"
#include "host/vorschau/vorschau_container.h"
#include "host/vorschau/vorschau_seite2d.h"
#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"
#include "platform/ui/message_service.h"
#include "platform/ui_qt/graph_widget.h"
#include "platform/ui_qt/host_frame.h"
#include "platform/ui_qt/layout_check.h"
#include "platform/ui_qt/mirror.h"
#include "platform/ui_qt/screen.h"
#include "platform/vistra/label_layout.h"
#include "platform/vistra/scene2d.h"
#include "punching/purn_daten.h"
#include "tests/platform/ui_qt/am_bildschirm.h"
#include "tests/platform/ui_qt/gebundene_exporte.h"
#include "tests/platform/ui_qt/qt_anwendung.h"
#include "tests/platform/ui_qt/reiter_klick.h"
#include "tests/tools/kelf/beispiel_kopie.h"

namespace fs = std::filesystem;

namespace {

using qttest::AmBildschirm;
using qttest::Farbe;
using qttest::Klicke;
using qttest::Lies;
using qttest::Tinte;
using qttest::WennDialogOffen;

// An empty position, as a new one is.
fs::path LeerePosition(const fs::path& pfad) {
    CKelfData leer;
    EXPECT_TRUE(kelftest::SchreibePosition(leer, pfad));
    return pfad;
}

// The plates the area loads of the model lie on, one list a load.
std::string Flaechenlasten(const CKelfData& m) {
    std::string listen;
    for (const CKelfLast& l : m.Lasten)
        if (l.LastTyp == CKelfLast::kFlaechenlast) listen += (listen.empty() ? "" : "|") + l.Liste;
    return listen;
}

// The saved document without what differs between two saves of the same input: ids, fingerprints, dates
// and times.
std::string OhneKennungen(std::string xml) {
    static const std::regex kennung(
        R"re(\s[A-Za-z_:]*([Ii][Dd]|[Ff]ingerprint|MD5|md5|[Dd]ate|[Dd]atum|[Zz]eit|[Tt]ime)[A-Za-z_]*="[^"]*")re");
    return std::regex_replace(xml, kennung, "");
}

// A plate with a hole, a line support, a point support and an area load, drawn with the tool bar (the
// corners typed into the modeless coordinate dialog, the objects picked with the mouse), calculated by
// entering the results and saved: the document is the one the same steps give as a script.
TEST_F(AmBildschirm, ASlabDrawnWithTheToolBarIsTheSlabTheScriptDraws) {
    const fs::path skript = LeerePosition(ordner_.path() / "skript.qxx");
    ASSERT_EQ(Input(skript, R"(tab 2
preview command 44001
preview click 0 0
preview click 8 0
preview click 8 6
preview click 0 6
dialog CPlattenParameter
ok
end
preview click 0 0
preview command 44010
preview click 5 2
preview click 6 2
preview click 6 3
preview click 5 3
preview click 5 2
preview command 44013
preview click 0 3
preview key Enter
preview command 44013
preview click 8 6
preview key Enter
preview command 44014
preview click 2 4
preview key Enter
tab 6
ok
)"),
              0)
        << Lies(ordner_.path() / "input.txt");

    Oeffne(LeerePosition(ordner_.path() / "bildschirm.qxx"));
    Reiter(kTabSystem);
    for (const int id : {44001, 44010, 44013, 44014, 44016, 44018, 44019, 44023, 44029, 44033, 44031})
        ASSERT_NE(Werkzeug(id), nullptr) << id;
    Klicke(Werkzeug(44001));
    QWidget* koordinaten = KoordinatenFenster();
    ASSERT_NE(koordinaten, nullptr) << "the coordinate dialog did not open";
    EXPECT_TRUE(koordinaten->isVisible());
    EXPECT_TRUE(koordinaten->isWindow());
    EXPECT_EQ(koordinaten->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // It covers none of the chapter's controls: at 1280 × 800 the chapter reaches the drawing, so it
    // stands inside the drawing, above the status line (two lines of text), which tells how the input
    // ends, and in a corner free of what the plan draws (the new position's origin and its note stand
    // at the lower left).
    {
        const ui_qt::GraphWidget* grafik = Grafik();
        ASSERT_NE(grafik, nullptr);
        const QRect bild(grafik->mapToGlobal(QPoint(0, 0)), grafik->size());
        const QRect fenster = koordinaten->frameGeometry();
        const int status = 2 * grafik->fontMetrics().height() + 4;
        EXPECT_LE(fenster.bottom(), bild.bottom() - status) << "over the status line";
        EXPECT_TRUE(bild.contains(fenster)) << "not in the drawing";
        EXPECT_FALSE(grafik->ContentRegion().isEmpty());
        EXPECT_TRUE(grafik->ContentRegion()
                        .translated(grafik->mapToGlobal(QPoint(0, 0)))
                        .intersected(fenster)
                        .isEmpty())
            << "over the plan";
        const QWidget* kapitel = frame_->View().WidgetOf(dlg_->Seite(kTabSystem));
        ASSERT_NE(kapitel, nullptr);
        for (const QWidget* w : kapitel->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->objectName().startsWith("ctl")) continue;
            EXPECT_FALSE(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).intersects(fenster))
                << "over the chapter's " << w->objectName().toStdString();
        }
    }
    // It opens at the origin, as typed coordinates start.
    for (const int id : {kelf::system::CKelfDlgCoord::IDC_X, kelf::system::CKelfDlgCoord::IDC_Y}) {
        auto* feld = koordinaten->findChild<QLineEdit*>(QString("ctl%1").arg(id));
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->text().toStdString(), "0.00") << id;
    }
    Tippe(koordinaten, 0, 0);
    Tippe(koordinaten, 8, 0);
    Tippe(koordinaten, 8, 6);
    Tippe(koordinaten, 0, 6);
    // The main window stays usable beside the dialog: a click on the first corner closes the plate.
    bool parameter = false;
    WennDialogOffen([&parameter](QDialog& d) {
        auto* ok = d.findChild<QPushButton*>(QString("ctl%1").arg(ui::IDOK));
        parameter = ok != nullptr;
        if (ok == nullptr) return d.reject();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    KlickeInsBild(0, 0);
    ASSERT_TRUE(parameter) << "the plate's parameters did not open";
    ASSERT_EQ(dlg_->Model().Regionen.GetCount(), 1u) << Meldungen();
    EXPECT_EQ(KoordinatenFenster(), nullptr) << "the coordinate dialog stays after the input ended";

    Klicke(Werkzeug(44010));
    for (const auto& [x, y] : {std::pair{5.0, 2.0}, {6.0, 2.0}, {6.0, 3.0}, {5.0, 3.0}})
        Tippe(KoordinatenFenster(), x, y);
    KlickeInsBild(5, 2);
    ASSERT_EQ(dlg_->Model().Regionen.GetCount(), 2u) << Meldungen();

    Klicke(Werkzeug(44013));
    KlickeInsBild(0, 3);
    TasteImBild(Qt::Key_Return);
    Klicke(Werkzeug(44013));
    KlickeInsBild(8, 6);
    TasteImBild(Qt::Key_Return);
    EXPECT_EQ(dlg_->Model().Auflager.GetCount(), 2u) << Meldungen();
    Klicke(Werkzeug(44014));
    KlickeInsBild(2, 4);
    TasteImBild(Qt::Key_Return);
    EXPECT_EQ(Flaechenlasten(dlg_->Model()), "1") << Meldungen();
    Reiter(kTabErgebnisse);
    EXPECT_TRUE(dlg_->Model().HatErgebnisse()) << Meldungen();
    Speichere();

    CKelfData gespeichert;
    ASSERT_TRUE(kelftest::LiesPosition(gespeichert, ordner_.path() / "bildschirm.qxx"));
    EXPECT_EQ(gespeichert.Regionen.GetCount(), 2u);
    EXPECT_EQ(gespeichert.Auflager.GetCount(), 2u);
    EXPECT_EQ(Flaechenlasten(gespeichert), "1");
    EXPECT_TRUE(gespeichert.HatErgebnisse());
    EXPECT_EQ(OhneKennungen(Lies(ordner_.path() / "bildschirm.qxx")), OhneKennungen(Lies(skript)));
}

// The support tool picks by the geometry: a click on a plate edge where a corner point's label lies over
// it gives a line support on that edge and no point support.
TEST_F(AmBildschirm, TheSupportToolTakesTheLineUnderAPointsLabel) {
    const fs::path platte = LeerePosition(ordner_.path() / "platte.qxx");
    ASSERT_EQ(Input(platte,
                    "tab 2\npreview command 44001\npreview click 0 0\npreview click 8 0\n"
                    "preview click 8 6\npreview click 0 6\ndialog CPlattenParameter\nok\nend\n"
                    "preview click 0 0\nok\n"),
              0)
        << Lies(ordner_.path() / "input.txt");
    Oeffne(platte);
    Reiter(kTabSystem);
    ui_qt::GraphWidget* g = Grafik();
    ASSERT_NE(g, nullptr);
    const vistra::Scene2D& s = *g->Scene();
    const vistra::LabelLayout layout = vistra::LayOutLabels(s, s.ClientWidth(), s.ClientHeight());
    // A pixel on an edge, clear of its end points, within the pick tolerance (4 pixels) of a point's label.
    std::optional<vistra::Pt> ziel;
    int linie = 0;
    for (const vistra::PlacedText& t : vistra::PlacedTexts(s, layout)) {
        if (kelf::ObjektTyp(s.Objects()[t.object].pickId) != kelf::kObjektPunkt) continue;
        const auto [xmin, xmax] =
            std::minmax({t.corners[0].x, t.corners[1].x, t.corners[2].x, t.corners[3].x});
        const auto [ymin, ymax] =
            std::minmax({t.corners[0].y, t.corners[1].y, t.corners[2].y, t.corners[3].y});
        const vistra::Pt mitte{0.5 * (xmin + xmax), 0.5 * (ymin + ymax)};
        for (const vistra::Object2D& o : s.Objects()) {
            if (o.kind != vistra::ObjectKind::Line || kelf::ObjektTyp(o.pickId) != kelf::kObjektLinie)
                continue;
            const vistra::Pt a = layout.view.ToPixel(o.Points()[0]), b = layout.view.ToPixel(o.Points()[1]);
            const auto zwischen = [](double v, double p, double q) {
                return v > std::min(p, q) + 6.0 && v < std::max(p, q) - 6.0;
            };
            if (std::abs(a.y - b.y) < 0.5 && a.y > ymin - 3.5 && a.y < ymax + 3.5 &&
                zwischen(mitte.x, a.x, b.x))
                ziel = layout.view.ToDrawing({mitte.x, a.y});
            else if (std::abs(a.x - b.x) < 0.5 && a.x > xmin - 3.5 && a.x < xmax + 3.5 &&
                     zwischen(mitte.y, a.y, b.y))
                ziel = layout.view.ToDrawing({a.x, mitte.y});
            else
                continue;
            linie = kelf::ObjektNummer(o.pickId);
            break;
        }
        if (ziel) break;
    }
    ASSERT_TRUE(ziel.has_value()) << "no point's label lies over an edge";

    Klicke(Werkzeug(44013));
    KlickeInsBild(ziel->x, ziel->y);
    TasteImBild(Qt::Key_Return);
    ASSERT_EQ(dlg_->Model().Auflager.GetCount(), 1u) << Meldungen();
    const CKelfAuflager& lager = *dlg_->Model().Auflager.begin();
    EXPECT_EQ(lager.AuflagerTyp, CKelfAuflager::kLinienlager);
    EXPECT_EQ(lager.Liste, std::to_string(linie));
}

// The beam's grid button opens its section with the picture drawn; the design dialog draws its diagrams
// once "Bemessung durchführen" ran.
TEST_F(AmBildschirm, ABeamIsDefinedThroughItsGridButtonAndDesignedWithItsDiagramsDrawn) {
    Oeffne(Kopie("balken.qxx"));
    Reiter(kTabAuflager);
    auto* kapitel = dynamic_cast<kelf::auflager::CKelfDlgAuflager*>(dlg_->Seite(kTabAuflager));
    ASSERT_NE(kapitel, nullptr);
    auto* tabelle = qobject_cast<QTableWidget*>(frame_->View().WidgetOf(&kapitel->BalkenGrid()));
    ASSERT_NE(tabelle, nullptr);
    ASSERT_GE(tabelle->rowCount(), 2);
    const QModelIndex knopf = tabelle->model()->index(1, 1);
    ASSERT_EQ(knopf.data().toString(), "definieren");
    int schnitt = 0;
    WennDialogOffen([&schnitt](QDialog& d) {
        if (auto* bild = d.findChild<ui_qt::GraphWidget*>()) schnitt = Tinte(bild->grab().toImage());
        auto* ok = d.findChild<QPushButton*>(QString("ctl%1").arg(ui::IDOK));
        if (ok == nullptr) return d.reject();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    Klicke(tabelle->viewport(), tabelle->visualRect(knopf).center());
    EXPECT_GT(schnitt, 500) << "the section is not drawn";
    screen_->SyncAll();
    EXPECT_EQ(tabelle->model()->index(1, 1).data().toString(), "ändern") << Meldungen();

    Reiter(kTabErgebnisse);
    ASSERT_TRUE(dlg_->Model().HatErgebnisse()) << Meldungen();
    // The result picture with its extremes along its bottom edge.
    QApplication::processEvents();
    Grafik()->grab();
    EXPECT_NE(vorschau_->Grafik2D().StatusText().find("Max"), std::string::npos)
        << vorschau_->Grafik2D().StatusText();
    EXPECT_FALSE(Grafik()->StatusLine().isEmpty()) << "the extremes are not shown";
    int vorher = -1, diagramme = 0;
    std::vector<std::string> titel, gewaehlt, befunde;
    // The beam chosen from the list, then the design dialog worked: a combination, the design, the picture.
    WennDialogOffen([&](QDialog& auswahl) {
        WennDialogOffen([&](QDialog& d) {
            auto* bild = d.findChild<ui_qt::GraphWidget*>();
            auto* liste = d.findChild<QListWidget*>(QString("ctl%1").arg(kelf::balken::IDC_BB_LISTE));
            auto* bemessen = d.findChild<QPushButton*>(QString("ctl%1").arg(kelf::balken::IDC_BB_BEMESSUNG));
            auto* dialog = dynamic_cast<kelf::balken::CKelfDlgBalkenBemessung*>(screen_->ModalDialog(&d));
            // Clipped or overlapping controls (the test's screen is smaller than a real one).
            for (const ui_qt::LayoutFinding& f : ui_qt::CheckLayout(d))
                if (!f.what.contains("über den Bildschirm")) befunde.push_back(f.what.toStdString());
            // The picture's caption, drawn under the diagrams.
            const auto unterschrift = [dialog] {
                std::string t;
                for (const vistra::Object2D& o : dialog->Grafik().Objects())
                    if (o.kind == vistra::ObjectKind::Text && o.text.text.rfind("Darstellung", 0) == 0)
                        t = o.text.text;
                return t;
            };
            if (bild != nullptr && liste != nullptr && bemessen != nullptr && dialog != nullptr &&
                liste->count() > 2) {
                // The second combination chosen beside the first, the first unchosen and chosen again: the
                // caption names the entry chosen last that is still chosen.
                for (const auto& [klick, gezeigt] : {std::pair{2, 2}, {1, 2}, {1, 1}}) {
                    Klicke(liste->viewport(), liste->visualItemRect(liste->item(klick)).center());
                    screen_->SyncAll();
                    gewaehlt.push_back(liste->item(gezeigt)->text().toStdString());
                    titel.push_back(unterschrift());
                }
                // One more combination (a click adds it to the selection): the picture shows its axes until
                // it is designed.
                for (int i = liste->count() - 1; i > 0; --i)
                    if (!liste->item(i)->isSelected() && !liste->item(i)->text().isEmpty()) {
                        Klicke(liste->viewport(), liste->visualItemRect(liste->item(i)).center());
                        break;
                    }
                QApplication::processEvents();
                vorher = Farbe(bild->grab().toImage());
                Klicke(bemessen);
                QApplication::processEvents();
                diagramme = Farbe(bild->grab().toImage());
            }
            QTest::mouseClick(d.findChild<QPushButton*>(QString("ctl%1").arg(ui::IDOK)), Qt::LeftButton);
        });
        auto* liste = auswahl.findChild<QListWidget*>();
        if (liste != nullptr && liste->count() > 0)
            Klicke(liste->viewport(), liste->visualItemRect(liste->item(0)).center());
        QTest::mouseClick(auswahl.findChild<QPushButton*>(QString("ctl%1").arg(ui::IDOK)), Qt::LeftButton);
    });
    Klicke(frame_->View().WidgetOf(dlg_->Seite(kTabErgebnisse)->GetDlgItem(14314)));
    EXPECT_GE(vorher, 0) << "the design dialog did not open; " << Meldungen();
    EXPECT_GT(diagramme, vorher + 300) << "the design drew no diagrams; " << Meldungen();
    ASSERT_EQ(titel.size(), 3u);
    for (std::size_t i = 0; i < titel.size(); ++i) EXPECT_EQ(titel[i], "Darstellung für " + gewaehlt[i]) << i;
    EXPECT_TRUE(befunde.empty()) << befunde.front();
}

// The special-character dialog opens beside the editor and stays usable with it: its buttons show their
// characters and insert them, and typing goes on in the text.
TEST_F(AmBildschirm, TheSpecialCharacterDialogIsModelessAndItsButtonsInsertTheirCharacters) {
    settings::theRegSettings().WriteLong("", "bWemo", 1);
    Oeffne(Kopie("editor.qxx"));
    Reiter(kTabVortext);
    auto* seite = dynamic_cast<DlgVarDef*>(dlg_->Seite(kTabVortext));
    ASSERT_NE(seite, nullptr);
    auto* text = qobject_cast<QTextEdit*>(frame_->View().WidgetOf(&seite->Editor().Editor()));
    ASSERT_NE(text, nullptr);
    Klicke(text->viewport(), text->viewport()->rect().center());
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_S, Qt::AltModifier);
    screen_->SyncAll();
    QWidget* fenster = screen_->ModelessWindow(seite->Editor().SymbolDialog());
    settings::theRegSettings().WriteLong("", "bWemo", 0);
    ASSERT_NE(fenster, nullptr) << "the special-character dialog did not open";
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QPushButton* alpha = nullptr;
    for (QPushButton* b : fenster->findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8("\u03B1")) alpha = b;
    ASSERT_NE(alpha, nullptr) << "no button shows an alpha";
    Klicke(alpha);
    QTest::keyClicks(text, "x");
    screen_->SyncAll();
    EXPECT_TRUE(text->toPlainText().contains(QString::fromUtf8("\u03B1x")))
        << text->toPlainText().toStdString();
    // Its close box hides it; the editor goes on.
    fenster->close();
    screen_->SyncAll();
    EXPECT_EQ(screen_->ModelessWindow(seite->Editor().SymbolDialog()), nullptr);
}

// "Ausgabedokument erstellen" makes the document beside the window, which goes on answering and shows the
// work, takes no second start meanwhile, and hands the document to the viewer; the dialog answers while the
// viewer is still open.
TEST_F(AmBildschirm, TheOutputDocumentIsMadeAndShownWhileTheDialogGoesOn) {
    const fs::path viewer = ordner_.path() / "viewer";
    const fs::path gezeigt = ordner_.path() / "gezeigt", geschlossen = ordner_.path() / "geschlossen";
    const fs::path aufrufe = ordner_.path() / "aufrufe";
    // The viewer stays open until the test has seen the dialog go on (a file, not a time: a loaded
    // machine once took longer than the viewer's seconds).
    const fs::path ende = ordner_.path() / "ende";
    std::ofstream(viewer) << "#!/bin/sh\necho \"$1\" >> '" << aufrufe.string() << "'\necho \"$1\" > '"
                          << gezeigt.string() << ".t' && mv '" << gezeigt.string() << ".t' '"
                          << gezeigt.string() << "'\n"
                          << "i=0; while [ ! -e '" << ende.string()
                          << "' ] && [ $i -lt 1200 ]; do sleep 0.1; "
                          << "i=$((i+1)); done\ntouch '" << geschlossen.string() << "'\n";
    fs::permissions(viewer, fs::perms::owner_all);
    ASSERT_EQ(setenv("KELF_VIEWER", viewer.c_str(), 1), 0);
    Oeffne(Kopie("ausgabe.qxx"));
    Reiter(kTabAusgabe);
    QWidget* knopf = frame_->View().WidgetOf(dlg_->Seite(kTabAusgabe)->GetDlgItem(14207));
    ASSERT_NE(knopf, nullptr);
    const QPoint stelle = knopf->mapTo(frame_.get(), knopf->rect().center());
    // Runs while the document is made, if the window answers meanwhile: the work's box is up, and a second
    // click where the button was starts nothing.
    bool arbeitGezeigt = false, zweiterKlick = false;
    QTimer wache;
    wache.setInterval(5);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (!screen_->Busy()) return;
        wache.stop();
        arbeitGezeigt = screen_->WorkBox() != nullptr && screen_->WorkBox()->isVisible();
        Klicke(frame_.get(), stelle);
        zweiterKlick = true;
    });
    wache.start();
    Klicke(knopf);
    wache.stop();
    unsetenv("KELF_VIEWER");
    EXPECT_TRUE(arbeitGezeigt) << "the window did not answer while the document was made";
    EXPECT_TRUE(zweiterKlick);
    EXPECT_FALSE(screen_->Busy());
    // Until the viewer has started; the bound only ends a test whose viewer never starts.
    for (int i = 0; i < 6000 && !fs::exists(gezeigt); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(fs::exists(gezeigt)) << "the viewer was not started; " << Meldungen();
    EXPECT_NE(Lies(gezeigt).find("ausgabe.rtf"), std::string::npos) << Lies(gezeigt);
    // The window is back: its button shows, and the chapters answer.
    EXPECT_TRUE(knopf->isVisible());
    Reiter(kTabSystem);
    EXPECT_FALSE(fs::exists(geschlossen)) << "the dialog waited for the viewer";
    std::ofstream(ende) << "";
    EXPECT_EQ(Lies(aufrufe), Lies(gezeigt)) << "the document was made more than once";
}

// The middle of the radio button Qt draws at the left of a radio cell, where a click works it.
QPoint RadioIn(const QTableWidget& tabelle, int zeile, int spalte) {
    const QRect r = tabelle.visualRect(tabelle.model()->index(zeile, spalte));
    return {r.left() + 9, r.center().y()};
}

// A typed value in cell (zeile, spalte), ended with the key: a double click opens the cell's editor.
void TippeInZelle(QTableWidget& tabelle, int zeile, int spalte, const QString& text, Qt::Key ende) {
    const QPoint p = tabelle.visualRect(tabelle.model()->index(zeile, spalte)).center();
    // As the window system delivers a double click: a click, then the second press as a double click.
    QTest::mouseClick(tabelle.viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(tabelle.viewport(), Qt::LeftButton, {}, p);
    QApplication::processEvents();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor != nullptr && tabelle.isAncestorOf(editor))
        << "no editor opened in cell " << zeile << "/" << spalte;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, ende);
}

// The basic reinforcement by mouse and keys: a click on a radio cell chooses bars, a spacing ended with
// Tab and one ended with Enter are both taken (Enter closes the cell's editor, not the dialog), Space on a
// radio cell chooses it too. Bars Ø6: As = π·0.3² = 0.283 cm², so 150 mm gives 0.283·1000/150 = 1.88
// cm²/m and 200 mm 1.41 cm²/m.
TEST_F(AmBildschirm, TheBasicReinforcementTakesKindAndSpacingByMouseAndKeys) {
    Oeffne(Kopie("grundbewehrung.qxx"));
    Reiter(kTabErgebnisse);
    ASSERT_TRUE(dlg_->Model().HatErgebnisse()) << Meldungen();
    std::vector<std::string> vorhanden;
    bool offenNachEnter = false;
    WennDialogOffen([&](QDialog& d) {
        auto* tabelle = d.findChild<QTableWidget*>(QString("ctl%1").arg(CGrundbewehrung::IDC_GRID));
        if (tabelle == nullptr) return d.reject();
        const auto vorh = [&](int zeile) { return tabelle->item(zeile, 9)->text().toStdString(); };
        Klicke(tabelle->viewport(), RadioIn(*tabelle, 1, 3));  // unten u: Stabstahl vorgeben
        screen_->SyncAll();
        TippeInZelle(*tabelle, 1, 5, "150", Qt::Key_Tab);
        screen_->SyncAll();
        vorhanden.push_back(vorh(1));
        Klicke(tabelle->viewport(), RadioIn(*tabelle, 2, 3));  // unten v
        screen_->SyncAll();
        TippeInZelle(*tabelle, 2, 5, "200", Qt::Key_Return);
        QApplication::processEvents();
        screen_->SyncAll();
        offenNachEnter = d.isVisible();
        vorhanden.push_back(vorh(2));
        // oben u by the keyboard: the radio cell made current, then Space.
        tabelle->setFocus();
        tabelle->setCurrentCell(3, 3);
        QTest::keyClick(tabelle, Qt::Key_Space);
        screen_->SyncAll();
        vorhanden.push_back(vorh(3));
        QTest::mouseClick(d.findChild<QPushButton*>(QString("ctl%1").arg(ui::IDOK)), Qt::LeftButton);
    });
    Klicke(frame_->View().WidgetOf(dlg_->Seite(kTabErgebnisse)->GetDlgItem(14156)));
    EXPECT_TRUE(offenNachEnter) << "Enter in the cell closed the dialog";
    EXPECT_EQ(vorhanden, (std::vector<std::string>{"1.88", "1.41", "2.83"})) << Meldungen();
    const auto& gb = dlg_->Model().Grundbewehrung;
    ASSERT_GE(gb.size(), 2u);
    EXPECT_EQ(gb[1].Eingabeart, (std::array<std::int32_t, 4>{2, 2, 2, 1}));
    EXPECT_EQ(gb[1].Abstand[0], 150);
    EXPECT_EQ(gb[1].Abstand[1], 200);
}

// A change of the design code on screen: leaving the control-values chapter tells what became of the
// combinations (formed anew by SIA 260), the punching chapter then checks on results calculated for the
// new code, and the saved position is one that `kelf punch` checks the same way instead of refusing it
// as calculated for another input.
TEST_F(AmBildschirm, ACodeSwitchIsToldAndThePunchingChapterAgreesWithKelfPunch) {
    Oeffne(Kopie("sia.qxx"));
    Reiter(kTabSteuerwerte);
    // On the round button itself: a radio button takes a click on its mark or its text only.
    QWidget* sia = frame_->View().WidgetOf(dlg_->Seite(kTabSteuerwerte)->GetDlgItem(14239));
    ASSERT_NE(sia, nullptr);
    Klicke(sia, QPoint(sia->height() / 2, sia->height() / 2));
    screen_->SyncAll();
    Reiter(kTabDurchstanzen);
    EXPECT_NE(Meldungen().find("die Lastkombinationen wurden nach SIA 260:2003 neu gebildet"),
              std::string::npos)
        << Meldungen();
    ASSERT_TRUE(dlg_->Model().HatErgebnisse()) << Meldungen();
    Klicke(frame_->View().WidgetOf(dlg_->Seite(kTabDurchstanzen)->GetDlgItem(14156)));
    screen_->SyncAll();
    std::string amSchirm;
    for (const auto& p : dlg_->Model().PurnDaten)
        if (const auto* f = dynamic_cast<const CPurnDaten*>(p.get())) amSchirm = f->ResultText;
    EXPECT_NE(amSchirm.find("Ved"), std::string::npos) << amSchirm;
    Speichere();

    const kelftest::KelfLauf punch = kelftest::KelfBefehl(bin_, "punch", pos_, ordner_.path());
    EXPECT_EQ(kelftest::ExitCode(punch), 0) << punch.ausgabe;
    EXPECT_NE(punch.ausgabe.find("  Norm: SIA 262\n"), std::string::npos) << punch.ausgabe;
    // The same load on the same column: the design shear force of screen and command line.
    const auto wert = [](const std::string& text, const std::string& name) {
        const auto p = text.find(name);
        const auto z = p == std::string::npos ? p : text.find_first_of("-0123456789", p + name.size());
        return z == std::string::npos ? -1.0 : std::stod(text.substr(z));
    };
    EXPECT_GT(wert(punch.ausgabe, "Ved"), 0.0) << punch.ausgabe;
    EXPECT_DOUBLE_EQ(wert(amSchirm, "Ved"), wert(punch.ausgabe, "Ved")) << amSchirm << "\n" << punch.ausgabe;
}

// Keys in the grids and the dialogs: Delete on a support's number deletes it, Enter in the plate
// parameters moves on to the next field and keeps the dialog open, Escape then cancels it with nothing
// stored.
TEST_F(AmBildschirm, DeleteEnterAndEscapeDoWhatTheirWindowsGiveThem) {
    Oeffne(Kopie("tasten.qxx"));
    Reiter(kTabAuflager);
    auto* kapitel = dynamic_cast<kelf::auflager::CKelfDlgAuflager*>(dlg_->Seite(kTabAuflager));
    ASSERT_NE(kapitel, nullptr);
    auto* tabelle = qobject_cast<QTableWidget*>(frame_->View().WidgetOf(&kapitel->AuflagerGrid()));
    ASSERT_NE(tabelle, nullptr);
    const std::size_t auflager = dlg_->Model().Auflager.GetCount();
    ASSERT_GE(auflager, 2u);
    Klicke(tabelle->viewport(), tabelle->visualRect(tabelle->model()->index(2, 0)).center());
    QTest::keyClick(tabelle, Qt::Key_Delete);
    screen_->SyncAll();
    EXPECT_EQ(dlg_->Model().Auflager.GetCount(), auflager - 1) << Meldungen();

    Reiter(kTabSystem);
    ASSERT_NE(dlg_->Model().Regionen.GetHead(), nullptr);
    const double dicke = dlg_->Model().Regionen.GetHead()->RegionDicke;
    std::string fokusNachEnter;
    bool offenNachEnter = false, offenNachEscape = true;
    WennDialogOffen([&](QDialog& d) {
        auto* feld =
            d.findChild<QLineEdit*>(QString("ctl%1").arg(kelf::system::CPlattenParameter::IDC_DICKE));
        if (feld == nullptr) return d.reject();
        Klicke(feld);
        feld->selectAll();
        QTest::keyClicks(feld, "31");
        QTest::keyClick(feld, Qt::Key_Return);
        screen_->SyncAll();
        offenNachEnter = d.isVisible();
        if (QWidget* f = QApplication::focusWidget()) fokusNachEnter = f->objectName().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Left open, the dialog would keep the test waiting: it is closed here and counted as a failure.
        QTimer::singleShot(500, [fenster = QPointer<QDialog>(&d), &offenNachEscape] {
            offenNachEscape = fenster != nullptr && fenster->isVisible();
            if (offenNachEscape) fenster->reject();
        });
        offenNachEscape = false;
    });
    Klicke(frame_->View().WidgetOf(
        dlg_->Seite(kTabSystem)->GetDlgItem(kelf::system::CKelfDlgSystem::IDC_AENDERN)));
    EXPECT_TRUE(offenNachEnter) << "Enter closed the plate parameters";
    EXPECT_EQ(fokusNachEnter, "ctl14015");
    EXPECT_FALSE(offenNachEscape) << "Escape left the plate parameters open";
    EXPECT_DOUBLE_EQ(dlg_->Model().Regionen.GetHead()->RegionDicke, dicke);
}

// A point drawn with the tool bar stands in the system chapter's points table at once, without the
// chapter being entered again.
// A new position opens on a field of 10 × 10 m from the origin, not on the few metres of the axes' symbol:
// the first slab is placed with the mouse at a scale of slabs.
TEST_F(AmBildschirm, ANewPositionOpensOnAFieldForItsFirstSlab) {
    Oeffne(LeerePosition(ordner_.path() / "neu.qxx"));
    Reiter(kTabSystem);
    ui_qt::GraphWidget* g = Grafik();
    ASSERT_NE(g, nullptr);
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {0.0, 10.0}, {10.0, 10.0}})
        EXPECT_TRUE(g->rect().contains(g->PixelOf(x, y))) << x << " " << y << " is not in sight";
    // The field fills most of the drawing's shorter side.
    const int zehnMeter = std::abs(g->PixelOf(10.0, 0.0).x() - g->PixelOf(0.0, 0.0).x());
    EXPECT_GE(zehnMeter * 10, std::min(g->width(), g->height()) * 6) << zehnMeter << " px for 10 m";
}

TEST_F(AmBildschirm, ThePointsTableListsAPointRightAfterItWasDrawn) {
    Oeffne(Kopie("punkt.qxx"));
    Reiter(kTabSystem);
    ui::Window* gitter = dlg_->Seite(kTabSystem)->GetDlgItem(kelf::system::CKelfDlgSystem::IDC_GRID_PUNKT);
    auto* punkte = qobject_cast<QTableWidget*>(frame_->View().WidgetOf(gitter));
    ASSERT_NE(punkte, nullptr);
    const int zeilen = punkte->rowCount();
    const std::size_t vorher = dlg_->Model().Punkte.GetCount();
    Klicke(Werkzeug(44012));
    KlickeInsBild(4.5, 0.5);
    ASSERT_EQ(dlg_->Model().Punkte.GetCount(), vorher + 1) << Meldungen();
    ASSERT_EQ(punkte->rowCount(), zeilen + 1);
    // The new point is the last record, above the row where a new one is typed.
    EXPECT_EQ(punkte->item(zeilen - 1, 1)->text().toStdString(), "4.50 [m]");
    EXPECT_EQ(punkte->item(zeilen - 1, 2)->text().toStdString(), "0.50 [m]");
}

// Every text a drawing shows: its objects' texts, its note and its status line.
std::string Texte(const ui_qt::GraphWidget* g) {
    if (g == nullptr || g->Scene() == nullptr) return {};
    const vistra::Scene2D& s = *g->Scene();
    std::string t = s.Note() + "\n" + s.StatusText() + "\n";
    for (const vistra::Object2D& o : s.Objects())
        if (!o.text.text.empty()) t += o.text.text + "\n";
    return t;
}

// A load changed after the calculation, then the results chapter entered while the mesh generator is
// missing: the recalculation fails, and the old results (of the load before) no longer show in the
// plan, its legend or the checks chapter; the plans of the chapters of results say why they show none,
// those of the input chapters do not.
TEST_F(AmBildschirm, ResultsOfAFailedRecalculationAreNotShownAsTheChangedInputs) {
    const fs::path pos = Kopie("veraltet.qxx");
    const kelftest::KelfLauf calc = kelftest::KelfCalc(bin_, pos, ordner_.path());
    ASSERT_EQ(calc.rc, 0) << calc.ausgabe;
    Oeffne(pos);
    Reiter(kTabErgebnisse);
    ASSERT_TRUE(dlg_->Model().HatErgebnisse()) << Meldungen();
    const auto legende = [this] {
        return dynamic_cast<ui_qt::GraphWidget*>(
            Widget(vorschau_->Seite2D().GetDlgItem(kelf::vorschau::CKelfPreviewDlg2D::IDC_LEGENDE)));
    };
    // The legend labels the deflection's bands in cm.
    ASSERT_NE(Texte(legende()).find("[cm]"), std::string::npos) << Texte(legende());

    Reiter(kTabBelastung);
    auto* kapitel = dynamic_cast<CKelfDlgLasten*>(dlg_->Seite(kTabBelastung));
    ASSERT_NE(kapitel, nullptr);
    CKelfDlgLastenGrid& grid = kapitel->LastenGrid();
    ASSERT_GE(grid.AnzahlLasten(), 1);
    auto* tabelle = qobject_cast<QTableWidget*>(frame_->View().WidgetOf(&grid));
    ASSERT_NE(tabelle, nullptr);
    const std::string vorher = grid.GetItemText(1, CKelfDlgLastenGrid::kPza);
    TippeInZelle(*tabelle, 1, CKelfDlgLastenGrid::kPza, "7,25", Qt::Key_Return);
    screen_->SyncAll();
    ASSERT_NE(grid.GetItemText(1, CKelfDlgLastenGrid::kPza), vorher);

    const char* tulvar = std::getenv("KELF_TULVAR");
    const std::string alt = tulvar != nullptr ? tulvar : "";
    ASSERT_EQ(setenv("KELF_TULVAR", (ordner_.path() / "fehlt" / "tulvar").c_str(), 1), 0);
    Reiter(kTabErgebnisse);

    EXPECT_FALSE(dlg_->Model().HatErgebnisse()) << "the results of the load before are still shown";
    const std::string plan = Texte(Grafik());
    EXPECT_NE(plan.find("Keine gültigen Ergebnisse – die Berechnung ist fehlgeschlagen."), std::string::npos)
        << plan;
    EXPECT_EQ(plan.find("Max="), std::string::npos) << plan;
    EXPECT_EQ(Texte(legende()).find("[cm]"), std::string::npos) << Texte(legende());
    Reiter(kTabNachweise);
    EXPECT_FALSE(dlg_->Model().HatErgebnisse());
    EXPECT_EQ(Texte(Grafik()).find("Max="), std::string::npos) << Texte(Grafik());
    // The note stands under the plans of the chapters that show or use results; the input chapters show
    // the plain input, also when the engineer comes back to them.
    struct Kapitel {
        int tab;
        bool mitHinweis;
    };
    for (const Kapitel k :
         {Kapitel{kTabDurchstanzen, true}, Kapitel{kTabAusgabe, true}, Kapitel{kTabSystem, false},
          Kapitel{kTabAuflager, false}, Kapitel{kTabBelastung, false}, Kapitel{kTabNachweise, true},
          Kapitel{kTabBelastung, false}}) {
        Reiter(k.tab);
        Grafik()->grab();
        const std::string texte = Texte(Grafik());
        EXPECT_EQ(texte.find("Keine gültigen Ergebnisse") != std::string::npos, k.mitHinweis)
            << "chapter " << k.tab << ":\n"
            << texte;
        EXPECT_EQ(Grafik()->StatusShown().contains("Keine gültigen Ergebnisse"), k.mitHinweis)
            << "chapter " << k.tab << ": " << Grafik()->StatusShown().toStdString();
    }
    if (tulvar != nullptr)
        setenv("KELF_TULVAR", alt.c_str(), 1);
    else
        unsetenv("KELF_TULVAR");
}

}  // namespace
