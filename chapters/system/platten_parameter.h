#pragma once
// CPlattenParameter: the modal dialog "Plattenparameter" for one plate or for
// every region of the slab at once: thickness h and the axis distances of the
// reinforcement layers d1x, d1y (bottom), d2x, d2y (top), all in cm; Poisson's
// ratio; concrete and reinforcing steel from the material database of the
// slab's design code (their list positions and values are stored with the
// region: moduli in MN/m², strengths in N/mm², alpha_t in 1/K); the angles of
// the reinforcement directions u and v in degrees (positive clockwise).
//
// Nothing is written to the model before OK. A text that is not a number is
// refused with a message (nothing stored); an axis distance above a third of
// the thickness is refused for one plate; both angles zero become 0° and 90°.
// For every region at once, a value that differs between the regions shows
// "variiert" and is kept per region unless the user types a value; the
// material lists end with "variiert", which cannot be chosen by hand.

#include <string>

#include "dialogs/kelf_dlg_base.h"

struct CKelfRegion;

namespace kelf::system {

class CPlattenParameter : public CKelfDlgBase {
public:
    enum : int {
        IDD = 2011,
        IDC_DICKE = 14014,
        IDC_D2X = 14015,
        IDC_D2Y = 14016,
        IDC_NUE = 14017,
        IDC_D1X = 14018,
        IDC_D1Y = 14019,
        IDC_FAMILIE = 14020,
        IDC_BETON = 14021,
        IDC_XU = 14022,
        IDC_XV = 14023,
        IDC_STAHL = 14026,
        IDC_BETON_EIGENSCHAFTEN = 14208,
        IDC_STAHL_EIGENSCHAFTEN = 14209,
    };

    explicit CPlattenParameter(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CPlattenParameter"; }

    void SetData(CKelfData* model) override { m_model = model; }
    // The plate to edit; null edits every region of the model.
    void SetRegion(CKelfRegion* region) { m_region = region; }

    bool OnInitDialog() override;
    void OnOK() override;
    void OnBetonAuswahl();
    void OnStahlAuswahl();
    void OnEigenschaften(bool beton);

    // The texts of the controls.
    std::string m_dicke, m_d2x, m_d2y, m_d1x, m_d1y, m_nue, m_xu = "0.00", m_xv = "90.00";
    int m_beton = -1;
    int m_stahl = -1;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
    bool OnNotify(ui::Event& e) override;

private:
    std::string T(std::string_view text) const;
    void Zeige(const CKelfRegion& r);
    void FuelleListen();
    bool Alle() const { return m_region == nullptr; }
    bool IstVariiert(const std::string& text) const { return text == m_variiert; }

    CKelfData* m_model = nullptr;
    CKelfRegion* m_region = nullptr;
    std::string m_variiert;
    int m_betonVorher = -1;
    int m_stahlVorher = -1;
};

}  // namespace kelf::system
