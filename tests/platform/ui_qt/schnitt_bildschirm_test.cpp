// The results chapter's section diagram and read-out on a 1280 × 800 screen, in Qt's own font and in a
// desktop's 11 pt (125 %), worked with the mouse: the diagram of a section line shown by its "zeigen" box
// stands without the colour field's legend (the diagram shows no colour field), its value labels clear of
// its curve and of each other, nothing cut; the values read at a clicked point stand one to a line, the
// rule under their heading as wide as the field and on one line.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "chapters/ergebnisse/kelf_dlg_ergebnisse.h"
#include "dialogs/kapitel_register.h"
#include "graphics/beschriftung.h"
#include "host/vorschau/vorschau_seite2d.h"
#include "model/kelf_data.h"
#include "platform/vistra/label_layout.h"
#include "platform/vistra/scene2d.h"
#include "tests/platform/ui_qt/am_bildschirm.h"
#include "tests/platform/ui_qt/in_schrift.h"

namespace fs = std::filesystem;

namespace {

using kelf::ergebnisse::IDC_ERG_ABLESUNG;
using kelf::ergebnisse::IDC_ERG_FALLBAUM;
using kelf::ergebnisse::IDC_ERG_SCHNITTGRID;
using kelf::ergebnisse::IDC_ERG_TYPBAUM;
using qttest::Klicke;

// The section line of the example's slab (6 × 4 m): along y = 1 m over the whole width, through the
// column at (3, 1), where mxx of load case 1 turns from the field's sagging to the column's hogging.
constexpr char kSchnittSkript[] =
    "tab 6\n"
    "cell 14196 1 2 0\n"
    "cell 14196 1 3 1\n"
    "cell 14196 1 4 6\n"
    "cell 14196 1 5 1\n"
    "cell 14196 1 6 1\n"
    "cell 14196 1 6 0\n"
    "ok\n";

class SchnittAmBildschirm : public qttest::InSchrift<qttest::AmBildschirm> {
protected:
    // The example with its section line, opened on the results chapter showing mxx of load case 1.
    void OeffneMitSchnitt() {
        const fs::path pos = Kopie("schnitt.qxx");
        ASSERT_EQ(Input(pos, kSchnittSkript), 0);
        Oeffne(pos);
        Reiter(kTabErgebnisse);
        ASSERT_TRUE(dlg_->Model().HatErgebnisse());
        ASSERT_EQ(dlg_->Model().Schnittlinien.GetCount(), 1u);
        Waehle(kTabErgebnisse, IDC_ERG_TYPBAUM, {"Schnittgr", "Moment mxx"});
        Waehle(kTabErgebnisse, IDC_ERG_FALLBAUM, {"Lastf", "Lastfall [1]"});
    }
    // A click on the check box of the section grid's cell.
    void KlickeHaken(int zeile, int spalte) {
        auto* tabelle = qobject_cast<QTableWidget*>(Control(kTabErgebnisse, IDC_ERG_SCHNITTGRID));
        ASSERT_NE(tabelle, nullptr);
        const QModelIndex zelle = tabelle->model()->index(zeile, spalte);
        tabelle->scrollTo(zelle);
        QStyleOptionViewItem option;
        option.initFrom(tabelle->viewport());
        option.rect = tabelle->visualRect(zelle);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect kasten =
            tabelle->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tabelle);
        ASSERT_FALSE(kasten.isEmpty());
        Klicke(tabelle->viewport(), kasten.center());
        screen_->SyncAll();
        QApplication::processEvents();
    }
    // Kept in the build tree (the test's working folder), to be looked at after a run.
    std::string Bildname(const std::string& was) const {
        const fs::path ordner = fs::current_path() / "bilder_schnitt";
        fs::create_directories(ordner);
        return (ordner / (was + "_" + std::to_string(GetParam()) + "pt.png")).string();
    }
    QPlainTextEdit* AblesungsFeld() {
        return qobject_cast<QPlainTextEdit*>(Control(kTabErgebnisse, IDC_ERG_ABLESUNG));
    }
};

// A line of dashes alone.
bool IstStrichzeile(const QString& zeile) {
    return zeile.size() >= 3 && std::all_of(zeile.begin(), zeile.end(), [](QChar c) { return c == u'-'; });
}

vistra::Box BoxVon(const std::array<vistra::Pt, 4>& ecken) {
    vistra::Box b;
    for (const vistra::Pt& p : ecken) {
        b.xmin = std::min(b.xmin, p.x), b.xmax = std::max(b.xmax, p.x);
        b.ymin = std::min(b.ymin, p.y), b.ymax = std::max(b.ymax, p.y);
    }
    return b;
}

bool Ueberlappen(const vistra::Box& a, const vistra::Box& b) {
    return a.xmin < b.xmax && b.xmin < a.xmax && a.ymin < b.ymax && b.ymin < a.ymax;
}

std::string Text(const vistra::Box& b) {
    char s[96];
    std::snprintf(s, sizeof s, "[%.0f..%.0f] x [%.0f..%.0f]", b.xmin, b.xmax, b.ymin, b.ymax);
    return s;
}

// The diagram of the section line, shown by a click on its "zeigen" box: no legend beside it (no bands, no
// values of the colour field the diagram does not show), and no empty column where it stood: the diagram
// takes that width; the largest and the smallest value are labelled, each label clear of the curve and of
// every other text, inside the drawing. The box cleared, the field shows with its legend again.
TEST_P(SchnittAmBildschirm, TheSectionDiagramShowsNoFieldLegendAndItsLabelsClearOfTheCurve) {
    OeffneMitSchnitt();
    const CKelfData& m = dlg_->Model();
    ASSERT_EQ(m.ErgebnisKomponente, 1);
    // Before: the colour field of mxx with its legend.
    const vistra::Scene2D& legende = vorschau_->Seite2D().Legende();
    ASSERT_FALSE(legende.Objects().empty()) << "the field shows no legend";

    // The field's legend stands in its column beside the plan.
    ui_qt::GraphWidget* g = Grafik();
    ASSERT_NE(g, nullptr);
    QWidget* spalte = Widget(vorschau_->Seite2D().GetDlgItem(kelf::vorschau::CKelfPreviewDlg2D::IDC_LEGENDE));
    ASSERT_NE(spalte, nullptr);
    ASSERT_TRUE(spalte->isVisible()) << "no legend column beside the field";
    // The right edge of where the preview draws its scene, in the window's pixels.
    const auto rechts = [&] { return g->mapTo(frame_.get(), g->DrawingArea().topRight()).x(); };
    const int planRechts = rechts();
    const int spalteRechts = spalte->mapTo(frame_.get(), spalte->rect().topRight()).x();
    ASSERT_GT(spalteRechts, planRechts + spalte->width() / 2);

    KlickeHaken(1, 6);
    ASSERT_EQ(m.SchnittlinieAnsicht, m.Schnittlinien.begin()->Nummer) << "the diagram is not shown";
    ASSERT_TRUE(g->grab().save(QString::fromStdString(Bildname("schnitt")), "PNG"));
    ASSERT_TRUE(frame_->grab().save(QString::fromStdString(Bildname("fenster")), "PNG"));

    EXPECT_TRUE(legende.Objects().empty())
        << "the diagram keeps the colour field's legend (" << legende.Objects().size() << " objects)";
    // Nor its empty column: the diagram takes the width up to where the legend ended.
    EXPECT_FALSE(spalte->isVisible()) << "an empty legend column beside the diagram";
    EXPECT_GE(rechts(), spalteRechts - 2)
        << "the diagram ends at x = " << rechts() << ", the legend's column ended at " << spalteRechts;

    // The curve as drawn: the scene's polyline, in the pixels of the drawing area.
    const vistra::Scene2D& s = *g->Scene();
    const vistra::ViewTransform view = s.View(s.ClientWidth(), s.ClientHeight());
    std::vector<vistra::Pt> kurve;
    for (const vistra::Object2D& o : s.Objects())
        if (o.kind == vistra::ObjectKind::Polyline && o.Points().size() > kurve.size()) {
            kurve.clear();
            for (const vistra::Pt& p : o.Points()) kurve.push_back(view.ToPixel(p));
        }
    ASSERT_GE(kurve.size(), 3u) << "no curve drawn";

    // The extremes of the samples, as the labels print them.
    const CKelfSchnittlinie& linie = *m.Schnittlinien.begin();
    const std::vector<double>* werte = m.SchnittWerteVon(linie);
    ASSERT_TRUE(werte != nullptr && !werte->empty());
    const auto [lo, hi] = std::minmax_element(werte->begin(), werte->end());
    ASSERT_LT(*lo, 0.0) << "the line should cross hogging and sagging";
    ASSERT_GT(*hi, 0.0);
    // Each label says where its sample lies: the sample's distance from the line's start, in m.
    const CKelfSchnittKreuzungen* kreuzungen = m.SchnittKreuzungenVon(linie);
    ASSERT_TRUE(kreuzungen != nullptr && kreuzungen->Laengendaten.size() == werte->size());
    const auto abStart = [&](std::vector<double>::const_iterator at) {
        char s[48];
        std::snprintf(s, sizeof s, " (%.2f m ab Start)",
                      kreuzungen->Laengendaten[static_cast<std::size_t>(at - werte->begin())]);
        return std::string(s);
    };
    const std::string maxText = kelf::grafik::Zahl(*hi, m.Nachkommastellen) + abStart(hi);
    const std::string minText = kelf::grafik::Zahl(*lo, m.Nachkommastellen) + abStart(lo);

    const std::vector<ui_qt::GraphWidget::PaintedLabel>& labels = g->PaintedLabels();
    ASSERT_FALSE(labels.empty());
    const vistra::Box flaeche{0.0, 0.0, double(s.ClientWidth()), double(s.ClientHeight())};
    bool maxDa = false, minDa = false;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const vistra::Box b = BoxVon(labels[i].corners);
        const std::string& t = labels[i].text;
        maxDa = maxDa || t.find(maxText) != std::string::npos;
        minDa = minDa || t.find(minText) != std::string::npos;
        EXPECT_TRUE(b.xmin >= flaeche.xmin - 0.5 && b.xmax <= flaeche.xmax + 0.5 &&
                    b.ymin >= flaeche.ymin - 0.5 && b.ymax <= flaeche.ymax + 0.5)
            << "\"" << t << "\" cut at the drawing's edge: " << Text(b);
        for (std::size_t k = 0; k + 1 < kurve.size(); ++k)
            EXPECT_FALSE(vistra::SegmentCrossesBox(kurve[k], kurve[k + 1], b))
                << "the curve runs through \"" << t << "\" " << Text(b);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Ueberlappen(b, BoxVon(labels[j].corners)))
                << "\"" << t << "\" covers \"" << labels[j].text << "\"";
    }
    EXPECT_TRUE(maxDa) << "no label \"" << maxText << "\" of the largest value";
    EXPECT_TRUE(minDa) << "no label \"" << minText << "\" of the smallest value";
    EXPECT_EQ(g->LabelsLeftOut(), 0u);

    // The box cleared: the field again, its legend in its column.
    KlickeHaken(1, 6);
    ASSERT_EQ(m.SchnittlinieAnsicht, 0) << "the diagram stays";
    EXPECT_TRUE(spalte->isVisible()) << "the field came back without its legend's column";
    EXPECT_EQ(rechts(), planRechts);
    EXPECT_FALSE(legende.Objects().empty()) << "the field came back without its legend";
}

// A click into the field picks the node's values: every value stands on one line of its own, and the rule
// under the heading spans the field's text width on one line (not the rest of a fixed row of dashes on a
// line of its own).
TEST_P(SchnittAmBildschirm, TheReadOutStandsOneValueALineUnderARuleAsWideAsTheField) {
    OeffneMitSchnitt();
    KlickeInsBild(4.5, 3.0);
    QPlainTextEdit* feld = AblesungsFeld();
    ASSERT_NE(feld, nullptr);
    QApplication::processEvents();
    const QString text = feld->toPlainText();
    ASSERT_TRUE(text.contains("mxx")) << text.toStdString();
    ASSERT_TRUE(feld->grab().save(QString::fromStdString(Bildname("ablesung")), "PNG"));

    // The width a line of the field may take: the viewport less the document's margins and the cursor.
    QTextDocument* doc = feld->document();
    const int breite = feld->viewport()->width() - static_cast<int>(std::ceil(2.0 * doc->documentMargin())) -
                       feld->cursorWidth() - 1;
    const QFontMetrics fm = feld->fontMetrics();
    int regel = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        doc->documentLayout()->blockBoundingRect(b);  // lays the block out
        ASSERT_NE(b.layout(), nullptr);
        EXPECT_EQ(b.layout()->lineCount(), 1) << "wraps: \"" << b.text().toStdString() << "\"";
        if (IstStrichzeile(b.text())) {
            ++regel;
            const int lang = fm.horizontalAdvance(b.text());
            EXPECT_LE(lang, breite) << "rule wider than the field";
            EXPECT_GE(lang, breite - 2 * fm.horizontalAdvance(u'-')) << "rule narrower than the field";
        }
    }
    EXPECT_EQ(regel, 1) << text.toStdString();
    // As many lines as the read-out has: heading, position, rule and the eight values of the group.
    EXPECT_EQ(doc->blockCount(), 11) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Schrift, SchnittAmBildschirm, ::testing::Values(0, 11), qttest::SchriftName);

}  // namespace
