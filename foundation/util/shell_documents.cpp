/*
 * Starts an external program on a document and rewords a failed start as a message for the caller
 * to show. ShowHtmlHelp and PrintFile test the file and then go through ShellOpenDocument, which
 * picks the program by verb; OpenInViewerWith is given its viewer and starts it directly. Both
 * ways end in Gestartet, which passes a successful start through untouched.
 */
#include "foundation/util/shell_documents.h"

#include <cstdlib>
#include <filesystem>

#include "foundation/util/file_util.h"
#include "foundation/util/program_folders.h"

namespace util {

namespace {

// The system's words for a failed start ("No such file or directory") tell the user neither which file
// was meant nor what to do: the file, the program and what to install or set, in German.
StartResult Gestartet(StartResult start, const std::string& program, const std::string& path, bool print,
                      const std::string& abhilfe) {
    if (start) return start;
    // Only the failure text is replaced; whatever else the result carries stays as StartProcess
    // set it.
    start.failure = UserMessage{"Die Datei \"" + path + "\" kann nicht " + (print ? "gedruckt" : "geöffnet") +
                                    " werden: das Programm \"" + program +
                                    "\" wurde nicht gefunden oder ist nicht ausführbar.\n" + abhilfe,
                                "", MessageSign::Information};
    return start;
}

// As in DocumentProgram, every verb other than "print" counts as opening, so the advice fits the
// program that was tried.
const char* AbhilfeDesVerbs(const std::string& verb) {
    return verb == "print"
               ? "Bitte installieren Sie das Drucksystem CUPS (Befehl \"lp\") oder setzen Sie "
                 "KELF_PRINT_PROGRAM auf Ihr Druckprogramm."
               : "Bitte installieren Sie xdg-utils (Befehl \"xdg-open\") mit einem Programm für "
                 "solche Dateien oder setzen Sie KELF_OPEN_PROGRAM auf ein Programm, das sie öffnet.";
}

}  // namespace

std::string DocumentProgram(const std::string& verb) {
    const char* variable = verb == "print" ? "KELF_PRINT_PROGRAM" : "KELF_OPEN_PROGRAM";
    // A variable that is set but empty counts as unset. The value is passed on whole as the
    // program's name, not split at spaces.
    if (const char* program = std::getenv(variable); program && *program) return program;
    return verb == "print" ? "lp" : "xdg-open";
}

StartResult ShellOpenDocument(const std::string& verb, const std::string& path) {
    // Looked up once, so that the message names the very program that was started.
    const std::string program = DocumentProgram(verb);
    return Gestartet(
        StartProcess(std::vector<std::string>{program, path}, verb == "print" ? kShowHide : kShowNormal),
        program, path, verb == "print", AbhilfeDesVerbs(verb));
}

std::string HelpPagePath(const std::string& fileName, const std::string& topic) {
    const std::filesystem::path file(ToNativePath(fileName));
    // stem() drops only the last extension, and a folder in fileName is kept: "a/kelf.chm" with
    // "Bettung.htm" gives "hilfe/a/kelf/Bettung.htm" below the exe folder.
    std::filesystem::path folder = file.parent_path() / file.stem();
    return GetProgramExeDir() + "/hilfe/" + (folder / (topic.empty() ? "Inhalt.htm" : topic)).string();
}

StartResult ShowHtmlHelp(const std::string& fileName, const std::string& topic) {
    const std::string page = HelpPagePath(fileName, topic);
    std::error_code ec;
    // With the error code, a page that cannot be examined counts as not installed instead of
    // throwing.
    if (!std::filesystem::is_regular_file(page, ec))
        return {UserMessage{"Die Hilfe ist nicht installiert: " + page, "", MessageSign::Information}};
    return ShellOpenDocument("open", page);
}

StartResult OpenHelpDocument(const std::string& fileName) {
    return ShellOpenDocument("open", GetProgramRootDir() + "/" + ToNativePath(fileName));
}

StartResult OpenInViewerWith(const std::string& viewer, const std::string& path) {
    // Tested before the start because Gestartet's text blames the program, which would mislead
    // when the file is the trouble.
    if (!FileCanBeOpened(path)) return {UserMessage{"Fehler beim Öffnen der Datei " + path}};
    return Gestartet(
        StartProcess(std::vector<std::string>{viewer, path}, kShowNormal), viewer, path, false,
        "Bitte tragen Sie in den Einstellungen ein Anzeigeprogramm ein, das installiert ist, oder "
        "installieren Sie xdg-utils (Befehl \"xdg-open\").");
}

StartResult PrintFile(const std::string& path) {
    if (!FileCanBeOpened(path)) return {UserMessage{"Datei '" + path + "' nicht gefunden!"}};
    return ShellOpenDocument("print", path);
}

}  // namespace util
