#include "chapters/bettung/kelf_dlg_bettung.h"

#include <span>

#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"

namespace kelf::bettung {

void DefineBettungTemplate() {
    using ui::ControlKind;
    using D = CKelfDlgBettung;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    const unsigned G = ui::WS_VISIBLE | ui::WS_TABSTOP | ui::WS_CHILD;
    ui::DialogTemplate t = CKelfDlgBase::SeitenVorlage("", {900, 500});
    t.controls = {
        {ControlKind::Custom, D::IDC_GRID, "Bettung", {5, 25, 895, 380}, G},
        {ControlKind::Button,
         D::IDC_ZUGFEDERN,
         "Berechnung mit Zugfedernausschluss.\nBeachte: Diese Berechnung ist sehr Zeitaufwendig, da jede "
         "Einwrkungs-\nkombination einzeln berechnet wird.",
         {5, 390, 500, 440},
         T | ui::BS_AUTOCHECKBOX},
        {ControlKind::Static,
         0,
         "Die Bildung der Einwirkungs-\nkombinationen erfolgt gemäß: ",
         {520, 390, 700, 420},
         V},
        {ControlKind::Button,
         D::IDC_GZ2,
         "GZ 2",
         {710, 390, 800, 406},
         T | ui::WS_GROUP | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Button, D::IDC_STR_GEO, "STR/GEO 1", {710, 410, 800, 426}, T | ui::BS_AUTORADIOBUTTON},
    };
    ui::DialogTemplates::instance().Define(CKelfDlgBettung::IDD, std::move(t));
}

CKelfDlgBettung::CKelfDlgBettung(ui::Window* parent) : CKelfDlgBase(IDD, parent), grid_(this) {
    DefineBettungTemplate();
}

void CKelfDlgBettung::SetData(CKelfData* model) {
    model_ = model;
    grid_.SetModel(model);
}

void CKelfDlgBettung::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Control(dx, IDC_GRID, grid_);
    ui::DDX_Check(dx, IDC_ZUGFEDERN, Zugfedern);
    ui::DDX_Radio(dx, IDC_GZ2, Kombination);
}

bool CKelfDlgBettung::OnInitDialog() {
    if (model_ != nullptr) {
        Zugfedern = model_->Bettung.BettungsID == 2 ? 1 : 0;
        Kombination = model_->Bettung.m_id_GZ2 != 0 ? 1 : 0;
    }
    const bool ok = CKelfDlgBase::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgBettung", this);
    grid_.InitGrid();
    grid_.ExchangeModel(false);
    On(IDC_ZUGFEDERN, ui::EventType::Click, [this](ui::Event&) { OnZugfedern(); });
    for (const int id : {IDC_GZ2, IDC_STR_GEO})
        On(id, ui::EventType::Click, [this](ui::Event&) { OnKombination(); });
    return ok;
}

void CKelfDlgBettung::OnSize(int cx, int cy) {
    CKelfDlgBase::OnSize(cx, cy);
    if (!grid_.IsWindow()) return;
    // The switch (495 wide) and the rule (its text and the radio buttons, 280 wide) share a row only
    // where both fit beside each other.
    const int zeilen = cx >= 810 ? 1 : 2;
    if (zeilen != zeilen_) {
        Anchors().RemoveAll();
        Anordnen(zeilen == 1);
        zeilen_ = zeilen;
    }
    Anchors().Reposition(ui::Rect{0, 0, cx, cy});
    grid_.FitColumns();
}

void CKelfDlgBettung::Anordnen(bool eineZeile) {
    struct Anker {
        int id, l, t, r, b;
    };
    // Offsets from the page's bottom edge. In one row the page keeps its designed arrangement.
    static constexpr Anker kEineZeile[] = {
        {IDC_GRID, 5, 25, -5, -120},    {IDC_ZUGFEDERN, 5, -110, 500, -60}, {0, 520, -110, 700, -80},
        {IDC_GZ2, 710, -110, 800, -94}, {IDC_STR_GEO, 710, -90, 800, -74},
    };
    static constexpr Anker kZweiZeilen[] = {
        {IDC_GRID, 5, 25, -5, -130},   {IDC_ZUGFEDERN, 5, -120, 500, -70}, {0, 5, -65, 185, -35},
        {IDC_GZ2, 195, -65, 285, -49}, {IDC_STR_GEO, 195, -45, 285, -29},
    };
    for (const Anker& a :
         eineZeile ? std::span<const Anker>(kEineZeile) : std::span<const Anker>(kZweiZeilen)) {
        ui::Window* w = a.id != 0 ? GetDlgItem(a.id) : Regeltext();
        if (w == nullptr) continue;
        // Only the grid grows with the page; the rows below it keep their size at its bottom edge.
        if (a.id == IDC_GRID)
            Anchors().Add(w, 0, 0, 100, 100, a.l, a.t, a.r, a.b);
        else
            Anchors().Add(w, 0, 100, 0, 100, a.l, a.t, a.r, a.b);
    }
}

ui::Window* CKelfDlgBettung::Regeltext() {
    for (ui::Window* c : Children())
        if (dynamic_cast<ui::Static*>(c) != nullptr) return c;
    return nullptr;
}

void CKelfDlgBettung::ZeigeZugfedern() {
    if (!IsWindow() || model_ == nullptr) return;
    const bool an = model_->Bettung.BettungsID > 0;
    if (!an) {
        Zugfedern = 0;
        CheckDlgButton(IDC_ZUGFEDERN, 0);
    }
    if (ui::Window* w = GetDlgItem(IDC_ZUGFEDERN)) w->EnableWindow(an);
}

void CKelfDlgBettung::OnZugfedern() {
    UpdateData(true);
    if (model_ == nullptr || model_->Bettung.BettungsID == 0) return;
    model_->Bettung.BettungsID = Zugfedern != 0 ? 2 : 1;
}

void CKelfDlgBettung::OnKombination() {
    UpdateData(true);
    if (model_ != nullptr) model_->Bettung.m_id_GZ2 = Kombination == 1 ? 1 : 0;
}

void CKelfDlgBettung::StoreChapter(int /*tab*/) {
    EndEdit();
}

void CKelfDlgBettung::LoadChapter(int /*tab*/) {
    if (!IsWindow() || model_ == nullptr) return;
    Zugfedern = model_->Bettung.BettungsID == 2 ? 1 : 0;
    Kombination = model_->Bettung.m_id_GZ2 != 0 ? 1 : 0;
    grid_.ExchangeModel(false);
    UpdateData(false);
}

void CKelfDlgBettung::EndEdit() {
    if (grid_.IsWindow() && grid_.IsEditing()) grid_.EndEditing();
}

}  // namespace kelf::bettung
