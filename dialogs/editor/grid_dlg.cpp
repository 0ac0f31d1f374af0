#include "dialogs/editor/grid_dlg.h"

#include <cmath>
#include <filesystem>

#include "common/calcdoc/formula_engine.h"
#include "common/calcdoc/table_prop.h"
#include "dialogs/editor/width_ruler.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"
#include "platform/vistra/number_format.h"
#include "platform/vistra/text_box.h"
#include "platform/vistra/text_metrics.h"

namespace {

std::string Translate(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_Wemo", "GridDlg", text);
}

int CmToTwips(double cm) {
    return static_cast<int>(cm * GridDlg::kTwipsPerCm + 0.5);
}
double TwipsToCm(int twips) {
    return twips * 2.54 / 1440.0;
}

void ShowError(const std::string& text) {
    ui::MessageService::instance().show(text, "QX-Wemo", ui::MsgButtons::Ok, ui::MsgIcon::Warning);
}

}  // namespace

void GridDlg::RegisterTemplate() {
    if (ui::DialogTemplates::instance().Find(IDD) != nullptr) return;
    using ui::ControlKind;
    const unsigned v = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Tabelle";
    t.clientSize = {560, 420};
    t.controls = {
        {ControlKind::Custom, IDC_GRAPH, "", {10, 10, 550, 250}, v | ui::WS_CHILD},
        {ControlKind::Button, 0, "Gesamtbreite", {10, 260, 275, 370}, ui::WS_VISIBLE | ui::BS_GROUPBOX},
        {ControlKind::Static, IDC_WIDTH_LABEL, "", {20, 280, 200, 298}},
        {ControlKind::Edit, IDC_WIDTH, "", {205, 278, 265, 298}, v},
        {ControlKind::ComboBox, IDC_WIDTH_MODE, "", {20, 305, 265, 325}, v | ui::CBS_DROPDOWNLIST},
        {ControlKind::Button, IDC_CHANGE_WIDTH, "Gesamtbreite jetzt ändern", {20, 335, 265, 360}, v},
        {ControlKind::Button, 0, "Zeilen / Spalten", {285, 260, 550, 370}, ui::WS_VISIBLE | ui::BS_GROUPBOX},
        {ControlKind::Static, 0, "Anzahl Spalten:", {295, 280, 440, 298}},
        {ControlKind::Edit, IDC_COLUMNS, "", {445, 278, 540, 298}, v},
        {ControlKind::Static, 0, "Anzahl Zeilen:", {295, 307, 440, 325}},
        {ControlKind::Edit, IDC_ROWS, "", {445, 305, 540, 325}, v},
        {ControlKind::Button, IDC_CHANGE_COUNTS, "Jetzt ändern", {295, 335, 540, 360}, v},
        {ControlKind::Button, IDC_SAVE_TEMPLATE, "Als Vorlage speichern", {10, 385, 160, 410}, v},
        {ControlKind::Button, IDC_LOAD_TEMPLATE, "Tabellenvorlage laden", {170, 385, 320, 410}, v},
        {ControlKind::Button, ui::IDOK, "Einfügen", {380, 385, 460, 410}, v | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {470, 385, 550, 410}, v},
    };
    ui::DialogTemplates::instance().Define(IDD, std::move(t));
}

GridDlg::GridDlg(ui::Window* parent) : ui::Dialog(IDD, parent) {
    RegisterTemplate();
}

void GridDlg::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Text(dx, IDC_WIDTH_LABEL, widthLabel);
    ui::DDX_Text(dx, IDC_WIDTH, newWidth);
    ui::DDX_CBIndex(dx, IDC_WIDTH_MODE, widthMode);
    ui::DDX_Text(dx, IDC_COLUMNS, columnCount);
    ui::DDX_Text(dx, IDC_ROWS, rowCount);
}

bool GridDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_Wemo", "GridDlg", this);
    if (auto* mode = GetControl<ui::ComboBox>(IDC_WIDTH_MODE)) {
        for (const char* text : {"Alle gleichmäßig", "Erste Spalte ändern", "Letzte Spalte ändern"})
            mode->AddString(Translate(text));
    }
    On(IDC_CHANGE_WIDTH, ui::EventType::Click, [this](ui::Event&) { ChangeWidth(); });
    On(IDC_CHANGE_COUNTS, ui::EventType::Click, [this](ui::Event&) { ChangeCounts(); });
    On(IDC_SAVE_TEMPLATE, ui::EventType::Click, [this](ui::Event&) { SaveTemplate(); });
    On(IDC_LOAD_TEMPLATE, ui::EventType::Click, [this](ui::Event&) { LoadTemplate(); });
    vistra::Graph2DEvents events;
    events.ObjectPicked = [this](std::int32_t id, double, double, bool, bool) { OnObjectPicked(id); };
    events.Drag = [this](double dx, double) { OnDrag(dx); };
    events.MenuCommand = [this](std::int32_t command) { OnMenuCommand(command); };
    // The ruler's rows follow the room its values take on the graph.
    events.ViewChanged = [this] {
        DrawSketch(0.0);
        Highlight();
    };
    sketch_.SetEventHandlers(std::move(events));
    if (const ui::Window* graph = GetDlgItem(IDC_GRAPH)) {
        const ui::Rect r = graph->GetRect();
        sketch_.SetClientArea(0, 0, r.Width(), r.Height());
    }
    UpdateData(false);
    picked = 0;
    sketch_.EnableZoom(true);
    Draw();
    sketch_.SetViewWindow(0, 0, 0, 0);
    return true;
}

int GridDlg::Columns() const {
    return rows.empty() ? 0 : static_cast<int>(rows[0].cellEdges.size());
}

int GridDlg::Rows() const {
    const int all = static_cast<int>(rows.size());
    return visibleRows < 0 || visibleRows > all ? all : visibleRows;
}

std::vector<RtfTableRow> GridDlg::VisibleRows() const {
    return {rows.begin(), rows.begin() + Rows()};
}

void GridDlg::Draw() {
    if (rows.empty()) {
        sketch_.Clear();
        sketch_.Refresh();
        return;
    }
    if (IsWindow()) UpdateData(true);
    DrawSketch(0.0);
    const int n = Columns();
    const double W = n > 0 ? TwipsToCm(rows[0].cellEdges[static_cast<std::size_t>(n) - 1]) : 0.0;
    char label[128];
    std::snprintf(label, sizeof label, Translate("Aktuell: %.1lf cm ändern auf:").c_str(), W);
    widthLabel = label;
    rowCount = Rows();
    columnCount = n;
    if (IsWindow()) UpdateData(false);
}

void GridDlg::DrawSketch(double scale) {
    sketch_.Clear();
    if (rows.empty()) {
        sketch_.Refresh();
        return;
    }
    const int R = Rows();
    const int n = Columns();
    std::vector<double> x(static_cast<std::size_t>(n) + 1, 0.0);
    for (int k = 1; k <= n; ++k) x[static_cast<std::size_t>(k)] = TwipsToCm(rows[0].cellEdges[k - 1]);
    const double W = x.back();
    const double H = 0.5 * R;
    const double e = W / 8;

    // A white area under each column makes the whole column pickable; drawn first, it leaves the table's
    // lines in sight.
    for (int k = 1; k <= n; ++k) {
        sketch_.SetPickId(k, 3);
        sketch_.SetPen(0xFFFFFF, 4, 0, false);
        sketch_.DrawRectangle(x[k - 1], 0, x[k], H);
        sketch_.CloseGroup();
    }
    sketch_.SetPickId(2 * n + 4, 0);
    sketch_.SetPen(0xC0C0C0, 3, 0, false);
    for (int j = 1; j < R; ++j) sketch_.DrawLine(0, 0.5 * j, W, 0.5 * j);
    for (int k = 1; k < n; ++k) sketch_.DrawLine(x[k], 0, x[k], H);
    sketch_.CloseGroup();
    sketch_.SetPen(0x000000, 0, 0, false);
    const double outline[4][4] = {{0, 0, 0, H}, {W, 0, W, H}, {0, H, W, H}, {0, 0, W, 0}};
    for (int i = 0; i < 4; ++i) {
        sketch_.SetPickId(2 * n + i, 0);
        sketch_.DrawLine(outline[i][0], outline[i][1], outline[i][2], outline[i][3]);
        sketch_.CloseGroup();
    }
    for (int k = 1; k <= n; ++k) {
        const double m = (x[k - 1] + x[k]) / 2;
        sketch_.SetPickId(k, 3);
        sketch_.SetPen(0x000000, 0, 0, false);
        sketch_.DrawLine(m, H, m, H + 0.3 * e);
        sketch_.DrawCircle(m, H + 0.4 * e, 0.1 * e);
        sketch_.CloseGroup();
    }
    sketch_.SetPen(0x000000, 0, 0, false);
    for (int k = 1; k < n; ++k) {
        sketch_.SetPickId(n + k, 3);
        sketch_.DrawLine(x[k], 0, x[k], -0.5 * e);
        sketch_.DrawLine(x[k] - 0.1 * e, -0.4 * e, x[k] + 0.1 * e, -0.4 * e);
        for (const double side : {-1.0, 1.0}) {
            const double tip = x[k] + side * 0.1 * e;
            const double back = tip - side * 0.05 * e;
            sketch_.DrawLine(tip, -0.4 * e, back, -0.45 * e);
            sketch_.DrawLine(tip, -0.4 * e, back, -0.35 * e);
        }
        sketch_.CloseGroup();
    }
    sketch_.SetPickId(0, 0);
    sketch_.SetPen(0x000000, 0, 0, false);
    // The values as large as the graph draws them: at the view's scale, on screen never below the dialogs'
    // font. The view still shrinks a little by the ruler drawn below; the slack keeps the values apart.
    constexpr double kSlack = 1.25, kGapPixels = 4.0;
    constexpr int kMaxRulerRows = 6;
    const vistra::ScopedMinimumTextPixels smallest(sketch_.MinimumTextPixels());
    const double used = scale > 0.0 ? scale : sketch_.View().Scale();
    const double pixels = std::max(0.1 * e * used, sketch_.MinimumTextPixels());
    const double unit = kSlack / std::max(used, 1e-9);  // drawing units per pixel, with slack
    std::vector<double> widths(static_cast<std::size_t>(n));
    double textHeight = 0.0;
    for (std::size_t k = 0; k < widths.size(); ++k) {
        const vistra::TextSize t = vistra::MeasureText(vistra::FormatNumber("%.2f", x[k + 1] - x[k]), pixels);
        widths[k] = t.width * unit;
        textHeight = std::max(textHeight, t.height * unit);
    }
    const std::vector<int> row = wemo::WidthRulerRows(x, widths, kGapPixels * unit, kMaxRulerRows);
    // A row's dimension line lies 0.2 e under its points, its values under the line; the next row's
    // points start under them.
    const double step = 0.2 * e + textHeight + kGapPixels * unit;
    int rowsUsed = 1;
    for (int k = 1; k <= n; ++k) {
        const int r = row[static_cast<std::size_t>(k - 1)];
        rowsUsed = std::max(rowsUsed, r + 1);
        const double y = -W / 8 - r * step;
        sketch_.DrawScaledDimension(x[k - 1], y, x[k], y, 0, -1, 0.2 * e, 0.1 * e, "", 2, false, 0);
    }
    const double total = -W / 8 - (rowsUsed - 1) * step - std::max(0.5, step);
    // The graph fits its window to the lines, not to the dimensions' values: an invisible line under the
    // whole width's value and past the last value beside the table keeps them inside.
    double right = W;
    for (std::size_t k = 0; k < widths.size(); ++k)
        right = std::max(right, x[k + 1] + kGapPixels * unit + widths[k]);
    const double bottom = total - 0.2 * e - textHeight - kGapPixels * unit;
    sketch_.SetPen(0xFFFFFF, 0, 0, false);
    sketch_.DrawLine(0, bottom, right, bottom);
    sketch_.SetPen(0x000000, 0, 0, false);
    sketch_.DrawScaledDimension(0, total, W, total, 0, -1, 0.2 * e, 0.1 * e, "", 2, false, 0);
    sketch_.Refresh();
    // Drawn again at the scale the ruler left, where it shrank the view by more than the slack allows.
    if (scale <= 0.0) {
        const double now = sketch_.View().Scale();
        if (now * kSlack < used) DrawSketch(now);
    }
}

void GridDlg::Highlight() {
    if (picked != 0) sketch_.HighlightObject(picked, 0x4040C0, 1, 1);
}

void GridDlg::OnObjectPicked(int id) {
    picked = id;
    Draw();
    Highlight();
    const int n = Columns();
    if (id >= 1 && id <= n) {
        sketch_.AddMenuItem(Translate("Spalte löschen"), 1000 + id, true, false);
        sketch_.AddMenuItem(Translate("Spalte einfügen LINKS"), 2000 + id, true, false);
        sketch_.AddMenuItem(Translate("Spalte einfügen RECHTS"), 3000 + id, true, false);
    }
}

void GridDlg::OnDrag(double dx) {
    const int n = Columns();
    if (rows.empty() || picked <= n || picked >= 2 * n) return;
    const std::size_t i = static_cast<std::size_t>(picked - n - 1);
    // Rounded to the nearest twip both ways: a drag to the left lands where
    // the same drag to the right would.
    const int d = static_cast<int>(std::lround(dx * kTwipsPerCm));
    const std::vector<int>& edges = rows[0].cellEdges;
    const int moved = edges[i] + d;
    const int lower = i == 0 ? 0 : edges[i - 1];
    if (moved < lower || i + 1 >= edges.size() || moved > edges[i + 1]) return;
    for (RtfTableRow& row : rows)
        if (i < row.cellEdges.size()) row.cellEdges[i] += d;
    Draw();
    Highlight();
}

void GridDlg::OnMenuCommand(int command) {
    const int c = command % 1000;
    const int action = command / 1000;
    if (action < 1 || action > 3 || c < 1 || c > Columns()) return;
    const auto at = static_cast<std::size_t>(c - 1);
    for (RtfTableRow& row : rows) {
        std::vector<int>& edges = row.cellEdges;
        if (at >= edges.size()) continue;
        if (row.cellTexts.size() < edges.size()) row.cellTexts.resize(edges.size(), " ");
        const int w = edges[at] - (at == 0 ? 0 : edges[at - 1]);
        if (action == 1) {
            edges.erase(edges.begin() + static_cast<long>(at));
            row.cellTexts.erase(row.cellTexts.begin() + static_cast<long>(at));
        } else if (action == 2) {
            edges.insert(edges.begin() + static_cast<long>(at), edges[at] - w / 2);
            row.cellTexts.insert(row.cellTexts.begin() + static_cast<long>(at), " ");
        } else {
            edges.insert(edges.begin() + static_cast<long>(at) + 1, edges[at]);
            edges[at] -= w / 2;
            row.cellTexts.insert(row.cellTexts.begin() + static_cast<long>(at) + 1, "");
        }
        row.columnCount = static_cast<int>(edges.size());
    }
    picked = 0;
    Draw();
}

void GridDlg::ChangeWidth() {
    if (IsWindow()) UpdateData(true);
    if (rows.empty() || rows[0].cellEdges.empty()) return;
    const int T = CmToTwips(newWidth);
    const int B = rows[0].cellEdges.back();
    if (newWidth <= 0.1 || B <= 0) return;
    // Every row is planned before any changes: rows read from a document may
    // have boundaries of their own, and a row that refuses the width leaves
    // the whole table as it was.
    std::vector<std::vector<int>> planned;
    planned.reserve(rows.size());
    for (const RtfTableRow& row : rows) {
        std::vector<int> edges = row.cellEdges;
        if (!edges.empty()) {
            if (widthMode == 0) {
                for (int& b : edges) b = static_cast<int>(static_cast<double>(T) / B * b);
            } else if (widthMode == 1) {
                if (edges.front() + T - B < 50) {
                    ShowError(Translate("Die erste Spalte ist zu schmal für die gewünschte Änderung"));
                    return;
                }
                for (int& b : edges) b += T - B;
            } else {
                const int last = edges.back() + T - B;
                const int previous = edges.size() > 1 ? edges[edges.size() - 2] : 0;
                if (last < previous + 50) {
                    ShowError(Translate("Die letzte Spalte ist zu schmal für die gewünschte Änderung"));
                    return;
                }
                edges.back() = last;
            }
        }
        planned.push_back(std::move(edges));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].cellEdges = std::move(planned[i]);
    Draw();
}

void GridDlg::ChangeCounts() {
    if (IsWindow()) UpdateData(true);
    if (rows.empty()) return;
    if (rowCount > 0) {
        RtfTableRow blank = rows.back();
        for (std::string& text : blank.cellTexts) text.assign(1, ' ');
        blank.start = blank.end = -1;
        while (static_cast<int>(rows.size()) < rowCount) rows.push_back(blank);
        visibleRows = rowCount;
    }
    if (columnCount > 0 && columnCount != Columns()) {
        const auto count = static_cast<std::size_t>(columnCount);
        for (RtfTableRow& row : rows) {
            std::vector<int>& edges = row.cellEdges;
            const int last = edges.empty() ? 0 : edges.back();
            int added = 0;
            while (edges.size() < count) edges.push_back(last + CmToTwips(++added));
            edges.resize(count);
            row.cellTexts.resize(count, " ");
            row.columnCount = columnCount;
        }
    }
    Draw();
}

std::string GridDlg::TemplateFolder() {
    namespace fs = std::filesystem;
    fs::path folder = os::DataFolder();
    for (const char* part : {"Vorlagen", "Tabellenvorlagen"}) {
        const fs::path found = os::FindIgnoringCase(folder, part);
        folder = found.empty() ? folder / part : found;
    }
    return folder.string();
}

void GridDlg::SaveTemplate() {
    if (IsWindow()) UpdateData(true);
    if (rows.empty()) return;
    CTableProp prop;
    prop.nCol = columnCount;
    prop.nRow = rowCount;
    const std::vector<int>& edges = rows[0].cellEdges;
    prop.nWidth = edges.empty() ? 0 : edges.back();
    prop.colWidths.clear();
    for (std::size_t k = 0; k < edges.size(); ++k)
        prop.colWidths.push_back(edges[k] - (k == 0 ? 0 : edges[k - 1]));

    ui::FileDialog file(false, "*.ttp", TemplateFolder() + "/", Translate("QX-Wemo Tabellenvorlagen|*.ttp||"),
                        this);
    if (file.DoModal() != ui::IDOK) return;
    const std::string path = file.GetPathName();
    std::error_code ec;
    if (std::filesystem::exists(path, ec) &&
        ui::MessageService::instance().show(
            Translate("Die angegebene Datei existiert bereits. Überschreiben?"), "QX-Wemo",
            ui::MsgButtons::YesNo, ui::MsgIcon::Question) != ui::MsgAnswer::Yes)
        return;
    const QXDOM_HANDLE doc = QXDOM_CreateDoc(path);
    if (doc == 0) {
        ShowError(Translate("Die Vorlage konnte nicht gespeichert werden."));
        return;
    }
    prop.WriteData(QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "table"));
    if (QXDOM_SaveDoc(doc) != 1) ShowError(Translate("Die Vorlage konnte nicht gespeichert werden."));
    QXDOM_CloseDoc(doc);
}

void GridDlg::LoadTemplate() {
    ui::FileDialog file(true, "*.ttp", TemplateFolder() + "/", Translate("QX-Wemo Tabellenvorlagen|*.ttp||"),
                        this);
    if (file.DoModal() != ui::IDOK) return;
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(file.GetPathName());
    const QXDOM_HANDLE root = doc != 0 ? QXDOM_GetRootElement(doc) : 0;
    const QXDOM_HANDLE table = root != 0 ? QXDOM_FindFirstChild(root, "table") : 0;
    if (table == 0) {
        if (doc != 0) QXDOM_CloseDoc(doc);
        ShowError(Translate("Die Datei ist keine Tabellenvorlage."));
        return;
    }
    CTableProp prop;
    prop.ReadData(table);
    QXDOM_CloseDoc(doc);
    if (prop.nCol <= 0 || prop.nRow <= 0) {
        ShowError(Translate("Die Datei ist keine Tabellenvorlage."));
        return;
    }
    if (rows.empty()) rows.emplace_back();
    columnCount = prop.nCol;
    rowCount = prop.nRow;
    // The template's row count applies through the same path as the fields.
    while (static_cast<int>(rows.size()) < rowCount) {
        RtfTableRow blank = rows.back();
        blank.start = blank.end = -1;
        rows.push_back(blank);
    }
    visibleRows = rowCount;
    for (RtfTableRow& row : rows) {
        row.cellEdges.clear();
        int sum = 0;
        for (const int w : prop.colWidths) row.cellEdges.push_back(sum += w);
        row.columnCount = prop.nCol;
        row.cellTexts.resize(static_cast<std::size_t>(prop.nCol));
        for (std::string& text : row.cellTexts)
            if (text.empty()) text = std::string(" ");
    }
    if (IsWindow()) UpdateData(false);
    Draw();
}
