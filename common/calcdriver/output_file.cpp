/*
 * Derives the name of a position's output file and starts the programs that show or print it. Both
 * starting functions first look for an executable program and tell the user what to install or set
 * if there is none. They then start it, hand its end to the optional watch, and report a failed
 * start through the message sink. A true result therefore means only that the program started; an
 * error code at its end arrives through the watch.
 */
#include "common/calcdriver/output_file.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/settings/reg_settings.h"
#include "foundation/util/file_util.h"
#include "foundation/util/shell_documents.h"
#include "platform/tramo/tramo.h"

namespace {

std::string Translate(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_common", "BaseData", text);
}

bool IsExecutableFile(const std::string& path) {
    // The error_code form returns false for a missing path instead of throwing. The file test is
    // needed because access with X_OK also succeeds for folders that may be entered.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string MakeOutputFileName(const std::string& documentPath) {
    if (documentPath.empty()) return {};
    // Index just behind the last separator of either style, or 0 for a bare name.
    const std::size_t nameStart =
        documentPath.find_last_of("/\\") == std::string::npos ? 0 : documentPath.find_last_of("/\\") + 1;
    // The dot counts only inside the name: "/a/pos.qxx" gives "/a/pos.rtf", while "/a.b/pos" has
    // its dot before the name and gives "/a.b/pos.rtf".
    const std::size_t dot = documentPath.rfind('.');
    // A dot that starts the name (".qxx" alone) is no extension.
    if (dot == std::string::npos || dot <= nameStart) return documentPath + ".rtf";
    return documentPath.substr(0, dot) + ".rtf";
}

// Returns the program as it was given, not the path where it was found, so whoever starts it must
// search PATH again. An empty result means not found.
std::string FindProgram(const std::string& program) {
    if (program.empty()) return {};
    // A name with a slash is taken as a path and not looked up in PATH, as a shell does.
    if (program.find('/') != std::string::npos) return IsExecutableFile(program) ? program : std::string();
    const char* pathVar = std::getenv("PATH");
    std::string_view rest = pathVar != nullptr ? pathVar : "";
    while (true) {
        const std::size_t colon = rest.find(':');
        // Without a further colon this takes the whole rest. "/usr/bin:" is thus tried as
        // "/usr/bin" and then as an empty entry; an unset PATH gives just the empty one.
        const std::string_view dir = rest.substr(0, colon);
        // An empty entry of PATH names the current folder.
        const std::string candidate = (dir.empty() ? std::string(".") : std::string(dir)) + "/" + program;
        if (IsExecutableFile(candidate)) return program;
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return {};
}

namespace {

// Why the viewer or the printer did not start, told as the position's other messages are.
bool Gestartet(const util::StartResult& start, const MeldungsSenke& melde) {
    if (start) return true;
    const util::UserMessage& f = start.failure;
    // Only the Information sign becomes a Hinweis; other signs become a Meldung. The sink is
    // called untested, so it must not be empty.
    melde({f.sign == util::MessageSign::Information ? MeldungsArt::Hinweis : MeldungsArt::Meldung, f.text,
           f.caption});
    return false;
}

// What the user is told when a started viewer or print program ended with an error code.
PositionsMeldung EndeteMitFehler(const std::string& kopf, const std::string& path,
                                 const std::string& programm, int code, const std::string& abhilfe) {
    return {MeldungsArt::Warnung, kopf + path + Translate("\nDas Programm \"") + programm +
                                      Translate("\" endete mit dem Fehlercode ") + std::to_string(code) +
                                      "." + abhilfe};
}

}  // namespace

bool OpenOutputInViewer(const std::string& path, const MeldungsSenke& melde, ProgrammWache* wache) {
    // $KELF_VIEWER first, as for the output chapter's document; then the viewer of the settings, which
    // may be a program of another system (a Windows path); then the desktop's opener
    // ($KELF_OPEN_PROGRAM, else xdg-open).
    std::string viewer;
    // Each later choice is tried only while no executable has been found, so a KELF_VIEWER that
    // does not exist falls through to the settings without a message.
    if (const char* v = std::getenv("KELF_VIEWER"); v != nullptr && *v != '\0') viewer = FindProgram(v);
    if (viewer.empty()) viewer = FindProgram(util::ToNativePath(settings::theRegSettings().GetLister()));
    if (viewer.empty()) viewer = FindProgram(util::DocumentProgram("open"));
    if (viewer.empty()) {
        melde(
            {MeldungsArt::Warnung,
             Translate("Kein Programm zum Anzeigen der Ausgabe gefunden: ") + path +
                 Translate("\nBitte installieren Sie xdg-utils (Befehl \"xdg-open\") mit einem Programm für "
                           "RTF-Dokumente (etwa LibreOffice Writer) oder tragen Sie in den Einstellungen ein "
                           "Anzeigeprogramm ein.")});
        return false;
    }
    const util::StartResult start = util::OpenInViewerWith(viewer, path);
    // The callback holds copies of viewer and path, because it may run after this function has
    // returned. Without a watch, a viewer that starts and then fails goes unreported.
    if (wache != nullptr)
        wache->Beobachte(start.end, [viewer, path](int code) {
            return EndeteMitFehler(
                Translate("Die Ausgabe kann nicht angezeigt werden: "), path, viewer, code,
                Translate(" Bitte installieren Sie ein Programm für RTF-Dokumente (etwa LibreOffice Writer) "
                          "oder tragen Sie in den Einstellungen ein Anzeigeprogramm ein."));
        });
    return Gestartet(start, melde);
}

bool PrintOutputFile(const std::string& path, const MeldungsSenke& melde, ProgrammWache* wache) {
    const char* configured = std::getenv("KELF_PRINT_PROGRAM");
    // A variable that is set but empty counts as unset and gives "lp".
    const std::string program = configured != nullptr && *configured != '\0' ? configured : "lp";
    if (FindProgram(program).empty()) {
        melde({MeldungsArt::Warnung,
               Translate("Kein Programm zum Drucken der Ausgabe gefunden: ") + path +
                   Translate("\nBitte installieren Sie das Drucksystem CUPS (Befehl \"lp\") oder setzen Sie "
                             "KELF_PRINT_PROGRAM auf Ihr Druckprogramm.")});
        return false;
    }
    // PrintFile receives only the path. The name determined above serves for the check and the
    // messages, so both places must choose the program by the same rule.
    const util::StartResult start = util::PrintFile(path);
    if (wache != nullptr)
        wache->Beobachte(start.end, [program, path](int code) {
            // Names the configured program as given, for instance "lp", together with its exit
            // code.
            return EndeteMitFehler(Translate("Die Ausgabe kann nicht gedruckt werden: "), path, program, code,
                                   Translate(" Bitte richten Sie im Drucksystem CUPS einen Drucker ein oder "
                                             "setzen Sie KELF_PRINT_PROGRAM auf Ihr Druckprogramm."));
        });
    return Gestartet(start, melde);
}
