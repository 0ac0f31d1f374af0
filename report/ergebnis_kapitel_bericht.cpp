// The report driver's entry into the result chapters of ergebnis_kapitel.h:
// the extremum tables are built once per report, when the first of these
// chapters needs them.

#include <memory>
#include <utility>

#include "model/kelf_data.h"
#include "report/ergebnis_kapitel.h"
#include "report/rtf_ausgabe.h"

namespace kelf::bericht {

void Crtf_Ausgabe::WriteErgebnisKapitel(std::int32_t code, std::size_t start) {
    CKelfData& m = *m_pKelfData;
    if (!m_extremal) m_extremal = std::make_shared<const ExtremalTabellen>(BerechneExtremalwerte(m));
    ErgebnisKapitelDienste dienste;
    dienste.bild = [this](int gruppe, int nummer, int lastfall, bool dreiD) {
        if (BildAusgelassen(nummer, lastfall, dreiD)) return;
        if (dreiD)
            WriteBild3D(gruppe, nummer, lastfall, 1);
        else
            WriteBild2D(gruppe, nummer, lastfall, 1);
    };
    dienste.hinweis = [this](const std::string& text) { Hinweis(text); };
    dienste.seitenDatei = [this](const std::string& name) { return SeitenDatei(name); };
    dienste.ersteAuflagerTabelle = [this] { return !std::exchange(m_vorzeichenGenannt, true); };
    dienste.ungueltig = [this](int nummer, int lastfall) { return FallUngueltig(nummer, lastfall); };
    ErgebnisKapitel(m, m_rtf, *m_extremal, std::move(dienste)).Schreibe(code, m_codes, start);
}

bool Crtf_Ausgabe::BildAusgelassen(int nummer, int lastfall, bool dreiD) const {
    if (!m_kompakteBilder || lastfall != 0 || nummer <= 0) return false;
    if (dreiD) return true;
    // Serviceability combinations (quasi-permanent and above) serve the checks, which have chapters
    // of their own.
    const auto& k = m_pKelfData->Kollektive;
    return static_cast<std::size_t>(nummer) < k.size() && k[static_cast<std::size_t>(nummer)].Typ >= 3;
}

}  // namespace kelf::bericht
