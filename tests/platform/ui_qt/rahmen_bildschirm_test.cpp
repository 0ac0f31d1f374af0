// Frames on a 1280 × 800 screen, in Qt's own font and in a desktop's 11 pt (125 %), on the bundled example:
// no control of a chapter or of a dialog lies on the line or under the title of the frame around it (the
// code's first radio button on its frame's line), the output assistant's choices stand in their three titled
// frames under its whole text, and the labels page heads its two columns of boxes in readable, not greyed
// letters. What a frame paints is read from its pixels, so that the check holds for any way of drawing it.
// On a screen 720 pixels high (a desktop's panel taking its share of 800) the results, checks, punching and
// output chapters keep their buttons in sight, neither below the page's fold nor cut at its right edge, and
// the checks chapter does not scroll sideways.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "chapters/ausgabe/kelf_dlg_ausgabe.h"
#include "chapters/durchstanz/kelf_dlg_purn.h"
#include "chapters/ergebnisse/kelf_dlg_ergebnisse.h"
#include "chapters/nachweise/kelf_dlg_nachweise.h"
#include "dialogs/kapitel_register.h"
#include "platform/ui_qt/layout_check.h"
#include "tests/platform/ui_qt/am_bildschirm.h"
#include "tests/platform/ui_qt/in_schrift.h"
#include "tests/platform/ui_qt/reiter_klick.h"

namespace fs = std::filesystem;

namespace {

using qttest::Klicke;
using qttest::WennDialogOffen;

QString Text(const QWidget& w) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(&w)) return l->text();
    return {};
}

// The frames below `fenster` and what they paint (line and title) under a control that lies in them: the
// frame is drawn alone on its window's colour (the controls in it are its siblings, drawn above it), and
// a pixel of it darker than that colour inside a control's rectangle is line or title under the control.
std::vector<std::string> AufDemRahmen(QWidget& fenster) {
    std::vector<std::string> out;
    for (QGroupBox* rahmen : fenster.findChildren<QGroupBox*>()) {
        if (!rahmen->isVisible() || rahmen->parentWidget() == nullptr) continue;
        const QColor grund = rahmen->palette().color(QPalette::Window);
        QImage bild(rahmen->size(), QImage::Format_RGB32);
        bild.fill(grund);
        rahmen->render(&bild, QPoint(), QRegion(), QWidget::RenderFlags());
        for (QObject* o : rahmen->parentWidget()->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (c == nullptr || c == rahmen || !c->isVisible() || !c->objectName().startsWith("ctl") ||
                qobject_cast<QGroupBox*>(c) != nullptr || !c->geometry().intersects(rahmen->geometry()))
                continue;
            const QRect r = c->geometry().translated(-rahmen->pos()) & bild.rect();
            bool getroffen = false;
            for (int y = r.top(); y <= r.bottom() && !getroffen; ++y)
                for (int x = r.left(); x <= r.right() && !getroffen; ++x) {
                    const QColor p = bild.pixelColor(x, y);
                    // Darker by more than the anti-aliased edge of a faint line.
                    getroffen = grund.red() - p.red() > 24 || grund.green() - p.green() > 24 ||
                                grund.blue() - p.blue() > 24;
                    if (getroffen)
                        out.push_back(c->objectName().toStdString() + " \"" + Text(*c).toStdString() +
                                      "\" lies on the frame \"" + rahmen->title().toStdString() + "\" at " +
                                      std::to_string(x) + "," + std::to_string(y) + " of the frame");
                }
        }
    }
    return out;
}

std::string Zeilen(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& z : v) s += z + "\n";
    return s;
}

// What the layout walk objects to, but the window's size against Qt's off-screen screen (800 × 800, not
// the 1280 × 800 of the host's window).
std::string Befunde(const QWidget& fenster) {
    std::string s;
    for (const ui_qt::LayoutFinding& f : ui_qt::CheckLayout(fenster))
        if (!f.what.contains(QStringLiteral("ragt über den Bildschirm"))) s += f.what.toStdString() + "\n";
    return s;
}

class RahmenAmBildschirm : public qttest::InSchrift<qttest::AmBildschirm> {
protected:
    void SetUp() override {
        InSchrift::SetUp();
        const fs::path pos = ordner_.path() / "rahmen.qxx";
        fs::copy_file(fs::path(src_) / "examples" / "deckenplatte.qxx", pos);
        Oeffne(pos);
    }
};

TEST_P(RahmenAmBildschirm, NoChapterPutsAControlOnItsFrame) {
    for (int tab = kTabVortext; tab <= kTabAusgabe; ++tab) {
        Reiter(tab);
        QWidget* seite = Widget(Seite(tab));
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(Zeilen(AufDemRahmen(*seite)), "") << "chapter " << tab;
    }
}

TEST_P(RahmenAmBildschirm, TheOutputAssistantShowsItsChoicesInTitledFramesUnderItsWholeText) {
    Reiter(kTabAusgabe);
    bool geoeffnet = false;
    std::vector<std::string> titel;
    std::string rahmen = "-", befunde = "-", text;
    WennDialogOffen([&](QDialog& d) {
        geoeffnet = true;
        for (const QGroupBox* g : d.findChildren<QGroupBox*>())
            if (g->isVisible()) titel.push_back(g->title().toStdString());
        for (const QLabel* l : d.findChildren<QLabel*>())
            if (l->isVisible() && l->text().startsWith("Der Ausgabeassisten")) text = l->text().toStdString();
        rahmen = Zeilen(AufDemRahmen(d));
        befunde = Befunde(d);
        d.reject();
    });
    Klicke(Control(kTabAusgabe, kelf::ausgabe::IDC_AUSGABEASSISTENT));
    for (int i = 0; i < 200 && !geoeffnet; ++i) QTest::qWait(25);
    ASSERT_TRUE(geoeffnet) << Meldungen();
    std::sort(titel.begin(), titel.end());
    EXPECT_EQ(titel, (std::vector<std::string>{"Ergebnistypen", "Grafikausgabe für gewälte Ergebnisse",
                                               "Textausgabe"}));
    EXPECT_NE(text.find("Änderungen und Ergänzungen an Ihrer Ausgabe vornehmen."), std::string::npos) << text;
    EXPECT_EQ(rahmen, "");
    // The text whole on its lines, every choice inside its frame and whole.
    EXPECT_EQ(befunde, "");
}

TEST_P(RahmenAmBildschirm, TheLabelsPageHeadsItsColumnsReadably) {
    bool geoeffnet = false;
    bool lesbar = false;
    std::string rahmen = "-", befunde = "-";
    WennDialogOffen([&](QDialog& d) {
        geoeffnet = true;
        if (qttest::KlickeReiter(&d, 1)) {
            screen_->SyncAll();
            QApplication::processEvents();
            for (const QGroupBox* g : d.findChildren<QGroupBox*>())
                if (g->isVisible() && g->title() == "2D-   3D-Beschriften") lesbar = g->isEnabled();
            rahmen = Zeilen(AufDemRahmen(d));
            befunde = Befunde(d);
        }
        d.reject();
    });
    Klicke(Werkzeug(44030));
    for (int i = 0; i < 200 && !geoeffnet; ++i) QTest::qWait(25);
    ASSERT_TRUE(geoeffnet) << Meldungen();
    // The example's dimension chains are labelled nowhere: their row switched off leaves the heads alone.
    EXPECT_TRUE(lesbar) << "the heads \"2D-   3D-Beschriften\" are greyed";
    EXPECT_EQ(rahmen, "");
    EXPECT_EQ(befunde, "");
}

TEST_P(RahmenAmBildschirm, ChaptersKeepTheirButtonsInSightOnALowScreen) {
    frame_->resize(1280, 720);
    QApplication::processEvents();
    screen_->SyncAll();
    namespace A = kelf::ausgabe;
    namespace E = kelf::ergebnisse;
    namespace N = kelf::nachweise;
    const struct {
        int tab;
        std::vector<int> knoepfe;
    } faelle[] = {
        {kTabErgebnisse, {E::IDC_ERG_GRUNDBEWEHRUNG, E::IDC_ERG_BALKEN}},
        {kTabNachweise,
         {N::IDC_NW_RISS, N::IDC_NW_SCHRITT1, N::IDC_NW_SCHRITT2, N::IDC_NW_ROBUSTHEIT, N::IDC_NW_ALLE}},
        {kTabDurchstanzen, {kelf::durchstanz::CKelfDlgPurn::IDC_ALLE_BERECHNEN}},
        {kTabAusgabe,
         {A::IDC_VORLAGE_LADEN, A::IDC_VORLAGE_SPEICHERN, A::IDC_AUSGABEDOKUMENT, A::IDC_AUSGABEASSISTENT}},
    };
    for (const auto& f : faelle) {
        Reiter(f.tab);
        QApplication::processEvents();
        auto* seite = qobject_cast<QScrollArea*>(Widget(Seite(f.tab)));
        ASSERT_NE(seite, nullptr);
        const QWidget* sicht = seite->viewport();
        const QRect sichtbar(sicht->mapToGlobal(QPoint(0, 0)), sicht->size());
        // The checks chapter fits the width: scrolled sideways its crack widths, verdicts and the
        // robustness tree stand half behind the page's edge.
        if (f.tab == kTabNachweise) {
            EXPECT_EQ(seite->horizontalScrollBar()->maximum(), 0)
                << "the checks chapter scrolls sideways by " << seite->horizontalScrollBar()->maximum()
                << " px";
            // Its grid and case tree gave up height: nothing of it cut, covered or on a frame's line (the
            // window itself is larger than the off-screen platform's screen).
            for (const ui_qt::LayoutFinding& b : ui_qt::CheckLayout(*frame_))
                if (!b.what.contains(QStringLiteral("über den Bildschirm")))
                    ADD_FAILURE() << b.what.toStdString();
        }
        for (const int id : f.knoepfe) {
            const QWidget* knopf = Control(f.tab, id);
            ASSERT_NE(knopf, nullptr) << id;
            const QRect r(knopf->mapToGlobal(QPoint(0, 0)), knopf->size());
            EXPECT_TRUE(knopf->isVisible() && sichtbar.contains(r))
                << "chapter " << f.tab << ": \"" << Text(*knopf).toStdString() << "\" at " << r.x() << ","
                << r.y() << " " << r.width() << "x" << r.height() << ", the page shows " << sichtbar.x()
                << "," << sichtbar.y() << " " << sichtbar.width() << "x" << sichtbar.height();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Schriften, RahmenAmBildschirm, ::testing::Values(0, 11), qttest::SchriftName);

}  // namespace
