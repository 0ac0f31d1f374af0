#include "chapters/auflager/kelf_dlg_auflager.h"

#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/data_exchange.h"

namespace kelf::auflager {

// The page's width (the template's) from which the beams stand beside the supports.
constexpr int kBreiteNebeneinander = 900;

void DefineAuflagerTemplate() {
    using ui::ControlKind;
    const unsigned G = ui::WS_VISIBLE | ui::WS_TABSTOP | ui::WS_CHILD;
    ui::DialogTemplate t = CKelfDlgBase::SeitenVorlage("", {kBreiteNebeneinander, 500});
    t.controls = {
        {ControlKind::Custom, CKelfDlgAuflager::IDC_AUFLAGER, "", {5, 25, 625, 450}, G},
        {ControlKind::Custom, CKelfDlgAuflager::IDC_BALKEN, "", {653, 25, 886, 450}, G},
    };
    ui::DialogTemplates::instance().Define(CKelfDlgAuflager::IDD, std::move(t));
}

CKelfDlgAuflager::CKelfDlgAuflager(ui::Window* parent) : CKelfDlgBase(IDD, parent) {
    DefineAuflagerTemplate();
    anbindung_.kapitel = this;
}

CKelfDlgAuflager::~CKelfDlgAuflager() {
    if (model_ != nullptr) model_->RemoveAnbindung(&anbindung_);
}

void CKelfDlgAuflager::SetData(CKelfData* model) {
    if (model_ != nullptr) model_->RemoveAnbindung(&anbindung_);
    model_ = model;
    if (model_ != nullptr) model_->AddAnbindung(&anbindung_);
    auflager_.SetModel(model);
    balken_.SetModel(model);
}

void CKelfDlgAuflager::Anbindung::RefillViews(CKelfData& /*model*/) {
    if (!kapitel->IsWindow()) return;
    kapitel->auflager_.ExchangeModel(false);
    kapitel->balken_.ExchangeModel(false);
}

void CKelfDlgAuflager::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Control(dx, IDC_AUFLAGER, auflager_);
    ui::DDX_Control(dx, IDC_BALKEN, balken_);
}

bool CKelfDlgAuflager::OnInitDialog() {
    const bool ok = CKelfDlgBase::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgAuflager", this);
    auflager_.InitGrid();
    auflager_.ExchangeModel(false);
    balken_.InitGrid();
    balken_.ExchangeModel(false);
    On(ui::kSelf, ui::EventType::Size, [this](ui::Event&) { Anordnen(); });
    auflager_.SetFocus();
    return ok;
}

void CKelfDlgAuflager::Anordnen() {
    if (!auflager_.IsWindow()) return;
    const ui::Rect c = GetClientRect();
    const int oben = auflager_.GetGroupHeaderHeight() + 5;
    const int unten = c.Height() * 90 / 100 - 5;
    if (c.Width() >= kBreiteNebeneinander) {
        auflager_.MoveWindow({5, oben, c.Width() * 70 / 100 - 5, unten});
        balken_.MoveWindow({c.Width() * 72 / 100 + 5, oben, c.Width() * 99 / 100 - 5, unten});
    } else {
        // Too narrow for the two side by side with every column whole: the beams go below the supports,
        // each grid as wide as the page.
        const int mitte = c.Height() * 55 / 100;
        auflager_.MoveWindow({5, oben, c.Width() - 5, mitte});
        balken_.MoveWindow({5, mitte + 10 + balken_.GetGroupHeaderHeight(), c.Width() - 5, unten});
    }
    auflager_.FitColumns();
    balken_.FitColumns();
}

void CKelfDlgAuflager::StoreChapter(int /*tab*/) {
    // Every edit is in the model already; one in progress is ended so that it gets there.
    EndEdit();
}

void CKelfDlgAuflager::LoadChapter(int /*tab*/) {
    if (!IsWindow()) return;
    auflager_.ExchangeModel(false);
    balken_.ExchangeModel(false);
}

void CKelfDlgAuflager::EndEdit() {
    for (CTypedGridCtrl* g :
         {static_cast<CTypedGridCtrl*>(&auflager_), static_cast<CTypedGridCtrl*>(&balken_)})
        if (g->IsWindow() && g->IsEditing()) g->EndEditing();
}

}  // namespace kelf::auflager
