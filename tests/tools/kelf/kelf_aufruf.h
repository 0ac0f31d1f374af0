#pragma once
// The built `kelf` program run on a position file as an engineer would: the data are found beside
// the program, as installed, so the repository is not named to it.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"

namespace kelftest {

// Writes the model as a new position file; false when the model's writer or the save refuses.
inline bool SchreibePosition(CKelfData& d, const std::filesystem::path& pos) {
    const QXDOM_HANDLE doc = QXDOM_CreateDoc(pos.string());
    d.WriteData(doc);
    const bool ok = d.LetzterSchreibStatus.Ok() && QXDOM_SaveDoc(doc) == 1;
    QXDOM_CloseDoc(doc);
    return ok;
}

struct KelfLauf {
    int rc = -1;          // as std::system returns it
    std::string ausgabe;  // standard output and error together
};

// `kelf COMMAND POS` (calc, punch, ...) from the build folder `bin`; its output goes through a file in
// `ordner`.
inline KelfLauf KelfBefehl(const std::filesystem::path& bin, const std::string& command,
                           const std::filesystem::path& pos, const std::filesystem::path& ordner) {
    const std::filesystem::path aus = ordner / "ausgabe.txt";
    const std::string befehl = "env -u KELF_SOURCE_DIR -u KELF_DATA_DIR '" +
                               (bin / "tools" / "kelf" / "kelf").string() + "' " + command + " '" +
                               pos.string() + "' > '" + aus.string() + "' 2>&1";
    KelfLauf lauf;
    lauf.rc = std::system(befehl.c_str());
    std::ifstream in(aus);
    lauf.ausgabe.assign(std::istreambuf_iterator<char>(in), {});
    return lauf;
}

// The exit code of a run, or -1 when the program did not end by itself.
inline int ExitCode(const KelfLauf& lauf) {
    return WIFEXITED(lauf.rc) ? WEXITSTATUS(lauf.rc) : -1;
}

// A file's bytes.
inline std::string Bytes(const std::filesystem::path& datei) {
    std::ifstream in(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// `kelf calc POS`.
inline KelfLauf KelfCalc(const std::filesystem::path& bin, const std::filesystem::path& pos,
                         const std::filesystem::path& ordner) {
    return KelfBefehl(bin, "calc", pos, ordner);
}

// Reads the position file into the model; false when it cannot be opened or holds no position.
inline bool LiesPosition(CKelfData& d, const std::filesystem::path& pos) {
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    if (doc == 0) return false;
    const bool ok = d.ReadData(doc) != 0;
    QXDOM_CloseDoc(doc);
    return ok;
}

// `kelf input POS --script S` with the script text written into `ordner`; the program's output goes to
// "input.txt" there. `daten`, when given, is the data folder the program uses (KELF_DATA_DIR);
// `gespraechig` adds --verbose. The exit code, or -1 when the program did not end by itself.
inline int KelfInput(const std::filesystem::path& bin, const std::filesystem::path& pos,
                     const std::string& skript, const std::filesystem::path& ordner,
                     const std::filesystem::path& daten = {}, bool gespraechig = false) {
    const std::filesystem::path s = ordner / "skript.txt";
    std::ofstream(s) << skript;
    const std::string datenOrdner = daten.empty() ? "" : "KELF_DATA_DIR='" + daten.string() + "' ";
    const std::string befehl = "env -u KELF_SOURCE_DIR -u KELF_DATA_DIR " + datenOrdner + "'" +
                               (bin / "tools" / "kelf" / "kelf").string() + "' input '" + pos.string() +
                               "' --script '" + s.string() + (gespraechig ? "' --verbose > '" : "' > '") +
                               (ordner / "input.txt").string() + "' 2>&1";
    const int rc = std::system(befehl.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

}  // namespace kelftest
