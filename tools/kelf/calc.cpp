#include "tools/kelf/calc.h"

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fem/mesh/mesher_start.h"
#include "tools/kelf/modul_bibliothek.h"

namespace kelf {

namespace fs = std::filesystem;

namespace {

constexpr int kStatusFertig = 0;
constexpr int kStatusUngueltigeFaelle = 7;
constexpr int kStatusDokumentFehler = 6;  // the document cannot be read or written

// The mesher started ahead goes to the module, which meshes; a module that does not take it on
// starts its own, and this one is ended.
void MesherUebergeben(const ModulBibliothek& lib) {
    std::optional<fem::VorgestarteterMesher> vor = fem::VorgestartetenMesherNehmen(fem::FindeMesher());
    if (!vor || !vor->programm.running()) return;
    using TakeOver = int (*)(const char*, const char*, int, int);
    const auto nimm = lib.Funktion<TakeOver>("kelfMesherTakeOver");
    const os::StartedProgram::Handles h = vor->programm.handles();
    if (nimm != nullptr && nimm(vor->mesher.c_str(), vor->ordner.path().c_str(), h.pid, h.input) == 1) {
        vor->programm.Release();
        vor->ordner.Release();
    }
}

}  // namespace

int Calc(const std::string& path, std::ostream& out) {
    // The mesher loads while the module loads and the position is read.
    fem::MesherVorstarten();
    ModulBibliothek lib;
    std::string fehler;
    if (!lib.Laden(fehler)) {
        std::cerr << "kelf: Modulbibliothek libkelf.so nicht gefunden oder nicht ladbar " << fehler
                  << "(KELF_MODULE setzen)\n";
        return kCalcFehler;
    }
    MesherUebergeben(lib);
    using Open = std::uint32_t (*)(const char*);
    using DocFn = int (*)(std::uint32_t);
    using CalcFn = int (*)(std::uint32_t, int);
    using SummaryFn = void (*)(int*, int*, int*);
    using TextFn = const char* (*)(int);
    using ProgressFn = void (*)(int);
    using DesignFn = const char* (*)(int*);
    using TimesFn = void (*)(double*);
    using PassesFn = const char* (*)();
    const auto open = lib.Funktion<Open>("kelfDocOpen");
    const auto save = lib.Funktion<DocFn>("kelfDocSave");
    const auto close = lib.Funktion<DocFn>("kelfDocClose");
    const auto calc = lib.Funktion<CalcFn>("kelfCalc");
    const auto summary = lib.Funktion<SummaryFn>("kelfCalcSummary");
    const auto text = lib.Funktion<TextFn>("kelfCalcStatusText");
    const auto progress = lib.Funktion<ProgressFn>("kelfTerminalProgress");
    const auto design = lib.Funktion<DesignFn>("kelfCalcDesignSummary");
    const auto times = lib.Funktion<TimesFn>("kelfCalcTimes");               // optional
    const auto passes = lib.Funktion<PassesFn>("kelfCalcPasses");            // optional
    const auto geloescht = lib.Funktion<PassesFn>("kelfCalcClearedChecks");  // optional
    using FlagFn = int (*)();
    const auto ohneKombinationen = lib.Funktion<FlagFn>("kelfCalcWithoutCombinations");  // optional
    if (!open || !save || !close || !calc || !summary || !text || !progress || !design) {
        std::cerr << "kelf: die Modulbibliothek bietet die Berechnung nicht an\n";
        return kCalcFehler;
    }
    const std::uint32_t doc = open(path.c_str());
    if (doc == 0) {
        std::cerr << "kelf: " << path << " kann nicht geöffnet werden\n";
        return kCalcFehler;
    }
    progress(isatty(STDERR_FILENO) ? 1 : 0);
    const int status = calc(doc, 0);
    progress(0);
    int knoten = 0, elemente = 0, lastfaelle = 0;
    summary(&knoten, &elemente, &lastfaelle);
    int fehlerKnoten = 0;
    const std::string bemessung = design(&fehlerKnoten);
    const bool ungekoppelt = ohneKombinationen != nullptr && ohneKombinationen() == 1;
    double zeiten[5] = {0, 0, 0, 0, 0};
    if (times) times(zeiten);
    // Only a run that ended with results is saved. Whatever stopped it on the way (a document it
    // could not read, a mesher without a working folder, an unstable system) has already taken
    // the old results out of the document in memory: the file keeps them, byte for byte, with
    // the input they came from.
    const bool speichern = status == kStatusFertig || status == kStatusUngueltigeFaelle;
    // The checks the position held with its old results, which the calculation cleared with them.
    std::vector<std::string> nachweise;
    if (geloescht) {
        std::istringstream zeilen(geloescht());
        for (std::string zeile; std::getline(zeilen, zeile);) nachweise.push_back(zeile);
    }
    const auto beginn = std::chrono::steady_clock::now();
    const bool gespeichert = speichern && save(doc) == 1;
    zeiten[4] += std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
    close(doc);
    out << path << "\n"
        << "  Knoten:     " << knoten << "\n"
        << "  Elemente:   " << elemente << "\n"
        << "  Lastfälle:  " << lastfaelle << "\n"
        << "  Status:     ";
    // A calculation whose save failed is not "berechnet", not even in part: its results are gone, the
    // file keeps what it held.
    if (speichern && !gespeichert)
        out << text(kStatusDokumentFehler) << " (" << kStatusDokumentFehler
            << "): die Ergebnisse konnten nicht gespeichert werden und sind verworfen; die Datei bleibt "
               "unverändert\n";
    else if (status == kStatusFertig && fehlerKnoten > 0)
        // The solution ran, the design did not hold everywhere: "berechnet" alone would read as a slab
        // designed throughout, while the command ends with 4.
        out << text(status) << " (" << status << "), " << fehlerKnoten
            << " Knoten nicht bemessen (siehe Bemessung)\n";
    else
        out << text(status) << " (" << status << ")\n";
    if (ungekoppelt)
        out << "  Lastkombinationen: keine, obwohl die Lastfälle Einwirkungen zugeordnet sind; die Bemessung "
               "beruht auf den charakteristischen Lastfällen ohne Kombination (kelf combinations)\n";
    if (times) {
        const char* namen[5] = {"Netz", "Aufbau", "Lösung", "Bemessung", "Speichern"};
        out << "  Zeiten:";
        for (int i = 0; i < 5; ++i) {
            char zahl[32];
            const auto ende =
                std::to_chars(zahl, zahl + sizeof zahl, zeiten[i], std::chars_format::fixed, 2).ptr;
            out << (i == 0 ? "     " : ", ") << namen[i] << " " << std::string(zahl, ende) << " s";
        }
        out << "\n";
    }
    const std::string durchlaeufe = Gespraechig() && passes ? passes() : "";
    if (!durchlaeufe.empty()) {
        out << "  Durchläufe:\n";
        std::istringstream zeilen(durchlaeufe);
        for (std::string zeile; std::getline(zeilen, zeile);) out << "    " << zeile << "\n";
    }
    // Results that were not saved are gone: their numbers printed here would be taken for those of
    // the file, which keeps what it held. The status line says why.
    if (gespeichert && !bemessung.empty()) {
        out << "  Bemessung:\n";
        std::istringstream zeilen(bemessung);
        for (std::string zeile; std::getline(zeilen, zeile);) out << "    " << zeile << "\n";
    }
    if (gespeichert && !nachweise.empty()) {
        out << "  Gelöschte Nachweise (mit den neuen Ergebnissen neu zu führen):";
        for (std::size_t i = 0; i < nachweise.size(); ++i) out << (i == 0 ? " " : ", ") << nachweise[i];
        out << "\n";
    }
    if (!speichern) {
        std::cerr << "kelf: " << path << " wurde nicht berechnet und bleibt unverändert\n";
        return kCalcFehler;
    }
    if (!gespeichert) {
        std::cerr << "kelf: " << path << " kann nicht gespeichert werden\n";
        return kCalcFehler;
    }
    if (status != kStatusFertig) return kCalcUngueltigeFaelle;
    if (ungekoppelt) return kCalcOhneKombinationen;
    return fehlerKnoten > 0 ? kCalcKnotenNichtBemessen : kCalcFertig;
}

}  // namespace kelf
