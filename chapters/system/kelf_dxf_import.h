#pragma once
// CKelfDxfImport: the modal dialog "DXF-Import" between the choice of a
// drawing and its import as background. It lists the drawing's layers with
// check boxes and the number of entities each holds (all ticked), the unit of
// the drawing (m, cm or mm; the header's $INSUNITS when it names one of them,
// else m, and the dialog says which was assumed) and an offset in metres that
// moves the drawing after scaling. OK refuses an offset that is no number and
// a choice without a layer; on OK `m_auswahl` holds the choice.

#include <string>
#include <vector>

#include "chapters/system/dxf_zeichnung.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tree_ctrl.h"

namespace kelf::system {

class CKelfDxfImport : public ui::Dialog {
public:
    enum : int {
        IDD = 2062,
        IDC_DATEI = 14500,
        IDC_EBENEN = 14501,
        IDC_ALLE = 14502,
        IDC_KEINE = 14503,
        IDC_M = 14504,
        IDC_CM = 14505,
        IDC_MM = 14506,
        IDC_EINHEIT_HINWEIS = 14507,
        IDC_VERSATZ_X = 14508,
        IDC_VERSATZ_Y = 14509,
        IDC_LAGE = 14510,
    };

    explicit CKelfDxfImport(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CKelfDxfImport"; }

    bool OnInitDialog() override;
    void OnOK() override;

    // Set by the caller.
    std::string m_datei;  // shown by name
    DxfInhalt m_inhalt;
    // Controls.
    int m_einheit = 0;  // 0 m, 1 cm, 2 mm
    std::string m_versatzX = "0";
    std::string m_versatzY = "0";
    // The choice, on OK.
    DxfAuswahl m_auswahl;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    std::string T(std::string_view text) const;
    ui::TreeCtrl& Ebenen();
    void AlleEbenen(bool an);
    // The box of the ticked layers in metres after scale and offset, under the controls.
    void ZeigeLage();

    std::vector<ui::HTREEITEM> eintraege_;  // one a layer of m_inhalt, in its order
};

}  // namespace kelf::system
