// The checks chapter of a calculated two-field slab (10 × 6 m, a line at x = 5 m between the fields, an
// opening in the left one, a column on the middle line; 16 combinations) on a 1280 × 800 screen, in Qt's
// own font and in a desktop's 11 pt (125 %), worked with the mouse: every entry of the case tree shows
// whole with both branches open, and the deflection check's two steps write each field's "li/d" verdict
// inside that field on the plan, off its lines and off the other verdict.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "chapters/nachweise/kelf_dlg_nachweise.h"
#include "dialogs/kapitel_register.h"
#include "model/kelf_data.h"
#include "platform/ui_qt/graph_widget.h"
#include "platform/ui_qt/layout_check.h"
#include "platform/vistra/label_layout.h"
#include "tests/platform/ui_qt/am_bildschirm.h"
#include "tests/platform/ui_qt/in_schrift.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace fs = std::filesystem;

namespace {

using qttest::Klicke;

class NachweiseAmBildschirm : public qttest::InSchrift<qttest::AmBildschirm> {
protected:
    void SetUp() override {
        InSchrift::SetUp();
        const fs::path pos = Testdaten("graphics/data/zwei_felder_verformung.qxx", "zwei_felder.qxx");
        const kelftest::KelfLauf calc = kelftest::KelfCalc(bin_, pos, ordner_.path());
        ASSERT_EQ(kelftest::ExitCode(calc), 0) << calc.ausgabe;
        Oeffne(pos);
        ASSERT_TRUE(dlg_->Model().HatErgebnisse());
        Reiter(kTabNachweise);
    }
};

TEST_P(NachweiseAmBildschirm, TheCaseTreeShowsEveryEntryWhole) {
    // Both branches opened by their arrows, the last combination chosen: the tree scrolls down.
    Waehle(kTabNachweise, kelf::nachweise::IDC_NW_FALLBAUM, {"Lastfälle", "Lastfall 1"});
    Waehle(kTabNachweise, kelf::nachweise::IDC_NW_FALLBAUM, {"Lastkollektive", "LK [16]"});
    auto* baum = qobject_cast<QTreeWidget*>(Control(kTabNachweise, kelf::nachweise::IDC_NW_FALLBAUM));
    ASSERT_NE(baum, nullptr);
    // Every entry as wide as the tree shows it beside its branch lines, unscrolled.
    const QFontMetrics fm = baum->fontMetrics();
    int eintraege = 0;
    for (QTreeWidgetItemIterator it(baum); *it != nullptr; ++it) {
        ++eintraege;
        const QTreeWidgetItem* item = *it;
        const QRect r = baum->visualItemRect(item);
        const int rechts = r.left() + fm.horizontalAdvance(item->text(0));
        EXPECT_LE(rechts, baum->viewport()->width())
            << item->text(0).toStdString() << " cut at " << baum->viewport()->width() << " px";
    }
    EXPECT_EQ(eintraege, 2 + 4 + 17);  // two branches, the extremum and three cases, the extremum and 16
    // What the layout walk finds at the tree: cut entries, or the tree over another control.
    const QString name = QString("ctl%1:").arg(kelf::nachweise::IDC_NW_FALLBAUM);
    for (const ui_qt::LayoutFinding& f : ui_qt::CheckLayout(*frame_))
        if (f.what.contains(name)) ADD_FAILURE() << f.what.toStdString();
}

TEST_P(NachweiseAmBildschirm, EachDeflectionVerdictStandsInsideItsOwnField) {
    for (const int id :
         {kelf::nachweise::IDC_NW_AKTIV, kelf::nachweise::IDC_NW_SCHRITT1, kelf::nachweise::IDC_NW_SCHRITT2})
        ASSERT_NO_FATAL_FAILURE(KlickeKaestchen(kTabNachweise, id));
    ui_qt::GraphWidget* g = Grafik();
    ASSERT_NE(g, nullptr);
    QApplication::processEvents();
    g->repaint();
    // The fields in the widget's pixels, and the lines drawn there: the outline, the middle line, the
    // opening from (2, 2) to (3, 3).
    const QPoint ecke = g->DrawingArea().topLeft();
    const auto pixel = [&](double x, double y) {
        const QPoint p = g->PixelOf(x, y);
        return vistra::Pt{static_cast<double>(p.x()), static_cast<double>(p.y())};
    };
    const std::vector<std::array<vistra::Pt, 2>> striche = {
        {pixel(0, 0), pixel(10, 0)}, {pixel(10, 0), pixel(10, 6)}, {pixel(10, 6), pixel(0, 6)},
        {pixel(0, 6), pixel(0, 0)},  {pixel(5, 0), pixel(5, 6)},   {pixel(2, 2), pixel(3, 2)},
        {pixel(3, 2), pixel(3, 3)},  {pixel(3, 3), pixel(2, 3)},   {pixel(2, 3), pixel(2, 2)}};
    std::vector<vistra::Box> urteile;
    for (const auto& l : g->PaintedLabels()) {
        if (l.text.rfind("li/d=", 0) != 0) continue;
        vistra::Box b;
        for (const vistra::Pt p : l.corners) b.Add(vistra::Pt{p.x + ecke.x(), p.y + ecke.y()});
        // Field 1 holds the opening and the longer span (li = 5.98 m), field 2 li = 4.01 m.
        const bool links = l.text.find("5.98/0.17") != std::string::npos;
        const vistra::Pt a = pixel(links ? 0.0 : 5.0, 6.0), e = pixel(links ? 5.0 : 10.0, 0.0);
        EXPECT_TRUE(b.xmin > a.x && b.xmax < e.x && b.ymin > a.y && b.ymax < e.y)
            << "\"" << l.text << "\" at x " << b.xmin << ".." << b.xmax << " y " << b.ymin << ".." << b.ymax
            << ", its field x " << a.x << ".." << e.x << " y " << a.y << ".." << e.y;
        for (const auto& s : striche)
            EXPECT_FALSE(vistra::SegmentCrossesBox(s[0], s[1], b)) << "\"" << l.text << "\" crosses a line";
        for (const vistra::Box& andere : urteile)
            EXPECT_FALSE(b.xmin < andere.xmax && andere.xmin < b.xmax && b.ymin < andere.ymax &&
                         andere.ymin < b.ymax)
                << "the verdicts cover each other";
        urteile.push_back(b);
    }
    EXPECT_EQ(urteile.size(), 2u) << Meldungen();
    EXPECT_EQ(g->LabelsLeftOut(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Schriften, NachweiseAmBildschirm, ::testing::Values(0, 11), qttest::SchriftName);

}  // namespace
