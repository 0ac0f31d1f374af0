#include "dialogs/editor/mat_dlg.h"

#include <charconv>

#include "common/calcdoc/sub_data.h"
#include "common/materials/mate_handler.h"
#include "common/profiles/std_profile.h"
#include "foundation/controls/tree_path.h"
#include "platform/rtfx/rtfx.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/message_service.h"

namespace {

std::string T(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_Wemo", "MatDlg", text);
}

// Names of the material databases pass the material library's own keys.
std::string MateT(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "mate", "DevoDora", text);
}

// "%s" placeholders of a (translated) format filled in their order.
std::string Fill(const std::string& format, const std::vector<std::string>& values) {
    std::string out;
    std::size_t next = 0, used = 0;
    for (std::size_t at = format.find("%s"); at != std::string::npos; at = format.find("%s", at + 2)) {
        out += format.substr(next, at - next);
        if (used < values.size()) out += values[used++];
        next = at + 2;
    }
    return out + format.substr(next);
}

std::vector<std::string> Split(const std::string& text, char delimiter) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(delimiter); at != std::string::npos; at = text.find(delimiter, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// A number with `decimals` decimals in the C locale.
std::string Fixed(double value, int decimals) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, r.ptr);
}

}  // namespace

void MatDlg::RegisterTemplate() {
    if (ui::DialogTemplates::instance().Find(IDD) != nullptr) return;
    using ui::ControlKind;
    const unsigned v = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Datenbank Import";
    // The grid is wide enough for the longest value names of the databases beside variable, value and
    // unit (a value that has to be scrolled to is a value overlooked), and the dialog still fits a screen
    // of 1280 pixels in a desktop's 11 pt font.
    t.clientSize = {860, 460};
    t.controls = {
        {ControlKind::TreeCtrl,
         IDC_TREE,
         "",
         {10, 10, 190, 450},
         v | ui::TVS_HASLINES | ui::TVS_HASBUTTONS | ui::TVS_LINESATROOT},
        {ControlKind::Static,
         0,
         "Für den links gewählten Datenbankeintrag können auf der rechten Seite die gewünschten Werte "
         "aktiviert werden. Diese werden dann als Tabelle ins Dokument eingefügt.",
         {200, 10, 850, 50},
         ui::WS_VISIBLE},
        {ControlKind::Custom, IDC_GRID, "", {200, 55, 850, 410}, v | ui::WS_CHILD},
        {ControlKind::Button, ui::IDOK, "OK", {680, 420, 760, 445}, v | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {770, 420, 850, 445}, v},
    };
    ui::DialogTemplates::instance().Define(IDD, std::move(t));
}

MatDlg::MatDlg(SubData* document, ui::Window* parent) : ui::Dialog(IDD, parent), document_(document) {
    RegisterTemplate();
}

ui::TreeCtrl& MatDlg::Tree() const {
    return *GetControl<ui::TreeCtrl>(IDC_TREE);
}

std::string MatDlg::KeyOf(ui::HTREEITEM item) const {
    if (item == 0 || !Tree().IsItem(item)) return {};
    const std::uintptr_t k = Tree().GetItemData(item);
    return k > 0 && k <= keys_.size() ? keys_[k - 1] : std::string();
}

bool MatDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_Wemo", "MatDlg", this);
    if (!SubclassDlgItem(IDC_GRID, grid_)) return true;
    grid_.InitGrid();
    FillTree();
    On(IDC_TREE, ui::EventType::SelChange, [this](ui::Event&) { OnSelChanged(); });
    ui::HTREEITEM item = 0;
    const std::string last = document_ != nullptr ? document_->lastPath + "\\" + document_->lastObj : "";
    SelectTreeItemByPath(item, last, &Tree(), false);
    return true;
}

void MatDlg::FillTree() {
    ui::TreeCtrl& tree = Tree();
    const auto add = [&](const std::string& path, const std::string& key) {
        ui::HTREEITEM item = 0;
        if (!InsertTreeItemByPath(item, path, &tree)) return;
        keys_.push_back(key);
        tree.SetItemData(item, keys_.size());
    };

    CMateHandler& mate = theMateHandler();
    std::vector<std::string> kategorien, unter, normen, objekte;
    mate.GetKategorien(kategorien);
    for (const std::string& k : kategorien) {
        if (k.empty()) continue;
        mate.GetUnterkategorien(k, unter);
        for (const std::string& u : unter) {
            if (u.empty()) continue;
            mate.GetNormen(k, u, normen);
            for (const std::string& n : normen) {
                if (n.empty()) continue;
                mate.GetObjekte(k, u, n, objekte);
                for (const std::string& o : objekte) {
                    if (o.empty()) continue;
                    add(MateT(k) + "\\" + MateT(u) + "\\" + MateT(n) + "\\" + o,
                        k + "\\" + u + "\\" + n + "\\" + o);
                }
            }
        }
    }
    // The dialog shows what the lists told, as it shows its own messages.
    for (const PositionsMeldung& m : mate.NimmMeldungen()) ui::MessageBox(m.text);

    kelf::profiles::CStdProfile& profiles = kelf::profiles::theStdProfile();
    profiles.EnsureLoaded();
    std::vector<std::string> names;
    for (const std::string& folder : profiles.FolderNames()) {
        profiles.GetFolderProfileNames(folder, names);
        for (const std::string& name : names)
            add(Fill(T("Profile\\%s\\%s"), {folder, name}), "Profile\\" + folder + "\\" + name);
    }
}

void MatDlg::OnSelChanged() {
    if (selected_ != 0) StoreData();
    selected_ = Tree().GetSelectedItem();
    LoadRows(selected_);
}

unsigned MatDlg::StoredMask() const {
    if (document_ == nullptr) return 0;
    for (const auto& [path, check] : document_->pathChecks)
        if (path == document_->lastPath) return static_cast<unsigned>(check);
    return 0;
}

void MatDlg::LoadRows(ui::HTREEITEM item) {
    rows_.clear();
    title_.clear();
    const std::string key = KeyOf(item);
    if (key.empty()) {
        if (document_ != nullptr) document_->lastPath.clear(), document_->lastObj.clear();
    } else if (key.starts_with("Profile")) {
        LoadProfile(key);
    } else {
        LoadMaterial(key);
    }
    grid_.Fill(rows_);
}

void MatDlg::LoadMaterial(const std::string& key) {
    const std::vector<std::string> parts = Split(key, '\\');
    if (parts.size() != 4 || document_ == nullptr) return;
    std::string name = parts[3];
    const CMateObjekt material = theMateHandler().GetMaterial(parts[0], parts[1], parts[2], name);
    document_->lastPath = MateT(parts[0]) + "\\" + MateT(parts[1]) + "\\" + MateT(parts[2]);
    document_->lastObj = parts[3];
    title_ = MateT(parts[0]) + " - " + MateT(parts[1]) + " - " + MateT(parts[2]);
    const unsigned mask = StoredMask();
    std::size_t i = 0;
    for (const CMateEigenschaft& p : material.GetEigenschaften()) {
        MatImportRow row;
        row.active = i < 32 && ((mask >> i) & 1u) != 0 ? 1 : 0;
        row.name = MateT(p.name);
        row.variable = rtfx::Escape(p.kurzname);
        row.value = p.wert;
        // Numbers go into the text in the C locale.
        for (char& c : row.value)
            if (c == ',') c = '.';
        row.unit = rtfx::Escape(p.einheit);
        rows_.push_back(std::move(row));
        ++i;
    }
}

void MatDlg::LoadProfile(const std::string& key) {
    const std::vector<std::string> parts = Split(key, '\\');
    if (parts.size() != 3 || document_ == nullptr) return;
    kelf::profiles::CStdProfile& profiles = kelf::profiles::theStdProfile();
    int folderIndex = -1, profileIndex = -1;
    profiles.FindProfile(parts[1], parts[2], folderIndex, profileIndex);
    if (profileIndex < 0) return;
    std::vector<kelf::profiles::ProfileValueRow> values;
    if (!profiles.GetProfileValues(folderIndex, profileIndex, kProfileGrade, values)) return;
    document_->lastPath = Fill(T("Profile\\%s"), {parts[1]});
    document_->lastObj = parts[2];
    title_ = Fill(T("Querschnittswerte für %s - %s"), {parts[1], parts[2]});
    const unsigned mask = StoredMask();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const kelf::profiles::ProfileValueRow& v = values[i];
        MatImportRow row;
        row.active = ((mask >> (i % 32)) & 1u) != 0 ? 1 : 0;
        row.name = T(v.description);
        row.variable = v.symbol;
        row.value = Fixed(v.value, v.unit == "mm" ? 1 : 2);
        row.unit = v.unit;
        rows_.push_back(std::move(row));
    }
}

void MatDlg::StoreData() {
    grid_.Store(rows_);
    if (document_ == nullptr || document_->lastPath.empty() || document_->lastObj.empty()) return;
    unsigned mask = 0;
    for (std::size_t i = 0; i < rows_.size() && i < 32; ++i)
        if (rows_[i].active != 0) mask |= 1u << i;
    const int check = static_cast<int>(mask);
    for (auto& [path, value] : document_->pathChecks)
        if (path == document_->lastPath) {
            value = check;
            return;
        }
    document_->pathChecks.emplace_back(document_->lastPath, check);
}

void MatDlg::OnOK() {
    StoreData();
    ui::Dialog::OnOK();
}

const std::vector<int>& DatabaseTableWidths() {
    static const std::vector<int> widths{4535, 1701, 397, 1134, 1304};
    return widths;
}

std::vector<std::string> DatabaseTableCells(const std::string& title, const std::vector<MatImportRow>& rows,
                                            int& tableRows) {
    std::vector<const MatImportRow*> active;
    for (const MatImportRow& r : rows)
        if (r.active != 0) active.push_back(&r);
    std::vector<std::string> cells;
    tableRows = 0;
    if (active.empty()) return cells;
    const auto valueCells = [&cells](const MatImportRow& r) {
        cells.push_back("\\cf2 " + r.variable);
        cells.push_back("=");
        cells.push_back("\\qr " + rtfx::Escape(r.value));
        cells.push_back("\\qr [" + r.unit + "]\\cf0 ");
    };
    if (active.size() == 1) {
        cells.push_back(rtfx::Escape(title + " - " + active[0]->name));
        valueCells(*active[0]);
        tableRows = 1;
        return cells;
    }
    cells.push_back("\\b " + rtfx::Escape(title) + "\\b0");
    cells.resize(5);
    for (const MatImportRow* r : active) {
        cells.push_back(rtfx::Escape(r->name));
        valueCells(*r);
    }
    tableRows = static_cast<int>(active.size()) + 1;
    return cells;
}
