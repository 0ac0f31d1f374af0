#pragma once
// The table dialog ("Tabelle"): edits the shape of one RTF table of the
// calculation document - its rows, its columns and their widths - on a
// sketch where the user picks columns and drags the boundaries between
// them. Table templates ("*.ttp" below "Vorlagen/Tabellenvorlagen" in the
// data folder) store and restore a shape.
//
// Units: boundaries and widths in twips (right cell edges from the table's
// left edge), the sketch and the width field in centimetres (1 cm =
// 566.929 twips, rounded half up). All rows share the first row's boundaries.
// Rows past `visibleRows` are dropped when the table is written back.

#include <string>
#include <vector>

#include "common/calcdoc/rtf_table_row.h"
#include "platform/ui/dialog.h"
#include "platform/vistra/scene2d.h"

class GridDlg : public ui::Dialog {
public:
    static constexpr int IDD = 11503;
    static constexpr int IDC_WIDTH_LABEL = 1016;
    static constexpr int IDC_WIDTH = 1017;
    static constexpr int IDC_WIDTH_MODE = 1018;
    static constexpr int IDC_CHANGE_WIDTH = 1019;
    static constexpr int IDC_CHANGE_COUNTS = 1021;
    static constexpr int IDC_GRAPH = 11522;
    static constexpr int IDC_COLUMNS = 11549;
    static constexpr int IDC_ROWS = 11550;
    static constexpr int IDC_SAVE_TEMPLATE = 11555;
    static constexpr int IDC_LOAD_TEMPLATE = 11556;
    static constexpr double kTwipsPerCm = 566.9291338582676;

    explicit GridDlg(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "GridDlg"; }

    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

    // The graph's events: a pick (0 none), a drag by dx cm, a menu command.
    void OnObjectPicked(int id);
    void OnDrag(double dx);
    void OnMenuCommand(int command);
    // The buttons.
    void ChangeWidth();
    void ChangeCounts();
    void SaveTemplate();
    void LoadTemplate();

    // The rows the table keeps.
    std::vector<RtfTableRow> VisibleRows() const;
    vistra::Scene2D& Sketch() { return sketch_; }
    static std::string TemplateFolder();

    std::vector<RtfTableRow> rows;
    int visibleRows = -1;  // -1: all
    std::string widthLabel;
    double newWidth = 16.0;  // cm
    int widthMode = 0;       // 0 all evenly, 1 first column, 2 last column
    int columnCount = 0;
    int rowCount = 0;
    int picked = 0;

    static void RegisterTemplate();

private:
    int Columns() const;
    int Rows() const;
    void Draw();
    // The sketch alone, its values laid out at `scale` (pixels per cm; 0: the graph's view now).
    void DrawSketch(double scale);
    void Highlight();

    vistra::Scene2D sketch_;
};
