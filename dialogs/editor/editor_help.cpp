#include "dialogs/editor/editor_help.h"

#include <filesystem>

#include "foundation/util/shell_documents.h"
#include "platform/os/folders.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/message_service.h"

namespace wemo {

namespace {

// A help page or viewer that could not be started, told as the start helper words it.
void ZeigeStartFehler(const util::StartResult& start) {
    ui::MessageService::instance().show(
        start.failure.text, start.failure.caption, ui::MsgButtons::Ok,
        start.failure.sign == util::MessageSign::Information ? ui::MsgIcon::Information : ui::MsgIcon::None);
}

}  // namespace

bool ShowHelpTopic(const std::string& helpFile, const std::string& topic) {
    const std::string stem = std::filesystem::path(helpFile).stem().string();
    std::string page = topic;
    while (!page.empty() && page.front() == '/') page.erase(0, 1);
    const std::filesystem::path path = os::DataFolder() / "Hilfe" / stem / page;
    std::error_code ec;
    if (!page.empty() && std::filesystem::is_regular_file(path, ec)) {
        const util::StartResult start = util::ShellOpenDocument("open", path.string());
        if (!start) ZeigeStartFehler(start);
        return start.started();
    }
    ui::MessageService::instance().show(TRAMO_Translate("Vomo Eingabe", "morv_i_Wemo", "SubDlg",
                                                        "Zu diesem Thema ist keine Hilfe installiert: ") +
                                            path.string(),
                                        "QX-Wemo", ui::MsgButtons::Ok, ui::MsgIcon::Information);
    return false;
}

bool ShowEditorHelp() {
    // The calculation document takes the place of the variable table: its chapter's page describes it.
    const util::StartResult start = util::ShowHtmlHelp("kelf.chm", "Vortexttabellen.htm");
    if (!start) ZeigeStartFehler(start);
    return start.started();
}

}  // namespace wemo
