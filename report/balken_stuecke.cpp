// The beam results of the report: pieces of RTF that the beam design stored in
// the position document ("result"/"BalkenAusgabe", one binary attribute
// "Balken<line number>" per beam result record). Each selected beam's piece is written into the
// run's private folder, checked to be RTF, inserted and deleted again.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "evaluation/ausgabe_kapitel.h"
#include "model/document/ergebnisse_zur_eingabe.h"
#include "model/kelf_data.h"
#include "platform/rtfx/rtf_piece.h"
#include "report/rtf_ausgabe.h"

namespace kelf::bericht {

namespace fs = std::filesystem;
using namespace kelf::ausgabe;

// A beam runs along several lines and is designed line by line: a line not designed has no piece,
// and the chapter would show the beam's other lines as if they were all of it.
void Crtf_Ausgabe::NichtBemesseneBalkenNennen(QXDOM_HANDLE ausgabe) {
    for (const CKelfBalkenErgebnis& b : m_pKelfData->BalkenErgebnisse) {
        if (ausgabe != 0 && QXDOM_GetBinDataLength(ausgabe, "Balken" + std::to_string(b.LinienNummer)) > 0)
            continue;
        int balken = 0;
        for (const CKelfBalken& k : m_pKelfData->Balken)
            for (const int linie : CKelfData::ParseListe(k.Liste))
                if (linie == b.LinienNummer && balken == 0) balken = k.Nummer;
        Hinweis(MitZahl(MitZahl(Tr("Balken %d auf Linie %d: nicht bemessen, seine Schnittgrößen und seine "
                                   "Bewehrung fehlen (Balkenbemessung im Kapitel Ergebnisse ausführen)."),
                                balken),
                        b.LinienNummer));
    }
}

std::string Crtf_Ausgabe::VeralteterBalkenText(int linie) const {
    return MitZahl(Tr("Der Balken auf Linie %d wurde zu Ergebnissen einer früheren Eingabe bemessen; "
                      "seine Ergebnisse fehlen (Balkenbemessung im Kapitel Ergebnisse neu ausführen)."),
                   linie);
}

void Crtf_Ausgabe::WriteBalkenergebnisse(std::size_t start) {
    m_rtf.Absatz(-2, "Balkenergebnisse");
    const QXDOM_HANDLE root = QXDOM_GetRootElement(m_doc);
    const QXDOM_HANDLE result = root != 0 ? QXDOM_FindFirstChild(root, "result") : 0;
    const QXDOM_HANDLE ausgabe = result != 0 ? QXDOM_FindFirstChild(result, "BalkenAusgabe") : 0;
    NichtBemesseneBalkenNennen(ausgabe);
    if (ausgabe == 0) return;
    // The beam design stores a beam line's piece under its line number, and the output selection
    // numbers its items by the beam result records: item i is record i, keyed by that line.
    // The results the position holds: read as current here (the report leaves stale ones out before).
    const std::vector<std::uint8_t> aktuell = doc::ErgebnisFingerabdruck(m_doc);
    std::vector<std::int32_t> nummern;
    for (const CKelfBalkenErgebnis& b : m_pKelfData->BalkenErgebnisse) nummern.push_back(b.LinienNummer);

    for (std::size_t i = start + 1; i < m_codes.size() && m_codes[i] < KapBalken + 10000; ++i) {
        const CodeBedeutung c = Dekodiere(m_codes[i]);
        // A beam the position no longer has, or one without stored results, inserts nothing.
        if (c.art != CodeArt::Balken || c.index < 0 || static_cast<std::size_t>(c.index) >= nummern.size())
            continue;
        const std::int32_t nummer = nummern[static_cast<std::size_t>(c.index)];
        const std::string name = "Balken" + std::to_string(nummer);
        const std::size_t laenge = QXDOM_GetBinDataLength(ausgabe, name);
        if (laenge == 0) continue;
        // A piece designed on the results of another input (a calculation since) is left out; one
        // stored before pieces kept their input's fingerprint cannot tell and is taken as it is.
        const std::string eingabe = "Eingabe" + std::to_string(nummer);
        if (!aktuell.empty() && QXDOM_HasAttr(ausgabe, eingabe) != 0) {
            std::vector<std::uint8_t> f(QXDOM_GetBinDataLength(ausgabe, eingabe));
            f.resize(QXDOM_GetBinData(ausgabe, eingabe, f.data(), f.size()));
            if (f != aktuell) {
                // Named on the first page and in the verdict already; here where its piece would stand.
                m_rtf.BenutzerAbsatz(0, VeralteterBalkenText(nummer));
                continue;
            }
        }
        std::string stueck(laenge, '\0');
        stueck.resize(QXDOM_GetBinData(ausgabe, name, stueck.data(), stueck.size()));
        std::string fehler;
        if (!rtfx::ParseRtfPiece(stueck, fehler)) {
            Hinweis(
                MitZahl(Tr("Die gespeicherten Ergebnisse des Balkens %d sind kein lesbares RTF und fehlen: "),
                        nummer) +
                fehler);
            continue;
        }
        const auto datei = SeitenDatei(name + ".rtf");
        if (!datei) return;
        {
            std::ofstream aus(*datei, std::ios::binary);
            aus.write(stueck.data(), static_cast<std::streamsize>(stueck.size()));
            aus.flush();  // a full folder shows when the buffer is written, not before
            if (!aus) {
                m_rtf.Melde(Tr("Die Balkenergebnisse konnten nicht geschrieben werden: ") + *datei);
                continue;
            }
        }
        m_rtf.RtfDatei(*datei);
        std::error_code ec;
        fs::remove(*datei, ec);
    }
}

}  // namespace kelf::bericht
