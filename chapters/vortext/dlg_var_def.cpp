/*
 * Hosts two alternative views of a position, the variable grid and the calculation-document
 * editor, and routes loading and storing to the one the setting selects. SetData ties the page to
 * a position and puts a pointer to the page's editor into the position's document, so that pointer
 * must be withdrawn before the page dies or changes position. OnInitDialog creates both child
 * windows, and UpdatePage later decides which one is visible and exchanges data.
 */
#include "chapters/vortext/dlg_var_def.h"

#include "chapters/vortext/dlg_taken_values_lost.h"
#include "common/settings/reg_settings.h"
#include "dialogs/kapitel_register.h"
#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"

namespace {

void DefiniereVorlage() {
    if (ui::DialogTemplates::instance().Find(DlgVarDef::IDD) != nullptr) return;
    ui::DialogTemplate t = CKelfDlgBase::SeitenVorlage("", {620, 460});
    t.controls.push_back({ui::ControlKind::Custom,
                          DlgVarDef::IDC_GRID,
                          "",
                          {5, 5, 615, 455},
                          ui::WS_VISIBLE | ui::WS_TABSTOP});
    ui::DialogTemplates::instance().Define(DlgVarDef::IDD, std::move(t));
}

// The page joins the main dialog, and the list of unavailable taken values its
// dialog, for the life of the library.
const ScopedKapitel kRegistrierung(kTabVortext, [] {
    CVarDefList::SetUnavailableValuesDialog(&DlgTakenValuesLost::Zeige);
    return std::make_unique<DlgVarDef>();
});

}  // namespace

bool DlgVarDef::EditorGewaehlt() {
    std::int32_t wemo = 0;
    // The default is 0, so a missing setting selects the grid; any nonzero value selects the
    // editor.
    settings::theRegSettings().ReadLong("", "bWemo", &wemo, 0);
    return wemo != 0;
}

DlgVarDef::DlgVarDef(ui::Window* parent) : CKelfDlgBase(IDD, parent) {
    DefiniereVorlage();
}

DlgVarDef::~DlgVarDef() {
    // The document would otherwise keep a pointer into a destroyed page. The comparison leaves the
    // pointer alone when another editor has been attached meanwhile.
    if (position_ != nullptr && position_->m_calcDoc.editor == &editor_)
        position_->m_calcDoc.editor = nullptr;
}

void DlgVarDef::SetData(CKelfData* model) {
    // Detaches from the old position while position_ still names it; a null model ends here with
    // nothing attached.
    if (position_ != nullptr && position_->m_calcDoc.editor == &editor_)
        position_->m_calcDoc.editor = nullptr;
    position_ = model;
    grid_.SetData(model);
    editor_.document = model == nullptr ? nullptr : &model->m_calcDoc;
    if (model != nullptr) model->m_calcDoc.editor = &editor_;
}

bool DlgVarDef::OnInitDialog() {
    const bool ok = CKelfDlgBase::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_common", "DlgVarDef", this);
    // The base call has created the template's controls by now; the grid must be bound to its
    // window before InitGrid sets up rows and columns.
    SubclassDlgItem(IDC_GRID, grid_);
    grid_.InitGrid();
    editor_.Create(SubDlg::IDD, this);
    const bool wemo = EditorGewaehlt();
    grid_.ShowWindow(!wemo);
    editor_.ShowWindow(wemo);
    return ok;
}

void DlgVarDef::EndEdit() {
    if (grid_.IsEditing()) grid_.EndEditing();
}

void DlgVarDef::OnSize(int cx, int cy) {
    CKelfDlgBase::OnSize(cx, cy);
    // Sizes that arrive before OnInitDialog has bound the grid are ignored. The anchors are then
    // added at the first later resize, and verankert_ prevents a second entry for the same window.
    if (!grid_.IsWindow()) return;
    if (!verankert_) {
        Anchors().Add(&grid_, 0, 0, 100, 100, 5, 5, -5, -5);
        if (editor_.IsWindow()) Anchors().Add(&editor_, 0, 0, 100, 100, 5, 1, -5, -5);
        verankert_ = true;
    }
    Anchors().Reposition(GetClientRect());
    grid_.FitColumns();
}

void DlgVarDef::OnShowWindow(bool show) {
    CKelfDlgBase::OnShowWindow(show);
    if (EditorGewaehlt() && editor_.IsWindow()) editor_.ShowWindow(show);
}

bool DlgVarDef::DestroyWindow() {
    // The children are members of the page, so their windows are closed explicitly before the
    // page's own.
    if (editor_.IsWindow()) editor_.DestroyWindow();
    if (grid_.IsWindow()) grid_.DestroyWindow();
    return CKelfDlgBase::DestroyWindow();
}

void DlgVarDef::UpdatePage(bool save) {
    if (!grid_.Position()) return;
    const bool wemo = EditorGewaehlt();
    if (wemo && editor_.IsWindow())
        editor_.ExchangeDocument(save);
    else
        grid_.ExchangeData(save);
    // Visibility follows the setting on loading only; storing leaves the visible view as it is.
    if (!save) {
        grid_.ShowWindow(!wemo);
        if (editor_.IsWindow()) editor_.ShowWindow(wemo);
    }
    UpdateData(save);
}
