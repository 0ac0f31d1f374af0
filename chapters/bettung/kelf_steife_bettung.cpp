#include "chapters/bettung/kelf_steife_bettung.h"

#include <algorithm>

#include "chapters/bettung/boden_liste.h"
#include "foundation/grid/grid_column_titles.h"
#include "graphics/dialog_bilder.h"
#include "model/editing/auflager_bearbeitung.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"

namespace kelf::bettung {
namespace {

std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfSteifeBettungGrid", text);
}
std::string TrDlg(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfSteifeBettung", text);
}

constexpr double kMinTiefe = 0.001;  // m; a shallower depth is no layer
constexpr double kMinEs = 1.0;       // kN/m²; a smaller modulus is no layer

const std::string kReihenfolge =
    "Aktuelle Schichttiefe < vorherige Schichttiefe.\nBitte Schichttiefe ändern.";

}  // namespace

std::vector<std::string> CKelfSteifeBettungGrid::BodenEintraege() const {
    std::vector<std::string> e;
    for (int i = 0; i < kAnzahlBoeden; ++i)
        e.push_back(Tr(BodenAus(i).name) + "  " + std::string(BodenAus(i).bereich));
    return e;
}

void CKelfSteifeBettungGrid::InitGrid() {
    Init(2, kSpalten, 1, 0);
    SetTitles();
}

void CKelfSteifeBettungGrid::SetTitles() {
    constexpr std::string_view kGruppe = "Bodenschichten unter dem Bauwerk (max. 10)";
    static constexpr GridColumnTitle kTitel[kSpalten] = {{kGruppe, "Nr.", 7},
                                                         {kGruppe, "Schichttiefe [z]", 23},
                                                         {kGruppe, "Steifeziffer Es", 40},
                                                         {kGruppe, "gewählt Es", 30}};
    SetColumnTitles(*this, kTitel, Tr);
    zeilen_ = 0;
    FitColumns();
}

void CKelfSteifeBettungGrid::InitRow(int row) {
    SetCellType(row, kNr, GRIDCELL_INT);
    SetCellInt(row, kNr, zeilen_ + 1);
    SetCellReadOnly(row, kNr, true);
    SetCellType(row, kTiefe, GRIDCELL_DOUBLE);
    SetCellFormat(row, kTiefe, "%lf", "%.2lf [m]", 1.0);
    SetCellText(row, kTiefe, "");
    SetCellType(row, kBoden, GRIDCELL_DROPLIST);
    SetCellComboOptions(row, kBoden, BodenEintraege());
    SetCellComboIndex(row, kBoden, 0);
    SetCellType(row, kEs, GRIDCELL_DOUBLE);
    SetCellFormat(row, kEs, "%lf", "%.2lf [kN/m²]", 1.0);
    SetCellText(row, kEs, "");
}

void CKelfSteifeBettungGrid::ExchangeModel(bool speichern) {
    if (!speichern) {
        if (!(dlg_.Es[0] > kMinEs)) {
            dlg_.Tiefe[0] = 10.0;
            dlg_.BodenID[0] = 0;
            dlg_.Es[0] = GetEsMittelwert(0);
        }
        int n = 0;
        for (int i = 0; i < CKelfSteifeBettung::kSchichten; ++i)
            if (dlg_.Tiefe[static_cast<std::size_t>(i)] > 0.0) n = i + 1;
        ChangeRowCount(1);
        zeilen_ = 0;
        ChangeRowCount(n + 2);
        for (int i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const int row = i + 1;
            zeilen_ = i;
            InitRow(row);
            SetCellInt(row, kNr, row);
            SetCellDouble(row, kTiefe, dlg_.Tiefe[k]);
            SetCellComboIndex(row, kBoden, std::clamp(dlg_.BodenID[k], 0, kAnzahlBoeden - 1));
            SetCellDouble(row, kEs, dlg_.Es[k]);
        }
        zeilen_ = n;
        InitRow(n + 1);
        zeilen_ = n + 1;
        UpdateContextMenu();
    }
    Redraw();
}

void CKelfSteifeBettungGrid::UpdateContextMenu() {
    RemoveContextMenuItems();
    if (zeilen_ > 0) AddContextMenuItem(1, 0, zeilen_, kSpalten - 1, Tr("Zeile löschen"), kBefehlLoeschen);
}

void CKelfSteifeBettungGrid::OnCellEdited(int row, int col, int /*type*/) {
    if (row < 1) return;
    if (row > CKelfSteifeBettung::kSchichten) {
        GotoCell(CKelfSteifeBettung::kSchichten, col);
        return;
    }
    const auto k = static_cast<std::size_t>(row - 1);
    if (col == kTiefe) {
        const double z = GetCellDouble(row, kTiefe);
        if (z < 0.0) {
            ui::MessageBox(Tr("Bitte Schichttiefe > 0.0 eingeben."));
            GotoCell(row, col);
            return;
        }
        // Depths grow downwards: not above the layer over it, nor below the one under it.
        const bool ueber = k > 0 && z <= dlg_.Tiefe[k - 1];
        const bool unter =
            k + 1 < dlg_.Tiefe.size() && dlg_.Tiefe[k + 1] > kMinTiefe && z >= dlg_.Tiefe[k + 1];
        if (z > kMinTiefe && (ueber || unter)) {
            ui::MessageBox(Tr(kReihenfolge));
            GotoCell(row, col);
            return;
        }
        if (z > kMinTiefe) {
            const int boden = std::max(GetCellComboIndex(row, kBoden), 0);
            dlg_.Tiefe[k] = z;
            dlg_.BodenID[k] = boden;
            dlg_.Es[k] = GetEsMittelwert(boden);
            dlg_.BodenName = Tr(BodenAus(boden).name);
        }
    } else if (col == kBoden) {
        const int boden = std::max(GetCellComboIndex(row, kBoden), 0);
        dlg_.BodenID[k] = boden;
        dlg_.Es[k] = GetEsMittelwert(boden);
        dlg_.BodenName = Tr(BodenAus(boden).name);
    } else if (col == kEs) {
        const double es = GetCellDouble(row, kEs);
        if (es < 0.0) {
            ui::MessageBox(Tr("Bitte Steifeziffer > 0.0 eingeben."));
            return;
        }
        dlg_.Es[k] = es;
    }
    ExchangeModel(false);
    GotoCell(row, col);
}

void CKelfSteifeBettungGrid::OnContextMenuCommand(int row, int /*col*/, int id) {
    if (id == kBefehlLoeschen && row >= 1 && row < zeilen_) LoescheSchicht(row - 1);
}

void CKelfSteifeBettungGrid::LoescheSchicht(int schicht) {
    int m = 0;
    for (const double es : dlg_.Es)
        if (es > kMinEs) ++m;
    if (schicht >= m) return;
    for (int i = schicht; i + 1 < m; ++i) {
        const auto a = static_cast<std::size_t>(i), b = a + 1;
        dlg_.Tiefe[a] = dlg_.Tiefe[b];
        dlg_.BodenID[a] = dlg_.BodenID[b];
        dlg_.Es[a] = dlg_.Es[b];
    }
    const auto letzte = static_cast<std::size_t>(m - 1);
    dlg_.Tiefe[letzte] = 0.0;
    dlg_.BodenID[letzte] = 0;
    dlg_.Es[letzte] = 0.0;
    ExchangeModel(false);
}

void DefineSteifeBettungTemplate() {
    kelf::grafik::RegistriereDialogBilder();
    using ui::ControlKind;
    using D = CKelfSteifeBettung;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    const unsigned G = ui::WS_VISIBLE | ui::WS_TABSTOP | ui::WS_CHILD;
    ui::DialogTemplate t;
    t.caption = "Berechnung der Bettungsziffer aus der Steifeziffer";
    t.clientSize = {560, 420};
    t.controls = {
        {ControlKind::Button, 0, "Ersatzrechteck", {10, 10, 270, 90}, V | ui::BS_GROUPBOX},
        {ControlKind::Static, 0, "Länge l", {20, 30, 100, 46}, V},
        {ControlKind::Edit, D::IDC_LAENGE, "", {110, 28, 200, 46}, T | ui::WS_BORDER},
        {ControlKind::Static, 0, "Breite b", {20, 56, 100, 72}, V},
        {ControlKind::Edit, D::IDC_BREITE, "", {110, 54, 200, 72}, T | ui::WS_BORDER},
        {ControlKind::Picture, 0, "2076", {285, 8, 410, 112}, V},
        {ControlKind::Picture, 0, "2075", {425, 8, 550, 112}, V},
        {ControlKind::Custom, D::IDC_GRID, "", {10, 120, 550, 370}, G},
        {ControlKind::Button, ui::IDOK, "Berechnen", {360, 384, 450, 410}, T | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {460, 384, 550, 410}, T},
    };
    ui::DialogTemplates::instance().Define(CKelfSteifeBettung::IDD, std::move(t));
}

CKelfSteifeBettung::CKelfSteifeBettung(ui::Window* parent) : ui::Dialog(IDD, parent), grid_(*this) {
    DefineSteifeBettungTemplate();
}

void CKelfSteifeBettung::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Control(dx, IDC_GRID, grid_);
    ui::DDX_Text(dx, IDC_LAENGE, Laenge);
    ui::DDX_Text(dx, IDC_BREITE, Breite);
}

bool CKelfSteifeBettung::OnInitDialog() {
    const bool ok = ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfSteifeBettung", this);
    grid_.InitGrid();
    grid_.ExchangeModel(false);
    UpdateData(false);
    return ok;
}

void CKelfSteifeBettung::OnOK() {
    if (grid_.IsEditing()) grid_.EndEditing();
    grid_.ExchangeModel(true);
    UpdateData(true);
    double l = 0.0, b = 0.0;
    if (!ui::ParseDouble(Laenge, l) || !ui::ParseDouble(Breite, b) || !(l > 0.0) || !(b > 0.0)) {
        ui::MessageBox(TrDlg("Parameter <= 0.0 nicht zulässig. Bitte ändern"));
        return;
    }
    CBettungsWerte schichten;
    schichten.Tiefe = Tiefe;
    schichten.Steifeziffer = Es;
    for (int i = 0; i < kSchichten; ++i)
        if (Tiefe[static_cast<std::size_t>(i)] < 0.0 && Es[static_cast<std::size_t>(i)] > kMinEs) {
            ui::MessageBox(TrDlg("Dicke <= 0.0 nicht zulässig. Bitte ändern"));
            return;
        }
    if (const std::string m = PruefeBodenSchichten(schichten); !m.empty()) {
        ui::MessageBox(m);
        return;
    }
    if (std::count_if(Tiefe.begin(), Tiefe.end(), [](double z) { return z > 0.0; }) > 1)
        BodenName = TrDlg("Mischboden");
    EndDialog(ui::IDOK);
}

}  // namespace kelf::bettung
