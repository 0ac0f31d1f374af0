#pragma once
// CKelfPreviewDlg3D: the 3D page of the preview: the model's 3D graph, a
// legend graph beside it for result views, and the button "Einstellungen" for
// the display-settings sheet (OK redraws the model in 2D and 3D).

#include "dialogs/kelf_dlg_base.h"
#include "host/vorschau/einstellungen_aufruf.h"

namespace vistra {
class Scene2D;
class Scene3D;
}  // namespace vistra

namespace kelf::vorschau {

class CKelfPreviewDlg3D : public CKelfDlgBase {
public:
    enum : int { IDD = 2007, IDC_GRAFIK = 14008, IDC_LEGENDE = 14199, IDC_EINSTELLUNGEN = 14166 };

    CKelfPreviewDlg3D(vistra::Scene3D& grafik, vistra::Scene2D& legende);
    const char* GetRuntimeClassName() const override { return "CKelfPreviewDlg3D"; }

    void SetData(CKelfData* model) override { m_model = model; }
    using CKelfDlgBase::Create;
    bool Create(ui::Window* parent) { return CKelfDlgBase::Create(IDD, parent); }
    bool OnInitDialog() override;
    // The graph fills the page, or leaves a tenth of its width to the shown legend.
    void LayoutControls(bool mitLegende);
    void OnEinstellungen();
    // The legend graph the result views draw their colour bar into.
    vistra::Scene2D& Legende() { return m_legende; }

    EinstellungenAufruf einstellungen;

private:
    vistra::Scene3D& m_grafik;
    vistra::Scene2D& m_legende;
    CKelfData* m_model = nullptr;
};

}  // namespace kelf::vorschau
