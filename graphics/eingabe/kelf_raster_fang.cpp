#include "graphics/eingabe/kelf_raster_fang.h"

#include <cmath>

#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"

namespace {

void DefiniereVorlage() {
    using D = CKelfRasterFang;
    if (ui::DialogTemplates::instance().Find(D::IDD) != nullptr) return;
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Raster und Fangradius";
    t.clientSize = {260, 190};
    t.controls = {
        {ControlKind::Static, 0, "Raster-X [cm]:", {10, 10, 130, 26}, V},
        {ControlKind::Edit, D::IDC_RASTER_X, "", {140, 8, 250, 26}, V | ui::ES_READONLY},
        {ControlKind::Slider, D::IDC_SCHIEBER_X, "", {10, 30, 250, 50}, T},
        {ControlKind::Static, 0, "Raster-Y [cm]:", {10, 60, 130, 76}, V},
        {ControlKind::Edit, D::IDC_RASTER_Y, "", {140, 58, 250, 76}, V | ui::ES_READONLY},
        {ControlKind::Slider, D::IDC_SCHIEBER_Y, "", {10, 80, 250, 100}, T},
        {ControlKind::Static, 0, "Fangradius [cm]:", {10, 110, 130, 126}, V},
        {ControlKind::Edit, D::IDC_FANGRADIUS, "", {140, 108, 250, 126}, V | ui::ES_READONLY},
        {ControlKind::Slider, D::IDC_SCHIEBER_FANG, "", {10, 130, 250, 150}, T},
        {ControlKind::Button, ui::IDOK, "OK", {40, 160, 120, 184}, T | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {140, 160, 220, 184}, T},
    };
    ui::DialogTemplates::instance().Define(D::IDD, std::move(t));
}

}  // namespace

CKelfRasterFang::CKelfRasterFang(ui::Window* parent) : ui::Dialog(IDD, parent) {
    DefiniereVorlage();
}

void CKelfRasterFang::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Text(dx, IDC_FANGRADIUS, Fangradius);
    ui::DDX_Text(dx, IDC_RASTER_X, RasterX);
    ui::DDX_Text(dx, IDC_RASTER_Y, RasterY);
}

bool CKelfRasterFang::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", GetRuntimeClassName(), this);
    const auto schieber = [this](int id, double wert) {
        if (auto* s = dynamic_cast<ui::SliderCtrl*>(GetDlgItem(id))) {
            s->SetRange(0, 100);
            s->SetPos(std::isfinite(wert) ? static_cast<int>(wert) : 0);
        }
    };
    schieber(IDC_SCHIEBER_X, RasterX);
    schieber(IDC_SCHIEBER_Y, RasterY);
    schieber(IDC_SCHIEBER_FANG, Fangradius);
    On(IDC_SCHIEBER_X, ui::EventType::Change, [this](ui::Event&) { Losgelassen(IDC_SCHIEBER_X, RasterX); });
    On(IDC_SCHIEBER_Y, ui::EventType::Change, [this](ui::Event&) { Losgelassen(IDC_SCHIEBER_Y, RasterY); });
    On(IDC_SCHIEBER_FANG, ui::EventType::Change,
       [this](ui::Event&) { Losgelassen(IDC_SCHIEBER_FANG, Fangradius); });
    UpdateData(false);
    return true;
}

void CKelfRasterFang::Losgelassen(int id, double& wert) {
    auto* s = dynamic_cast<ui::SliderCtrl*>(GetDlgItem(id));
    if (s == nullptr) return;
    const int p = s->GetPos() / 5 * 5;
    s->SetPos(p);
    wert = p;
    UpdateData(false);
}
