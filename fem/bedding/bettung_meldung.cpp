#include "fem/bedding/bettung_meldung.h"

#include "platform/tramo/tramo.h"
#include "platform/ui/message_service.h"

namespace bedding {

std::string BettungText(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CBettung", text);
}

void ZeigeText(const std::string& text) {
    ui::MessageService::instance().show(text, "", ui::MsgButtons::Ok, ui::MsgIcon::None);
}

void BettungMeldung(std::string_view text) {
    ZeigeText(BettungText(text));
}

}  // namespace bedding
