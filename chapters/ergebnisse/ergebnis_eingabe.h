#pragma once
// The results chapter as the main dialog shows it beside the preview: its
// graphic starts (result point, section line, beam pick) go to the 2D page,
// and while the chapter exists it takes what the page hands back: a section
// line drawn by two points (m) becomes a section line of the model and a row
// of the chapter's grid, a picked beam line opens the beam design, a result
// point shows the read-out there. Without a page (no preview) the starts do
// nothing, as the standard environment.
#include "chapters/ergebnisse/ergebnis_umgebung.h"
#include "chapters/ergebnisse/kelf_dlg_ergebnisse.h"
#include "graphics/eingabe/eingabe_register.h"

namespace kelf::ergebnisse {

class CKelfDlgErgebnisseEingabe : public CKelfDlgErgebnisse, private IErgebnisUmgebung {
public:
    explicit CKelfDlgErgebnisseEingabe(ui::Window* parent = nullptr);

private:
    void Neuzeichnen(CKelfData& model) override;
    void SetEingabeModus(int modus) override;
    void BeginSchnittlinieEingabe() override;
    void NeueSchnittlinie(CKelfData& model, kelf::EbenenPunkt a, kelf::EbenenPunkt b);

    grafik::ScopedEingabeUebergabe<grafik::StreckenUebergabe> m_schnitt;
    grafik::ScopedEingabeUebergabe<grafik::NummerUebergabe> m_balken;
    grafik::ScopedEingabeUebergabe<grafik::PunktUebergabe> m_punkt;
};

}  // namespace kelf::ergebnisse
