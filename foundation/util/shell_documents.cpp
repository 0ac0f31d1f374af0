#include "foundation/util/shell_documents.h"

#include <cstdlib>
#include <filesystem>

#include "foundation/util/file_util.h"
#include "foundation/util/program_folders.h"

namespace util {

namespace {

std::string ProgramOfVerb(const std::string& verb) {
    const char* variable = verb == "print" ? "KELF_PRINT_PROGRAM" : "KELF_OPEN_PROGRAM";
    if (const char* program = std::getenv(variable); program && *program) return program;
    return verb == "print" ? "lp" : "xdg-open";
}

}  // namespace

StartResult ShellOpenDocument(const std::string& verb, const std::string& path) {
    return StartProcess(std::vector<std::string>{ProgramOfVerb(verb), path},
                        verb == "print" ? kShowHide : kShowNormal);
}

std::string HelpPagePath(const std::string& fileName, const std::string& topic) {
    const std::filesystem::path file(ToNativePath(fileName));
    std::filesystem::path folder = file.parent_path() / file.stem();
    return GetProgramExeDir() + "/hilfe/" + (folder / (topic.empty() ? "Inhalt.htm" : topic)).string();
}

StartResult ShowHtmlHelp(const std::string& fileName, const std::string& topic) {
    const std::string page = HelpPagePath(fileName, topic);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(page, ec))
        return {UserMessage{"Die Hilfe ist nicht installiert: " + page, "", MessageSign::Information}};
    return ShellOpenDocument("open", page);
}

StartResult OpenHelpDocument(const std::string& fileName) {
    return ShellOpenDocument("open", GetProgramRootDir() + "/" + ToNativePath(fileName));
}

StartResult OpenInViewerWith(const std::string& viewer, const std::string& path) {
    if (!FileCanBeOpened(path)) return {UserMessage{"Fehler beim Öffnen der Datei " + path}};
    return StartProcess(std::vector<std::string>{viewer, path}, kShowNormal);
}

StartResult PrintFile(const std::string& path) {
    if (!FileCanBeOpened(path)) return {UserMessage{"Datei '" + path + "' nicht gefunden!"}};
    return ShellOpenDocument("print", path);
}

}  // namespace util
