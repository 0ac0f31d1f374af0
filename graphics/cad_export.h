#pragma once
// The CAD export of the 2D preview: the model's current 2D drawing and, for a
// colour-filled result view, its legend, written as the graph's XML into a
// private temporary folder, then handed to the CAD program the engineer
// configured (started by argument vector, waited for up to a time-out). Without
// a configured program the files stay and the message names their folder and
// where the program is set; a program that cannot start, ends by a signal or
// the time-out, or ends with an error code is told with its name.
//
// Colours: a result scale of more than 32 colours is exported with 32 and the
// model's setting restored afterwards. The legend spans the range the 2D
// result view shows (the user's range, the basic-reinforcement reduction), not
// the raw extremes of the result array.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/ansicht2d.h"
#include "graphics/modell2d.h"
#include "platform/os/folders.h"
#include "platform/os/process.h"

class CKelfData;

namespace kelf::grafik {

// The context-menu command of the 2D preview that starts the export.
inline constexpr int kCadExportBefehl = 10;
inline constexpr const char* kCadZeichnung = "KelfExport.xml";
inline constexpr const char* kCadLegende = "KelfExportLegende.xml";

struct CadProgramm {
    std::string programm;                    // empty: none configured
    std::string skript = "kelf_export.lsp";  // its export script, passed first
    std::chrono::milliseconds zeitlimit{std::chrono::minutes(30)};
};

// Where the engineer sets the program, for the messages.
std::string WoEinstellen();

// The program from the settings ("CADProgramm" and "CADSkript" under "QX-KELF\\Einstellungen");
// none by default.
CadProgramm CadProgrammAusEinstellungen();

struct CadExportErgebnis {
    bool geschrieben = false;          // the drawing file was written
    bool legende = false;              // a legend file was written too
    bool gestartet = false;            // the CAD program ran
    bool fehler = false;               // something failed: the files missing, the program not run or failing
    std::string meldung;               // for the engineer: where the files are, or what failed
    std::vector<std::string> dateien;  // written files, drawing first
    // Keeps the files while the caller holds it (the preview keeps it until the next export).
    std::shared_ptr<os::PrivateTempFolder> ordner;
};

using ProzessStarter = std::function<os::RunResult(const std::vector<std::string>&, const os::RunOptions&)>;

// Runs the export for the view; the program gets [programm, skript, drawing file, legend file (when
// written)] with the export folder as its working folder.
CadExportErgebnis CadExport(CKelfData& model, const Ansicht2D& ansicht, const ModellAnsicht2D& sicht,
                            const CadProgramm& programm, const ProzessStarter& starte = os::RunProcess);

}  // namespace kelf::grafik
