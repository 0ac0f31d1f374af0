#include "host/vorschau/vorschau_seite3d.h"

#include "host/vorschau/legenden_breite.h"
#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"
#include "platform/vistra/scene2d.h"
#include "platform/vistra/scene3d.h"

namespace kelf::vorschau {

namespace {

void DefiniereVorlage() {
    using P = CKelfPreviewDlg3D;
    if (ui::DialogTemplates::instance().Find(P::IDD) != nullptr) return;
    ui::DialogTemplate t = CKelfDlgBase::SeitenVorlage("", {600, 450});
    t.controls = {
        {ui::ControlKind::Custom, P::IDC_GRAFIK, "", {2, 2, 598, 403}, ui::WS_VISIBLE},
        {ui::ControlKind::Custom, P::IDC_LEGENDE, "", {540, 2, 598, 403}, 0},
        {ui::ControlKind::Button,
         P::IDC_EINSTELLUNGEN,
         "Einstellungen",
         {510, 427, 600, 450},
         ui::WS_VISIBLE | ui::WS_TABSTOP},
    };
    ui::DialogTemplates::instance().Define(P::IDD, std::move(t));
}

}  // namespace

CKelfPreviewDlg3D::CKelfPreviewDlg3D(vistra::Scene3D& grafik, vistra::Scene2D& legende)
    : CKelfDlgBase(IDD), m_grafik(grafik), m_legende(legende) {
    DefiniereVorlage();
}

bool CKelfPreviewDlg3D::OnInitDialog() {
    const bool ok = CKelfDlgBase::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfPreviewDlg3D", this);
    m_legende.SetInteractive(false);
    On(IDC_EINSTELLUNGEN, ui::EventType::Click, [this](ui::Event&) { OnEinstellungen(); });
    return ok;
}

void CKelfPreviewDlg3D::LayoutControls(bool mitLegende) {
    ui::Window* grafik = GetDlgItem(IDC_GRAFIK);
    ui::Window* legende = GetDlgItem(IDC_LEGENDE);
    ui::Window* knopf = GetDlgItem(IDC_EINSTELLUNGEN);
    if (!IsWindow() || grafik == nullptr || legende == nullptr || knopf == nullptr) return;
    CLayoutAnchors& a = Anchors();
    if (a.GetCount() == 0) {
        if (mitLegende) {
            a.Add(grafik, 0, 0, 100, 90, 2, 2, -kLegendenBreite - 2, -2);
            a.Add(legende, 100, 0, 100, 90, -kLegendenBreite, 2, -2, -2);
        } else {
            a.Add(grafik, 0, 0, 100, 90, 2, 2, -2, -2);
        }
        legende->ShowWindow(mitLegende);
        a.Add(knopf, 85, 95, 100, 100, 0, 0, 0, 0);
    }
    a.Reposition(GetClientRect());
    const ui::Rect g = grafik->GetRect(), l = legende->GetRect();
    m_grafik.SetClientArea(g.left, g.top, g.Width(), g.Height());
    m_legende.SetClientArea(l.left, l.top, l.Width(), l.Height());
}

void CKelfPreviewDlg3D::OnEinstellungen() {
    if (m_model == nullptr || !einstellungen) return;
    if (!einstellungen(*m_model, this, 0,
                       TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfPreviewDlg3D", "Einstellungen")))
        return;
    m_model->Redraw2D(0);
    m_model->Redraw3D(0);
}

}  // namespace kelf::vorschau
