#include "foundation/util/shell_documents.h"

#include <cstdlib>

#include "foundation/util/file_util.h"
#include "foundation/util/process_util.h"
#include "foundation/util/program_folders.h"
#include "platform/ui/message_service.h"

namespace util {

namespace {

std::string ProgramOfVerb(const std::string& verb) {
    const char* variable = verb == "print" ? "KELF_PRINT_PROGRAM" : "KELF_OPEN_PROGRAM";
    if (const char* program = std::getenv(variable); program && *program) return program;
    return verb == "print" ? "lp" : "xdg-open";
}

}  // namespace

bool ShellOpenDocument(const std::string& verb, const std::string& path) {
    return StartProcess(std::vector<std::string>{ProgramOfVerb(verb), path},
                        verb == "print" ? kShowHide : kShowNormal);
}

bool ShowHtmlHelp(const std::string& fileName, const std::string& topic) {
    std::string target = GetProgramExeDir() + "/" + ToNativePath(fileName);
    if (!topic.empty()) target = "file://" + target + "#" + topic;
    return ShellOpenDocument("open", target);
}

bool OpenHelpDocument(const std::string& fileName) {
    return ShellOpenDocument("open", GetProgramRootDir() + "/" + ToNativePath(fileName));
}

bool OpenInViewerWith(const std::string& viewer, const std::string& path) {
    if (!FileCanBeOpened(path)) {
        ui::MessageService::instance().show("Fehler beim Öffnen der Datei " + path);
        return false;
    }
    return StartProcess(std::vector<std::string>{viewer, path}, kShowNormal);
}

bool PrintFile(const std::string& path) {
    if (!FileCanBeOpened(path)) {
        ui::MessageService::instance().show("Datei '" + path + "' nicht gefunden!");
        return false;
    }
    return ShellOpenDocument("print", path);
}

}  // namespace util
