#pragma once
// The beam design dialog's list of combinations, its picture size and the
// beam's report piece.
//
// List: position 0 is the extreme over the combinations; position i is
// combination i, so a list position is always a combination number.
// Combinations of a design-situation kind other than 1 keep their position as
// an empty entry that cannot be chosen.
//
// Report piece: an RTF document with the beam's line, its section values, the
// materials and the minimum bending reinforcement of the run and,
// per chosen position, the table of its design along the beam, each point at its distance from the
// beam's start (and with
// pictures on, the diagram as PNG of the picture size in cm), written in a
// private temporary folder and stored in the position document under
// "result" / "BalkenAusgabe" as the attribute "Balken<line number>"; the folder
// and its files go afterwards. Nothing is written beside the document.

#include <array>
#include <string>
#include <vector>

class CKelfData;

namespace kelf::balken {

struct ListenEintrag {
    std::string text;
    bool waehlbar = false;
};

std::vector<ListenEintrag> BalkenListe(const CKelfData& model);

// A click on position p of the list: selected now → appended; not → its first occurrence removed.
void AendereAuswahl(std::vector<int>& auswahl, int position, bool ausgewaehlt);
// The position to draw: the last selected, or 0 when nothing is.
int ZuZeichnen(const std::vector<int>& auswahl);

// The picture size field: decimal comma accepted; not a number, below 0 or above 16 gives 14.0.
double Bildgroesse(const std::string& text);

struct AusgabeAuftrag {
    int index = 0;  // beam result record
    std::vector<int> auswahl;
    bool grafiken = true;
    double bildgroesse = 14.0;  // cm
    // From the design run: the materials it used and the minimum bending reinforcement of each face
    // (cm²); a piece without a run (both names empty) leaves the line out.
    std::array<std::string, 2> baustoffe;
    double asMinUnten = 0.0, asMinOben = 0.0;
    // Of an upstand beam: the design steel strength (N/mm²) of its suspension reinforcement, which
    // the table prints as a column of its own (cm² at the point); 0 leaves the column out.
    double fydAufhaengung = 0.0;
    // The slots whose design failed (BalkenLauf::fehlgeschlagen): their steel and resistances read
    // "n. b.", a line under the table counts them, and the piece stores their count beside it
    // ("Fehlgeschlagen<line>") for the verdicts of the report and of kelf checks.
    std::vector<std::size_t> fehlgeschlagen;
};

// Writes and stores the piece; false (with its message shown) without a document or when the
// piece cannot be written.
bool SchreibeBalkenAusgabe(CKelfData& model, const AusgabeAuftrag& auftrag);

}  // namespace kelf::balken
