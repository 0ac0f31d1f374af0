// kelf: command-line host of the slab module. "kelf --help" lists the commands,
// "kelf COMMAND --help" describes one completely (tools/kelf/hilfe.cpp).
//
// Exit codes: 0 done, 1 the command failed (message on standard error),
// 2 wrong usage, 3 (calc) calculated and saved, but some cases are invalid
// (named in the messages), 4 (calc) calculated and saved, but some nodes could
// not be designed (marked 1000 cm²/m in the results); 3 (report) written without
// the result chapters, since the position is not calculated; 3 and 5 (punch)
// invalid input or a check not fulfilled; 3 (describe) described, but values
// outside their ranges; 3 and 5 (checks) no results to run the checks on, or a check
// not fulfilled.
#include <algorithm>
#include <chrono>
#include <exception>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/settings/calc_doc_setting.h"
#include "dialogs/diagnosen_zeigen.h"
#include "platform/os/file_lock.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/message_echo.h"
#include "punching/purn_anbindung.h"
#include "tools/kelf/calc.h"
#include "tools/kelf/checks.h"
#include "tools/kelf/combinations.h"
#include "tools/kelf/describe.h"
#include "tools/kelf/draw.h"
#include "tools/kelf/edit.h"
#include "tools/kelf/hilfe.h"
#include "tools/kelf/input.h"
#include "tools/kelf/modul_bibliothek.h"
#include "tools/kelf/punch.h"
#include "tools/kelf/rechendokument_pruefung.h"
#include "tools/kelf/rechendokument_schalter.h"
#include "tools/kelf/report.h"
#include "tools/kelf/wemo.h"

namespace {

constexpr int kUsageError = 2;

// A wrong call: the reason and the command's usage on standard error.
int Usage(std::string_view befehl, const std::string& grund) {
    std::cerr << "kelf: " << grund << "\n\n";
    kelf::ZeigeHilfe(befehl, std::cerr);
    return kUsageError;
}

}  // namespace

// Commands that may save the position hold its lock while they work: a second command on it waits,
// so that neither saves over the other's edit.
bool SchreibtPosition(std::string_view command) {
    for (const std::string_view c :
         {"calc", "combinations", "report", "punch", "wemo", "input", "edit", "checks"})
        if (command == c) return true;
    return false;
}

// Of those, the commands whose work is the saved position.
bool SpeichertPosition(std::string_view command) {
    for (const std::string_view c : {"calc", "combinations", "wemo", "input", "edit", "checks"})
        if (command == c) return true;
    return false;
}

namespace {

int Befehl(std::vector<std::string> args) {
    // "--verbose" counts wherever it stands; without it message boxes leave only their texts, each once.
    const auto verbose = std::remove(args.begin(), args.end(), "--verbose");
    const bool gespraechig = verbose != args.end();
    args.erase(verbose, args.end());
    ui::InstallMessageEcho(gespraechig);
    QXDOM_SetErrorDisplay(kelf::ZeigeDateifehler);
    // Every model this program reads hands out real punching cases.
    PurnAnbindungEinrichten();
    kelf::SetzeGespraechig(gespraechig);
    if (args.empty()) return Usage("", "ein Befehl ist anzugeben");
    const std::string befehl = args[0];
    if (kelf::IstHilfe(befehl)) {
        // "kelf help draw" as "kelf draw --help".
        const std::string thema = args.size() > 1 ? args[1] : "";
        if (!thema.empty() && !kelf::HatHilfe(thema))
            return Usage("", "unbekannter Befehl \"" + thema + "\"");
        kelf::ZeigeHilfe(thema, std::cout);
        return 0;
    }
    if (!kelf::HatHilfe(befehl)) return Usage("", "unbekannter Befehl \"" + befehl + "\"");
    std::vector<std::string> rest(args.begin() + 1, args.end());
    if (std::any_of(rest.begin(), rest.end(),
                    [](const std::string& a) { return a == "--help" || a == "-h"; })) {
        kelf::ZeigeHilfe(befehl, std::cout);
        return 0;
    }
    if ((befehl == "edit" || befehl == "input") &&
        !kelf::RechendokumentSchalten(
            rest, befehl == "input" ? kelf::Schaltdauer::DieserLauf : kelf::Schaltdauer::Gespeichert,
            std::cerr))
        return Usage(befehl, "--rechendokument an oder aus");
    // Every command reads the position with or without its calculation document as the setting says; one
    // that says neither would be taken as one of them, and the report printed or left out the document
    // by chance. A switch of this run, or one just stored, stands in its place.
    if (const std::string fehler = settings::CalcDocSettingError(); !fehler.empty()) {
        std::cerr << "kelf " << befehl << ": " << fehler
                  << ". Bitte korrigieren (kelf edit --rechendokument an oder aus schreibt sie neu); es "
                     "wird nichts gelesen oder geschrieben.\n";
        return 1;
    }
    // `kelf input` runs as a step of a script, often beside an open editor: it refuses a busy
    // position at once, naming who holds it, and waits only when asked to.
    const auto warteOption = std::find(rest.begin(), rest.end(), "--wait");
    const bool warten = befehl == "input" && warteOption != rest.end();
    if (warten) rest.erase(warteOption);
    std::optional<os::FileLock> sperre;
    // Every position name is locked, one that starts with "-" too; only an option is none.
    if (!rest.empty() && SchreibtPosition(befehl) && rest[0].rfind("--", 0) != 0) {
        const auto nimm = [&](std::chrono::milliseconds wartezeit) {
            sperre.emplace(rest[0], wartezeit);
            if (sperre->valid() && sperre->takenOver() != 0)
                // The file only names a process; that the lock was free says it no longer holds it,
                // not that it ended (the number may be another process's by now, or from elsewhere).
                std::cerr << "kelf: die Sperrdatei von " << rest[0] << " nennt Prozess "
                          << sperre->takenOver()
                          << ", der die Sperre nicht mehr hält; sie wird übernommen.\n";
        };
        nimm(std::chrono::milliseconds(0));
        if (!sperre->valid() && sperre->waited()) {
            // A second editor on one position is refused on screen too: waiting would leave a window
            // that never opens, and the user would not learn why.
            if (befehl == "edit") return kelf::EditBelegt(rest[0], sperre->holder(), std::cerr);
            if (befehl == "input" && !warten) {
                std::cerr
                    << "kelf: " << sperre->error() << "; " << rest[0]
                    << " bleibt unverändert (mit --wait wartet kelf input, bis die Position frei ist).\n";
                return 1;
            }
            std::cerr << "kelf: " << rest[0] << " wird gerade von einem anderen Vorgang bearbeitet";
            if (!sperre->holder().empty()) std::cerr << " (" << sperre->holder() << ")";
            std::cerr << "; kelf wartet.\n";
            nimm(std::chrono::minutes(30));
        }
        // One that stays busy refuses the command.
        if (!sperre->valid() && sperre->waited()) {
            std::cerr << "kelf: " << sperre->error() << "\n";
            return 1;
        }
        // Where the lock file cannot be made (a read-only folder), a command that saves the
        // position refuses before it works: its save could not happen either, and a calculation
        // or an edit that is then thrown away is lost work. The reading ones go on unlocked.
        if (!sperre->valid() && !sperre->folderNotWritable() && SpeichertPosition(befehl)) {
            // Not the folder: copying the position elsewhere would not mend it.
            std::cerr << "kelf: " << sperre->error() << "; " << rest[0] << " bleibt unverändert.\n";
            return 1;
        }
        if (!sperre->valid()) {
            if (SpeichertPosition(befehl)) {
                std::cerr << "kelf: " << sperre->error() << "\nkelf: " << rest[0]
                          << " kann dort nicht gespeichert werden und bleibt unverändert; bitte die "
                             "Position in einen beschreibbaren Ordner kopieren.\n";
                return 1;
            }
            std::cerr << "kelf: Warnung: " << sperre->error() << "; die Position wird ohne Sperre gelesen.\n";
        }
    }
    // The commands that take one position and nothing else: what is wrong with a call is named.
    const auto eine = [&](const auto& befehlAusfuehren) {
        for (const std::string& a : rest)
            if (a.rfind("--", 0) == 0) return Usage(befehl, "unbekannte Option \"" + a + "\"");
        if (rest.empty()) return Usage(befehl, "eine Position ist anzugeben");
        if (rest.size() > 1)
            return Usage(befehl, "nur eine Position ist anzugeben, nicht \"" + rest[1] + "\"");
        return befehlAusfuehren(rest[0]);
    };
    if (befehl == "describe") return eine([](const std::string& p) { return kelf::Describe(p, std::cout); });
    if (befehl == "calc") return eine([](const std::string& p) { return kelf::Calc(p, std::cout); });
    if (befehl == "combinations")
        return eine([](const std::string& p) { return kelf::Combinations(p, std::cout); });
    if (befehl == "punch") return eine([](const std::string& p) { return kelf::Punch(p, std::cout); });
    if (befehl == "checks")
        return eine([](const std::string& p) {
            return kelf::RechendokumentLesbar("checks", p, std::cerr) ? kelf::Checks(p, std::cout, std::cerr)
                                                                      : 1;
        });
    if (befehl == "edit")
        return eine([](const std::string& p) {
            return kelf::RechendokumentLesbar("edit", p, std::cerr) ? kelf::Edit(p, std::cerr) : 1;
        });
    if (befehl == "draw") return kelf::Draw(rest, std::cerr);
    if (befehl == "report") return kelf::Report(rest, std::cout, std::cerr);
    if (befehl == "wemo") return kelf::Wemo(rest, std::cout, std::cerr);
    // input
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (rest[i].rfind("--", 0) == 0 && !(i == 1 && rest[i] == "--script"))
            return Usage(befehl, "unbekannte Option \"" + rest[i] + "\"");
    if (rest.size() != 3 || rest[1] != "--script")
        return Usage(befehl, "Aufruf: kelf input DATEI.qxx --script SKRIPT");
    if (!kelf::RechendokumentLesbar("input", rest[0], std::cerr)) return 1;
    return kelf::Input(rest[0], rest[2], std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    // A command that runs out of memory ends with a message, not with an abort: it saves only at its
    // end, so the position stays as it was.
    try {
        return Befehl(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::bad_alloc&) {
        std::cerr
            << "kelf: zu wenig Speicher; der Befehl wurde abgebrochen, die Dateien bleiben unverändert\n";
    } catch (const std::exception& e) {
        std::cerr << "kelf: der Befehl wurde abgebrochen (" << e.what()
                  << "); die Dateien bleiben unverändert\n";
    }
    return 1;
}
