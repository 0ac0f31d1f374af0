// The driver's side of the check chapters: the spans of the deflection check
// are computed from the results now, and the stored deflection picture is read
// from the document into the run's private folder.

#include <optional>
#include <vector>

#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"
#include "design/material/material_puffer.h"
#include "evaluation/ausgabe_kapitel.h"
#include "evaluation/riss_nachweis.h"
#include "evaluation/riss_rechner.h"
#include "model/kelf_data.h"
#include "report/bewehrung.h"
#include "report/nachweise.h"
#include "report/rtf_ausgabe.h"
#include "report/verformung_spannweiten.h"

namespace kelf::bericht {

using namespace kelf::ausgabe;

void Crtf_Ausgabe::WriteNachweis(std::int32_t code) {
    NachweisKapitel k{&m_rtf, m_pKelfData, [this](const std::string& t) { Hinweis(t); }, {}, nullptr};
    switch (code) {
        case KapRissnachweisKnoten:
        case KapRissnachweisGlobal: {
            k.staebe = StabNamenAusDatenbank(m_pKelfData->m_melde);
            // The check's own crack computation on the materials of the databases.
            CMateHandler datenbank(true);
            datenbank.melde = m_pKelfData->m_melde;
            const CMateQuelle material(datenbank);
            // The database builds its records anew on every question, and the crack widths ask for the
            // bar list and the grades at every node of every laying area: read once for the chapter
            // (minutes on a slab of a few thousand nodes otherwise).
            const int norm[] = {nachweise::RissBemNorm(m_pKelfData->Norm)};
            const design::MaterialPuffer puffer(material, norm);
            nachweise::BibliotheksRissRechner rechner(puffer);
            k.rissRechner = &rechner;
            if (code == KapRissnachweisKnoten)
                SchreibeRissnachweisKnoten(k);
            else
                SchreibeRissnachweisGlobal(k);
            return;
        }
        case KapVerformungsnachweis:
            if (!m_pKelfData->Verformungen.IsEmpty())
                SchreibeVerformungsnachweis(k, VerformungsZeilen(*m_pKelfData));
            return;
        case KapVerformungsnachweisGrafik: {
            if (m_pKelfData->Verformungen.IsEmpty()) return;
            const QXDOM_HANDLE element = QXDOM_FindFirstChild(QXDOM_GetRootElement(m_doc), "BildVerform");
            const std::size_t laenge = element != 0 ? QXDOM_GetBinDataLength(element, "Bild") : 0;
            if (laenge == 0) return;
            std::vector<std::uint8_t> bild(laenge);
            bild.resize(QXDOM_GetBinData(element, "Bild", bild.data(), bild.size()));
            if (const auto datei = SeitenDatei("verformung.emf"))
                SchreibeVerformungsBild(k, bild, *datei, BildBreiteCm());
            return;
        }
        case KapRobustheitsbewehrung: {
            // The values each stored result was computed from, where the plate as it stands still gives it.
            CMateHandler datenbank(true);
            datenbank.melde = m_pKelfData->m_melde;
            const CMateQuelle material(datenbank);
            for (const CKelfRobustheit& e : m_pKelfData->Robustheit)
                k.robustheitsWerte.push_back(
                    nachweise::RobustheitsWerteDesEintrags(*m_pKelfData, e, material));
            SchreibeRobustheit(k);
            return;
        }
        default:
            return;
    }
}

}  // namespace kelf::bericht
