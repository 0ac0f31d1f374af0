// The table dialog: boundary drags, column insertion and deletion, row and
// column counts, total width, and table templates, all headless.
#include "dialogs/editor/grid_dlg.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "dialogs/editor/width_ruler.h"
#include "platform/os/folders.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "platform/vistra/dimension_marks.h"
#include "platform/vistra/text_box.h"
#include "tests/platform/vistra/png_probe.h"

namespace {

namespace fs = std::filesystem;

RtfTableRow Row(std::vector<int> edges, std::vector<std::string> texts) {
    RtfTableRow row;
    row.columnCount = static_cast<int>(edges.size());
    row.rowFormat = "\\trgaph28";
    row.cellEdges = std::move(edges);
    row.cellTexts = std::move(texts);
    row.start = 0;
    row.end = 10;
    return row;
}

double Cm(int twips) {
    return twips / GridDlg::kTwipsPerCm;
}

class TableDialog : public ::testing::Test {
protected:
    void Open(std::vector<RtfTableRow> rows) {
        dlg.rows = std::move(rows);
        ASSERT_TRUE(dlg.Create(GridDlg::IDD, nullptr));
    }
    void TearDown() override {
        if (dlg.IsWindow()) dlg.DestroyWindow();
    }
    void Click(int id) { dlg.GetControl<ui::Button>(id)->Click(); }
    std::vector<int> Edges(std::size_t row = 0) const { return dlg.rows[row].cellEdges; }

    ui::ScopedScriptedMessages messages;
    ui::ScopedModalScripts scripts;
    GridDlg dlg;
};

TEST_F(TableDialog, BoundaryDragStopsAtTheNeighbouringBoundaries) {
    Open({Row({2000, 4000}, {"a", "b"}), Row({2000, 4000}, {"c", "d"})});
    dlg.OnObjectPicked(3);  // the only inner boundary of two columns
    dlg.OnDrag(Cm(2000));   // to the right edge: the second column is 0 wide
    EXPECT_EQ(Edges(0), (std::vector<int>{4000, 4000}));
    EXPECT_EQ(Edges(1), (std::vector<int>{4000, 4000}));
    dlg.OnDrag(Cm(1));  // one twip further is refused
    EXPECT_EQ(Edges(0), (std::vector<int>{4000, 4000}));
    dlg.OnDrag(-Cm(4000));  // to the left edge is allowed, past it not
    EXPECT_EQ(Edges(0), (std::vector<int>{0, 4000}));
    dlg.OnDrag(-Cm(1));
    EXPECT_EQ(Edges(0), (std::vector<int>{0, 4000}));
    // A picked column does not drag.
    dlg.OnObjectPicked(1);
    dlg.OnDrag(Cm(500));
    EXPECT_EQ(Edges(0), (std::vector<int>{0, 4000}));
}

// Columns of 3 and 5 cm (edges at 1701 and 4535 twips, 566.93 twips per cm): each column's dimension and the
// whole table's give their widths in cm.
TEST_F(TableDialog, TheSketchsDimensionsGiveTheColumnWidths) {
    Open({Row({1701, 4535}, {"a", "b"})});
    std::vector<std::string> masse;
    for (const vistra::Object2D& o : dlg.Sketch().Objects())
        if (o.kind == vistra::ObjectKind::Dimension) masse.push_back(o.text.text);
    EXPECT_EQ(masse, (std::vector<std::string>{"3.00", "5.00", "8.00"}));
}

// A 16 cm table whose middle columns are 0.3 to 0.5 cm wide (a unit, a sign, an index beside the value
// columns), as the graph shows it: in a picture (texts at the drawing's scale, 0.1 e = 0.2 cm high) and on
// screen, where no text is drawn below the dialogs' font (12 px in Qt's font, 15 px at 11 pt). The values
// are "0.30", twice as wide as high, so at 15 px about 30 px over columns of 9 to 15 px: side by side
// they would cover each other. No two values of the ruler overlap, every column keeps its value, and
// the whole width still reads 16.00.
TEST_F(TableDialog, TheRulersValuesStandApartOverNarrowColumns) {
    const std::vector<double> cm = {4.0, 4.3, 4.6, 4.9, 5.4, 5.7, 6.0, 6.5, 16.0};
    std::vector<int> edges;
    for (const double c : cm) edges.push_back(static_cast<int>(c * GridDlg::kTwipsPerCm + 0.5));
    Open({Row(edges, std::vector<std::string>(edges.size(), " "))});
    const ui::Rect graph = dlg.GetDlgItem(GridDlg::IDC_GRAPH)->GetRect();
    vistra::Scene2D& sketch = dlg.Sketch();
    for (const double smallest : {0.0, 12.0, 15.0}) {
        SCOPED_TRACE(smallest);
        // As the screen sets them: the graph's size, then its smallest text.
        sketch.SetClientArea(0, 0, graph.Width(), graph.Height());
        sketch.SetMinimumTextPixels(smallest);
        const vistra::ScopedMinimumTextPixels scope(smallest);
        const vistra::ViewTransform view = sketch.View();
        struct Wert {
            std::string text;
            double x0, y0, x1, y1;
        };
        std::vector<Wert> werte;
        for (const vistra::Object2D& o : sketch.Objects()) {
            if (o.kind != vistra::ObjectKind::Dimension) continue;
            const vistra::DimensionMarks m = vistra::MeasureDimensionMarks(o, view);
            Wert w{o.text.text, 1e9, 1e9, -1e9, -1e9};
            for (const vistra::Pt p : m.textBox)
                w.x0 = std::min(w.x0, p.x), w.y0 = std::min(w.y0, p.y), w.x1 = std::max(w.x1, p.x),
                w.y1 = std::max(w.y1, p.y);
            werte.push_back(w);
        }
        std::vector<std::string> texte;
        for (const Wert& w : werte) texte.push_back(w.text);
        EXPECT_EQ(texte, (std::vector<std::string>{"4.00", "0.30", "0.30", "0.30", "0.50", "0.30", "0.30",
                                                   "0.50", "9.50", "16.00"}));
        for (std::size_t i = 0; i < werte.size(); ++i) {
            const Wert& a = werte[i];
            EXPECT_TRUE(a.x0 >= 0 && a.y0 >= 0 && a.x1 <= graph.Width() && a.y1 <= graph.Height())
                << a.text << " off the graph at " << a.x0 << "," << a.y0 << " - " << a.x1 << "," << a.y1;
            for (std::size_t j = i + 1; j < werte.size(); ++j) {
                const Wert& b = werte[j];
                const bool frei = a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
                EXPECT_TRUE(frei) << "value " << i << " \"" << a.text << "\" (" << a.x0 << "-" << a.x1 << ", "
                                  << a.y0 << "-" << a.y1 << ") covers value " << j << " \"" << b.text
                                  << "\" (" << b.x0 << "-" << b.x1 << ", " << b.y0 << "-" << b.y1 << ")";
            }
        }
    }
}

// The ruler's rows: a value wider than its column stands past the column's right boundary, in the first row
// where it keeps clear of the values and boundaries placed before. Columns 0-2, 2-2.2, 2.2-2.4, 2.4-5,
// values 1 wide, gap 0.1: the first fits centred (0.5 to 1.5), the second starts at 2.3 (row 0, clear of
// 1.5), the third would start at 2.5 < 3.3 + 0.1 (row 1), the fourth centred at 3.2 to 4.2 clears neither
// row 0 (ends 3.3) nor row 1 (ends 3.5), so row 2; a value in its column never moves.
TEST(WidthRuler, NarrowColumnsValuesGoToTheFirstRowWithRoom) {
    const std::vector<double> edges = {0.0, 2.0, 2.2, 2.4, 5.0};
    const std::vector<double> widths(4, 1.0);
    EXPECT_EQ(wemo::WidthRulerRows(edges, widths, 0.1, 6), (std::vector<int>{0, 0, 1, 2}));
    // At most two rows: the fourth takes the row whose values end first.
    EXPECT_EQ(wemo::WidthRulerRows(edges, widths, 0.1, 2), (std::vector<int>{0, 0, 1, 0}));
    // Wide columns: one row.
    EXPECT_EQ(wemo::WidthRulerRows(std::vector<double>{0, 3, 6, 9}, std::vector<double>(3, 1.0), 0.1, 6),
              (std::vector<int>{0, 0, 0}));
}

TEST_F(TableDialog, ColumnInsertionSplitsTheColumnAndDeletionGivesItsSpaceAway) {
    // The second column is 1001 twips wide.
    Open({Row({1000, 2001}, {"A", "B"})});
    dlg.OnObjectPicked(2);
    dlg.OnMenuCommand(2002);  // left: the new column takes 501, the old keeps 500
    EXPECT_EQ(Edges(), (std::vector<int>{1000, 1501, 2001}));
    EXPECT_EQ(dlg.rows[0].cellTexts, (std::vector<std::string>{"A", " ", "B"}));
    EXPECT_EQ(dlg.rows[0].columnCount, 3);

    dlg.rows = {Row({1000, 2001}, {"A", "B"})};
    dlg.OnMenuCommand(3002);  // right: the old keeps 501, the new column takes 500
    EXPECT_EQ(Edges(), (std::vector<int>{1000, 1501, 2001}));
    EXPECT_EQ(dlg.rows[0].cellTexts, (std::vector<std::string>{"A", "B", ""}));

    dlg.OnMenuCommand(1002);  // delete: the next column takes over the space
    EXPECT_EQ(Edges(), (std::vector<int>{1000, 2001}));
    EXPECT_EQ(dlg.rows[0].cellTexts, (std::vector<std::string>{"A", ""}));
    EXPECT_EQ(dlg.GetDlgItemText(GridDlg::IDC_COLUMNS), "2");
}

TEST_F(TableDialog, RowAndColumnCountsChangeTheTable) {
    Open({Row({1000, 2000, 3000}, {"a", "b", "c"}), Row({1000, 2000, 3000}, {"d", "e", "f"})});
    EXPECT_EQ(dlg.GetDlgItemText(GridDlg::IDC_ROWS), "2");
    dlg.SetDlgItemText(GridDlg::IDC_ROWS, "4");
    Click(GridDlg::IDC_CHANGE_COUNTS);
    ASSERT_EQ(dlg.rows.size(), 4u);
    EXPECT_EQ(dlg.rows[3].cellTexts, (std::vector<std::string>{" ", " ", " "}));
    EXPECT_EQ(dlg.rows[3].start, -1);
    EXPECT_EQ(dlg.rows[3].rowFormat, "\\trgaph28");
    dlg.SetDlgItemText(GridDlg::IDC_ROWS, "3");
    Click(GridDlg::IDC_CHANGE_COUNTS);
    EXPECT_EQ(dlg.VisibleRows().size(), 3u);
    EXPECT_EQ(dlg.VisibleRows()[1].cellTexts[0], "d");
    EXPECT_EQ(dlg.GetDlgItemText(GridDlg::IDC_ROWS), "3");

    // Two more columns of 1 cm = 567 twips each after the old last boundary.
    dlg.SetDlgItemText(GridDlg::IDC_COLUMNS, "5");
    Click(GridDlg::IDC_CHANGE_COUNTS);
    EXPECT_EQ(Edges(1), (std::vector<int>{1000, 2000, 3000, 3567, 4134}));
    EXPECT_EQ(dlg.rows[1].cellTexts, (std::vector<std::string>{"d", "e", "f", " ", " "}));
    EXPECT_EQ(dlg.rows[1].columnCount, 5);
}

TEST_F(TableDialog, TotalWidthChangesByItsMode) {
    // 16 cm = 9071 twips; 8 cm = 4535. Evenly: b' = floor(4535 / 9071 * b).
    Open({Row({2000, 4000, 9071}, {"", "", ""})});
    EXPECT_EQ(dlg.GetDlgItemText(GridDlg::IDC_WIDTH_LABEL), "Aktuell: 16.0 cm ändern auf:");
    dlg.SetDlgItemText(GridDlg::IDC_WIDTH, "8");
    Click(GridDlg::IDC_CHANGE_WIDTH);
    EXPECT_EQ(Edges(), (std::vector<int>{999, 1999, 4535}));
    EXPECT_EQ(dlg.GetDlgItemText(GridDlg::IDC_WIDTH_LABEL), "Aktuell: 8.0 cm ändern auf:");

    // The first column cannot give 1 cm: the message, nothing changes.
    dlg.rows = {Row({1000, 2000}, {"", ""})};
    dlg.SetDlgItemText(GridDlg::IDC_WIDTH, "1.76");  // 998 twips: the first column would be -2
    dlg.GetControl<ui::ComboBox>(GridDlg::IDC_WIDTH_MODE)->SetCurSel(1);
    Click(GridDlg::IDC_CHANGE_WIDTH);
    ASSERT_EQ(ui::MessageService::instance().records().size(), 1u);
    EXPECT_EQ(ui::MessageService::instance().records()[0].text,
              "Die erste Spalte ist zu schmal für die gewünschte Änderung");
    EXPECT_EQ(Edges(), (std::vector<int>{1000, 2000}));

    // The last column takes the change: 4 cm = 2268 twips.
    dlg.SetDlgItemText(GridDlg::IDC_WIDTH, "4");
    dlg.GetControl<ui::ComboBox>(GridDlg::IDC_WIDTH_MODE)->SetCurSel(2);
    Click(GridDlg::IDC_CHANGE_WIDTH);
    EXPECT_EQ(Edges(), (std::vector<int>{1000, 2268}));
}

TEST_F(TableDialog, WidthRefusedByOneRowLeavesEveryRowAsItWas) {
    // Rows read from a document may have boundaries of their own. 5.29 cm =
    // 2999 twips against the first row's 4000: every boundary (first-column
    // mode) or the last one (last-column mode) moves by -1001 twips; the first
    // row allows it, the second does not.
    const struct {
        int mode;
        std::vector<int> second;
        const char* message;
    } cases[] = {
        {1, {600, 4000}, "Die erste Spalte ist zu schmal für die gewünschte Änderung"},  // 600 - 1001 < 50
        {2,
         {1000, 3900, 4000},
         "Die letzte Spalte ist zu schmal für die gewünschte Änderung"},  // 2999 < 3950
    };
    Open({});
    for (const auto& c : cases) {
        dlg.rows = {Row({2000, 4000}, {"", ""}), Row(c.second, std::vector<std::string>(c.second.size()))};
        dlg.SetDlgItemText(GridDlg::IDC_WIDTH, "5.29");
        dlg.GetControl<ui::ComboBox>(GridDlg::IDC_WIDTH_MODE)->SetCurSel(c.mode);
        const std::size_t shown = ui::MessageService::instance().records().size();
        Click(GridDlg::IDC_CHANGE_WIDTH);
        ASSERT_EQ(ui::MessageService::instance().records().size(), shown + 1) << c.mode;
        EXPECT_EQ(ui::MessageService::instance().records().back().text, c.message);
        EXPECT_EQ(Edges(0), (std::vector<int>{2000, 4000})) << c.mode;
        EXPECT_EQ(Edges(1), c.second) << c.mode;
    }
}

TEST_F(TableDialog, TemplatesAskBeforeOverwritingAndLoadBack) {
    os::PrivateTempFolder folder("kelf-table-templates");
    ASSERT_TRUE(folder.valid());
    const fs::path file = folder.path() / "Vier.ttp";
    std::ofstream(file) << "alt";
    Open({Row({1000, 2500, 4000, 6000}, {"a", "b", "c", "d"}),
          Row({1000, 2500, 4000, 6000}, {"", "", "", ""})});

    ui::QueueFileChoice(file.string());
    ui::MessageService::instance().queueAnswer(ui::MsgAnswer::No);
    Click(GridDlg::IDC_SAVE_TEMPLATE);
    ASSERT_EQ(ui::MessageService::instance().records().size(), 1u);
    EXPECT_EQ(ui::MessageService::instance().records()[0].text,
              "Die angegebene Datei existiert bereits. Überschreiben?");
    {
        std::ifstream in(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "alt");
    }
    ui::QueueFileChoice(file.string());
    ui::MessageService::instance().queueAnswer(ui::MsgAnswer::Yes);
    Click(GridDlg::IDC_SAVE_TEMPLATE);

    // Loaded into a table of another shape: the widths, the counts, blank cells.
    dlg.DestroyWindow();
    Open({Row({3000}, {"x"})});
    ui::QueueFileChoice(file.string());
    Click(GridDlg::IDC_LOAD_TEMPLATE);
    ASSERT_EQ(dlg.VisibleRows().size(), 2u);
    EXPECT_EQ(Edges(1), (std::vector<int>{1000, 2500, 4000, 6000}));
    EXPECT_EQ(dlg.rows[0].cellTexts, (std::vector<std::string>{"x", " ", " ", " "}));
    EXPECT_EQ(dlg.GetDlgItemText(GridDlg::IDC_COLUMNS), "4");

    // A file without a table: the message, nothing changes.
    const fs::path other = folder.path() / "Leer.ttp";
    std::ofstream(other) << "<?xml version=\"1.0\"?><root/>";
    const std::size_t shown = ui::MessageService::instance().records().size();
    ui::QueueFileChoice(other.string());
    Click(GridDlg::IDC_LOAD_TEMPLATE);
    EXPECT_EQ(ui::MessageService::instance().records().size(), shown + 1);
    EXPECT_EQ(Edges(1), (std::vector<int>{1000, 2500, 4000, 6000}));
}

TEST_F(TableDialog, SketchShowsTheTableInTheGraphsSizeWithThePickedColumnHighlighted) {
    os::PrivateTempFolder folder("kelf-table-sketch");
    ASSERT_TRUE(folder.valid());
    Open({Row({2835, 3685, 6000}, {"", "", ""}), Row({2835, 3685, 6000}, {"", "", ""})});
    dlg.OnObjectPicked(2);
    const std::string path = (folder.path() / "Tabelle.png").string();
    ASSERT_TRUE(dlg.Sketch().SaveAsFile(path).ok);
    vistra_test::PngProbe png(path);
    ASSERT_TRUE(png.Ok());
    const ui::Rect graph = dlg.GetDlgItem(GridDlg::IDC_GRAPH)->GetRect();
    EXPECT_EQ(png.Width(), graph.Width());
    EXPECT_EQ(png.Height(), graph.Height());
    // White ground, black outline, the inner lines light grey, the picked column in the highlight colour.
    int white = 0, black = 0, grey = 0, highlight = 0;
    for (int y = 0; y < png.Height(); ++y)
        for (int x = 0; x < png.Width(); ++x) {
            const vistra_test::Rgb8 c = png.At(x, y);
            white += c == vistra_test::Rgb8{255, 255, 255};
            black += c.Near({0, 0, 0}, 40);
            grey += c.Near(vistra_test::FromWin(0xC0C0C0), 12);
            highlight += c.Near(vistra_test::FromWin(0x4040C0), 30);
        }
    const int all = png.Width() * png.Height();
    EXPECT_GT(white, all / 2);
    EXPECT_GT(black, 50);
    // Lines, symbols and texts, not a filled table: the cells stay white.
    EXPECT_LT(black, all / 25) << black << " of " << all;
    EXPECT_GT(grey, 10);
    EXPECT_GT(highlight, 10);
}

}  // namespace
