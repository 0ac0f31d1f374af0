#pragma once
// The punching chapter as the main dialog shows it beside the preview: the
// grid's point choice runs the punching-point pick of the 2D page, which hands
// the picked point's number back to the grid. Without a page (no preview) the
// choice does nothing.
#include "chapters/durchstanz/kelf_dlg_purn.h"
#include "chapters/durchstanz/purn_punkt_eingabe.h"

namespace kelf::durchstanz {

class CKelfDlgPurnEingabe : public CKelfDlgPurn, private IPurnPunktEingabe {
public:
    explicit CKelfDlgPurnEingabe(ui::Window* parent = nullptr);

private:
    void PunktModusStarten(CKelfData& model, std::function<void(int punktNummer)> gewaehlt) override;
};

}  // namespace kelf::durchstanz
