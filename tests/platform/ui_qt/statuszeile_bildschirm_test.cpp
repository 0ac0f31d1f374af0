// What the window says in words on a 1280 × 800 screen of the test's own X server, in Qt's own font and in
// a desktop's 11 pt (125 %), on the bundled example (its walls one support named once, so that the plan
// notes how the unnamed bands read; its plan too small for all its labels): the plan's status line shows
// one message at a time and all of it; the note on the support bands holds until the engineer's next
// action and never stands over the 3D page; the verdicts of "Alle Nachweise neu führen" wrap inside the
// checks chapter and leave the rows of tabs where they were.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "chapters/nachweise/kelf_dlg_nachweise.h"
#include "dialogs/kapitel_register.h"
#include "platform/ui_qt/graph_widget.h"
#include "platform/vistra/scene2d.h"
#include "platform/vistra/scene3d.h"
#include "tests/platform/ui_qt/am_bildschirm.h"
#include "tests/platform/ui_qt/in_schrift.h"
#include "tests/platform/ui_qt/xvfb_schirm.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace fs = std::filesystem;

namespace {

qttest::XvfbSchirm& Schirm() {
    static qttest::XvfbSchirm schirm;
    return schirm;
}
const bool kSchirmDa = !Schirm().Anzeige().empty();

const QString kLagerHinweis = QString::fromUtf8("Lagerband ohne Namen: Lager des anschließenden Bandes");
const QString kParameterHinweis = QString::fromUtf8(
    "Auswahl durch Mausklick auf Bereich. Ändern der Parameter durch erneuten Mausklick auf gewählten "
    "Bereich");

using qttest::Klicke;

class StatuszeileAmBildschirm : public qttest::InSchrift<qttest::AmBildschirm> {
protected:
    void SetUp() override {
        ASSERT_TRUE(kSchirmDa) << "Xvfb did not start";
        InSchrift::SetUp();
        Schirm().Verbunden();
    }
    // The plan painted now.
    ui_qt::GraphWidget* Plan() {
        ui_qt::GraphWidget* g = Grafik();
        if (g == nullptr) return nullptr;
        QApplication::processEvents();
        g->repaint();
        return g;
    }
    void Werkzeug(int id) {
        QToolButton* b = AmBildschirm::Werkzeug(id);
        ASSERT_NE(b, nullptr) << id;
        Klicke(b);
        screen_->SyncAll();
    }
    // The status line holds its message whole: as high as the message wrapped at its width needs, along
    // the plan's bottom edge, its text drawn inside it.
    static void PruefeGanz(const ui_qt::GraphWidget& g) {
        const QRect zeile = g.StatusLine(), text = g.StatusTextRect();
        ASSERT_FALSE(zeile.isEmpty()) << "no status line";
        EXPECT_EQ(zeile.bottom(), g.rect().bottom());
        EXPECT_TRUE(g.rect().contains(zeile));
        EXPECT_TRUE(zeile.contains(text)) << "text y " << text.top() << ".." << text.bottom() << ", line y "
                                          << zeile.top() << ".." << zeile.bottom();
        const QFontMetrics fm = g.fontMetrics();
        const int innen = zeile.width() - 2 * (text.left() - zeile.left());
        const QRect noetig = fm.boundingRect(QRect(0, 0, innen, 10000), Qt::TextWordWrap, g.StatusShown());
        EXPECT_GE(text.height(), noetig.height()) << "cut: " << g.StatusShown().toStdString();
        EXPECT_FALSE(g.StatusShown().contains(QChar(0x2026))) << g.StatusShown().toStdString();
    }
};

// On opening the plan notes how the unnamed bands read. The plate-parameter tool's hint then stands alone
// and whole (before, it was joined to the note and the count of left-out labels and cut at top and
// bottom); once the tool is cancelled the note, read, stays away, and the left-out labels are counted
// with what shows them.
TEST_P(StatuszeileAmBildschirm, TheStatusLineShowsOneWholeMessageAtATime) {
    Oeffne(Kopie("status.qxx"));
    ASSERT_EQ(dlg_->AktiverTab(), kTabSystem);
    ui_qt::GraphWidget* g = Plan();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->Scene()->Note(), kLagerHinweis.toStdString()) << "the example no longer needs the note";
    EXPECT_EQ(g->StatusShown().toStdString(), kLagerHinweis.toStdString());
    ASSERT_NO_FATAL_FAILURE(PruefeGanz(*g));

    ASSERT_NO_FATAL_FAILURE(Werkzeug(44021));
    g = Plan();
    EXPECT_EQ(g->StatusShown().toStdString(), kParameterHinweis.toStdString());
    ASSERT_NO_FATAL_FAILURE(PruefeGanz(*g));
    EXPECT_GE(g->StatusTextRect().height(), 2 * g->fontMetrics().lineSpacing()) << "the hint fits one line";

    ASSERT_NO_FATAL_FAILURE(Werkzeug(44031));
    g = Plan();
    EXPECT_FALSE(g->StatusShown().contains(QString::fromUtf8("Lagerband"))) << g->StatusShown().toStdString();
    if (g->LabelsLeftOut() > 0) {
        EXPECT_TRUE(g->StatusShown().startsWith(QString::number(g->LabelsLeftOut()) + " Beschriftung"))
            << g->StatusShown().toStdString();
        EXPECT_TRUE(g->StatusShown().contains(QString::fromUtf8("mit dem Mausrad heranzoomen")))
            << g->StatusShown().toStdString();
        ASSERT_NO_FATAL_FAILURE(PruefeGanz(*g));
    } else {
        EXPECT_TRUE(g->StatusShown().isEmpty()) << g->StatusShown().toStdString();
    }
    // A chapter shown again redraws the plan with its note: read once, it does not come back.
    Reiter(kTabNachweise);
    Reiter(kTabSystem);
    EXPECT_FALSE(Plan()->StatusShown().contains(QString::fromUtf8("Lagerband")));
}

// The 3D page, its tab clicked while the plan showed the note: its titles do not carry the note, and
// nothing of the plan's read-out stays over it.
TEST_P(StatuszeileAmBildschirm, TheThreeDPageCarriesNoNoteOfThePlan) {
    Oeffne(Kopie("dreid.qxx"));
    ASSERT_TRUE(Plan()->StatusShown().contains(kLagerHinweis)) << Plan()->StatusShown().toStdString();
    VorschauReiter(1);
    ui_qt::GraphWidget* g = Plan();
    ASSERT_NE(g->Scene3D(), nullptr) << "the 3D page is not shown";
    for (const auto& [zeile, text] : g->Scene3D()->Titles())
        EXPECT_NE(text, kLagerHinweis.toStdString()) << "title line " << zeile;
    EXPECT_TRUE(g->StatusShown().isEmpty()) << g->StatusShown().toStdString();
    EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
    // Back on the plan the note, read before the tab changed, is gone.
    VorschauReiter(0);
    EXPECT_NE(Plan()->StatusShown().toStdString(), kLagerHinweis.toStdString());
}

// The example calculated anew, "Alle Nachweise neu führen" clicked: its verdict stands first and what it
// ran (longer than the field is wide) wraps inside the field beside the button, within the chapter; the
// rows of chapter tabs keep their places and widths.
TEST_P(StatuszeileAmBildschirm, TheChecksVerdictsWrapInsideTheirChapter) {
    const fs::path pos = Kopie("nachweise.qxx");
    const kelftest::KelfLauf calc = kelftest::KelfCalc(bin_, pos, ordner_.path());
    ASSERT_EQ(kelftest::ExitCode(calc), 0) << calc.ausgabe;
    Oeffne(pos);
    Reiter(kTabNachweise);
    QWidget* reiter = Widget(dlg_->Tabs());
    ASSERT_NE(reiter, nullptr);
    const auto tabs = [reiter] {
        std::vector<QRect> r;
        for (const QTabBar* z : reiter->findChildren<QTabBar*>())
            for (int i = 0; i < z->count(); ++i)
                r.push_back(QRect(z->mapTo(reiter->window(), z->tabRect(i).topLeft()), z->tabRect(i).size()));
        return r;
    };
    const std::vector<QRect> vorher = tabs();
    const QRect kapitelVorher(reiter->mapTo(reiter->window(), QPoint(0, 0)), reiter->size());
    Klicke(Control(kTabNachweise, kelf::nachweise::IDC_NW_ALLE));
    screen_->SyncAll();
    QApplication::processEvents();

    auto* stand = qobject_cast<QPlainTextEdit*>(Control(kTabNachweise, kelf::nachweise::IDC_NW_ALLE_STAND));
    ASSERT_NE(stand, nullptr);
    const QString text = stand->toPlainText();
    // The verdict first, in the field's first line; what was run after it.
    ASSERT_TRUE(text.startsWith(QString::fromUtf8("Alle Nachweise erfüllt.\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("\nNeu geführt: Rissnachweis"))) << text.toStdString();
    const QWidget* sicht = stand->viewport();
    ASSERT_GT(stand->fontMetrics().horizontalAdvance(text.section(u'\n', 1, 1)), sicht->width())
        << "the list of checks run fits one line";
    // Wrapped at the field's width, never cut at its right edge; a part below its foot is reached by its
    // scroll bar.
    EXPECT_NE(stand->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(stand->horizontalScrollBar()->maximum(), 0);
    const int zeilen = stand->document()->documentLayout()->documentSize().toSize().height();
    EXPECT_TRUE(zeilen * stand->fontMetrics().lineSpacing() <= sicht->height() ||
                stand->verticalScrollBar()->maximum() > 0)
        << "lines cut off without a scroll bar";
    EXPECT_GE(sicht->height(), 2 * stand->fontMetrics().lineSpacing())
        << "the field shows less than two lines";
    // The field within the chapter's page and no further right than the chapter's frames reach; the page
    // no wider than the room the chapter gives it (a taller page's scroll bar had pushed it wider).
    QWidget* seite = stand->parentWidget();
    ASSERT_NE(seite, nullptr);
    EXPECT_TRUE(seite->rect().contains(stand->geometry()))
        << "field y " << stand->geometry().top() << ".." << stand->geometry().bottom() << ", page y 0.."
        << seite->height() - 1;
    int rahmen = 0;
    for (const QGroupBox* r : seite->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
        rahmen = std::max(rahmen, r->geometry().right());
    ASSERT_GT(rahmen, 0) << "the chapter has no frames";
    EXPECT_LE(stand->geometry().right(), rahmen) << "the field reaches past the chapter's frames";
    ASSERT_NE(seite->parentWidget(), nullptr);
    EXPECT_LE(seite->width(), seite->parentWidget()->width()) << "the page scrolls sideways";
    const QRect platz(stand->mapTo(stand->window(), QPoint(0, 0)), stand->size());
    QWidget* knopf = Control(kTabNachweise, kelf::nachweise::IDC_NW_ALLE);
    EXPECT_GT(platz.left(), knopf->mapTo(knopf->window(), QPoint(knopf->width(), 0)).x() - 1);
    // The tab rows where they were.
    EXPECT_EQ(QRect(reiter->mapTo(reiter->window(), QPoint(0, 0)), reiter->size()), kapitelVorher);
    const std::vector<QRect> nachher = tabs();
    ASSERT_EQ(nachher.size(), vorher.size());
    for (std::size_t i = 0; i < vorher.size(); ++i)
        EXPECT_EQ(nachher[i], vorher[i]) << "tab " << i << " moved";
}

INSTANTIATE_TEST_SUITE_P(Schriften, StatuszeileAmBildschirm, ::testing::Values(0, 11), qttest::SchriftName);

}  // namespace
