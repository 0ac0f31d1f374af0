#pragma once
// The display settings inside the main dialog: the averaging-form pick runs in
// the preview's 2D page (the preview shows that page and returns to the tab it
// showed when the pick ends), the draw type lays the preview's pages out
// with or without their legends, and a mesh-size change that deleted the
// results leaves the result chapters for the system chapter, with the main
// dialog's tab switch. The dialog's tab comes from the dialog when it is
// known, else from what the dialog lent its preview. Either may be missing:
// then what it would do is not done. Neither is owned; both must outlive the
// sheet run that uses this.

#include "chapters/steuerwerte/steuerwerte_umgebung.h"

class IKelfHauptdialog;
class CKelfVorschau;

namespace kelf::steuerwerte {

class CHauptdialogUmgebung : public IEinstellungsUmgebung {
public:
    CHauptdialogUmgebung(IKelfHauptdialog* dialog, CKelfVorschau* vorschau)
        : m_dialog(dialog), m_vorschau(vorschau) {}

    void MittelungsformAuswaehlen(CKelfData& model) override;
    int HauptdialogTab() const override;
    void ZumSystemkapitel() override;
    void VorschauLayout(bool mitLegende) override;

private:
    IKelfHauptdialog* m_dialog;
    CKelfVorschau* m_vorschau;
};

}  // namespace kelf::steuerwerte
