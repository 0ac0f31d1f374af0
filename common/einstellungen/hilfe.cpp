#include "common/einstellungen/hilfe.h"

#include <filesystem>

#include "foundation/util/program_folders.h"
#include "foundation/util/shell_documents.h"
#include "platform/tramo/tramo.h"

namespace einstellungen {

util::StartResult ZeigeHilfe(const std::string& file, const std::string& topic, bool compiled) {
    std::string native = file;
    for (char& c : native)
        if (c == '\\') c = '/';
    const std::filesystem::path path = compiled ? std::filesystem::path(util::HelpPagePath(native, topic))
                                                : std::filesystem::path(util::GetProgramRootDir()) / native;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return {util::UserMessage{
            TRAMO_Translate("Vomo Eingabe", "morv_i_common", "Hilfe", "Die Hilfe ist nicht installiert: ") +
                path.string(),
            "", util::MessageSign::Information}};
    return compiled ? util::ShowHtmlHelp(native, topic) : util::OpenHelpDocument(native);
}

}  // namespace einstellungen
