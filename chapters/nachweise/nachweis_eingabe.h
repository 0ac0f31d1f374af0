#pragma once
// The checks chapter as the main dialog shows it beside the preview: the
// grid's start of a laying area and its return to the result point go to the
// 2D page, and while the chapter exists it takes the two corners (m) the page
// hands back: the laying area is made with the chapter's crack class and the
// prescribed-reinforcement dialog, and the grid shows it. Without a page (no
// preview) the starts do nothing, as the standard environment.
#include "chapters/nachweise/kelf_dlg_nachweise.h"
#include "chapters/nachweise/nachweis_umgebung.h"
#include "graphics/eingabe/eingabe_register.h"

namespace kelf::nachweise {

class CKelfDlgNachweiseEingabe : public CKelfDlgNachweise, private INachweisUmgebung {
public:
    explicit CKelfDlgNachweiseEingabe(ui::Window* parent = nullptr);
    void SetData(CKelfData* model) override;

private:
    void Neuzeichnen(CKelfData& model) override;
    void SetEingabeModus(int modus) override;
    void BeginVerlegebereichEingabe() override;
    void NeuerBereich(CKelfData& model, kelf::EbenenPunkt a, kelf::EbenenPunkt b);

    CKelfData* m_model = nullptr;
    grafik::ScopedEingabeUebergabe<grafik::StreckenUebergabe> m_bereich;
};

}  // namespace kelf::nachweise
