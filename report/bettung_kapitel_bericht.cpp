// The driver's side of the bedding chapter: the soil-pressure extremes, the
// pictures and the section tables are the report's own services.

#include "report/bettung.h"
#include "report/ergebnis_kapitel.h"
#include "report/extremalwerte.h"
#include "report/rtf_ausgabe.h"

namespace kelf::bericht {

void Crtf_Ausgabe::WriteBettung(std::size_t start) {
    const ExtremalTabellen extremal = BerechneExtremalwerteBettung(*m_pKelfData);
    BettungsKapitel k;
    k.rtf = &m_rtf;
    k.model = m_pKelfData;
    k.codes = &m_codes;
    k.start = start;
    k.extremal = &extremal;
    k.bild = [this](int gruppe, int nummer, int lastfall, bool dreiD) {
        if (dreiD)
            WriteBild3D(gruppe, nummer, lastfall, 1);
        else
            WriteBild2D(gruppe, nummer, lastfall, 1);
    };
    k.hinweis = [this](const std::string& t) { Hinweis(t); };
    k.ungueltig = [this](int nummer, int lastfall) { return FallUngueltig(nummer, lastfall); };
    // The section tables read the bedding array themselves; the tables given go unused there.
    k.schnittwerte = [this, start, &extremal](int fall, int schnitt, int art) {
        ErgebnisKapitelDienste d;
        d.hinweis = [this](const std::string& t) { Hinweis(t); };
        d.seitenDatei = [this](const std::string& name) { return SeitenDatei(name); };
        ErgebnisKapitel(*m_pKelfData, m_rtf, extremal, std::move(d))
            .WriteSchnittwerte(fall, schnitt, art, m_codes, start);
    };
    SchreibeBettung(k);
}

}  // namespace kelf::bericht
