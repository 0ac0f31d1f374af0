// kelf: command-line host of the slab module.
//
//   kelf describe FILE.qxx   prints the head of a position document
//   kelf calc FILE.qxx       calculates the position and saves it with its results
//   kelf draw FILE.qxx --view system|loads --out F.png|.svg   draws the 2D system or loads view
//   kelf report FILE.qxx [--out F.rtf] [--pdf] [--all]   writes the position's report
//   kelf punch FILE.qxx      checks every punching point (exit 3 invalid input, 5 a check fails)
//   kelf input FILE.qxx --script S   works the input dialog by a script and saves on "ok"
//   kelf edit FILE.qxx       opens the input dialog in a desktop window and saves on OK
//
// Exit codes: 0 done, 1 the command failed (message on standard error),
// 2 wrong usage, 3 (calc) calculated and saved, but some cases are invalid
// (named in the messages), 4 (calc) calculated and saved, but some nodes could
// not be designed (marked 1000 cm²/m in the results); 3 (report) written without
// the result chapters, since the position is not calculated.
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/file_lock.h"
#include "tools/kelf/calc.h"
#include "tools/kelf/combinations.h"
#include "tools/kelf/describe.h"
#include "tools/kelf/draw.h"
#include "tools/kelf/edit.h"
#include "tools/kelf/input.h"
#include "tools/kelf/punch.h"
#include "tools/kelf/report.h"
#include "tools/kelf/wemo.h"

namespace {

constexpr int kUsageError = 2;

int Usage() {
    std::cerr << "Aufruf: kelf describe DATEI.qxx\n       kelf calc DATEI.qxx\n"
                 "       kelf draw DATEI.qxx --view system|loads --out BILD.png|.svg\n"
                 "       kelf report DATEI.qxx [--out BERICHT.rtf] [--pdf] [--all]\n"
                 "       kelf punch DATEI.qxx\n"
                 "       kelf wemo DATEI.qxx [--print DOKUMENT.rtf]\n"
                 "       kelf input DATEI.qxx --script SKRIPT\n"
                 "       kelf edit DATEI.qxx\n";
    return kUsageError;
}

}  // namespace

// Commands that may save the position hold its lock while they work: a second command on it waits,
// so that neither saves over the other's edit.
bool SchreibtPosition(std::string_view command) {
    for (const std::string_view c : {"calc", "combinations", "report", "punch", "wemo", "input", "edit"})
        if (command == c) return true;
    return false;
}

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string_view command = argv[1];
    std::optional<os::FileLock> sperre;
    if (argc >= 3 && SchreibtPosition(command) && std::string_view(argv[2]).rfind("-", 0) != 0) {
        sperre.emplace(argv[2], std::chrono::milliseconds(0));
        if (!sperre->valid() && sperre->waited()) {
            std::cerr << "kelf: " << argv[2]
                      << " wird gerade von einem anderen Vorgang bearbeitet; kelf wartet.\n";
            sperre.emplace(argv[2], std::chrono::minutes(30));
        }
        // A folder without room for the lock file (read-only) leaves the command unlocked; one
        // that stays busy refuses it.
        if (!sperre->valid() && sperre->waited()) {
            std::cerr << "kelf: " << sperre->error() << "\n";
            return 1;
        }
    }
    if (command == "describe") {
        if (argc != 3) return Usage();
        return kelf::Describe(argv[2], std::cout);
    }
    if (command == "calc") {
        if (argc != 3) return Usage();
        return kelf::Calc(argv[2], std::cout);
    }
    if (command == "combinations") return argc == 3 ? kelf::Combinations(argv[2], std::cout) : Usage();
    if (command == "draw") return kelf::Draw({argv + 2, argv + argc}, std::cerr);
    if (command == "report") return kelf::Report({argv + 2, argv + argc}, std::cout, std::cerr);
    if (command == "punch") return argc == 3 ? kelf::Punch(argv[2], std::cout) : Usage();
    if (command == "wemo") return kelf::Wemo({argv + 2, argv + argc}, std::cout, std::cerr);
    if (command == "edit") return argc == 3 ? kelf::Edit(argv[2], std::cerr) : Usage();
    if (command == "input") {
        if (argc != 5 || std::string_view(argv[3]) != "--script") return Usage();
        return kelf::Input(argv[2], argv[4], std::cerr);
    }
    if (command == "--help" || command == "-h" || command == "help") {
        Usage();
        return 0;
    }
    std::cerr << "kelf: unbekannter Befehl \"" << command << "\"\n";
    return Usage();
}
