#pragma once
// The report of a position document in one call, as the module export and the
// command line use it: read the slab from the document, select the chapters
// and write the RTF report (optionally converted to PDF, see pdf_wandlung.h).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/position/positions_meldung.h"
#include "platform/qxdom/qxdom.h"

class CKelfData;

namespace kelf::bericht {

enum class BerichtStatus : int {
    Geschrieben = 0,       // the report is written
    OhneErgebnisse = 1,    // written, but results the selection asks for are missing (`grund` says why)
    KeinePosition = 2,     // the document is not a slab position
    NichtGeschrieben = 3,  // the report could not be written (no file under its name is left)
    InternerFehler = 4,
    // Written, but checks the selection asks for are not held by the position (a calculation
    // cleared them and they were not run again): the report names them.
    OhneNachweise = 5,
    // Written, but the calculation left load cases or combinations invalid: they have no results,
    // and the report names them on its first page and where their tables would stand.
    MitUngueltigenFaellen = 6,
    // Written, but punching points the selection asks for are refused by their check (no loads,
    // outside the plate): the report names each in its place.
    MitAbgelehntenNachweisen = 7,
};

// Which chapters are written.
enum class Auswahl {
    Position,    // the output selection stored in the position
    Alle,        // every chapter and item the position offers, whatever it stores; above
                 // kAlleKnotenBis nodes (or kAlleKnotenZeilenBis rows of every-node tables) the node
                 // tables list the output points or the extremes, the crack check per area only; of
                 // single combinations only the 2D pictures of the design ones (see
                 // Crtf_Ausgabe::SetKompakteBilder)
    AlleKnoten,  // as Alle, with the tables of every node value at any size and every picture
};

// The most pictures (and side pieces) one report draws: every chapter for thousands of
// combinations once wrote hundreds of thousands of them, gigabytes in the temporary folder, before
// it was stopped. A report that needs more is refused with a message.
inline constexpr int kMaxBerichtBilder = 5000;

struct BerichtAuftrag {
    std::string ausgabe;  // empty: beside the position, its extension replaced by ".rtf"
    Auswahl auswahl = Auswahl::Position;
    int hoechstensBilder = kMaxBerichtBilder;
    // What reading the position tells (a newer version, results dropped) is handed here as it
    // arises, as the host shows a position's messages; without a sink the result keeps it.
    MeldungsSenke melde;
    // For a position that stores no output selection (Auswahl::Position): fills the model's
    // selection from the chapters the output tree offers (`baumCodes`, ascending), as the output
    // chapter does with its preset, and returns the preset's name for the report's note; an empty
    // name leaves the selection empty. The template files belong to the screen side, hence a hook.
    std::function<std::string(CKelfData& model, const std::vector<std::int32_t>& baumCodes)> ohneAuswahl;
    // Told as the report goes on (each chapter begun, ...): one German line each.
    std::function<void(const std::string&)> fortschritt;
    // The report prints the position's preamble itself (its calculation document when the editor of
    // calculation documents is switched on, else its variable definitions), evaluated afresh. The
    // calculation driver prints it into the document before it calls the output function.
    bool vortext = false;
};

struct BerichtErgebnis {
    BerichtStatus status = BerichtStatus::InternerFehler;
    std::string datei;                        // the report written
    std::string fehler;                       // why it failed
    std::string grund;                        // OhneErgebnisse: why results are missing
    std::vector<std::string> hinweise;        // what the report left out
    std::vector<std::string> nichtErfuellt;   // checks not fulfilled (listed on the first page)
    std::string nichtBemessen;                // the nodes not designed (named on the first page); "" none
    std::vector<PositionsMeldung> meldungen;  // what reading the position told, without a sink
};

// Reads the slab from `doc` and writes its report. Never throws.
BerichtErgebnis ErstelleBericht(QXDOM_HANDLE doc, const BerichtAuftrag& auftrag);

// Short German text of a status.
const char* StatusText(BerichtStatus status);

}  // namespace kelf::bericht
