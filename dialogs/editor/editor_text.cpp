#include "dialogs/editor/editor_text.h"

#include "platform/tramo/tramo.h"
#include "platform/ui/message_service.h"

namespace wemo {

std::string EditorText(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_Wemo", "SubDlg", text);
}

void EditorInform(const std::string& text) {
    ui::MessageService::instance().show(text, "QX-Wemo", ui::MsgButtons::Ok, ui::MsgIcon::Information);
}

}  // namespace wemo
