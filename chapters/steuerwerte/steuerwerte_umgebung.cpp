#include "chapters/steuerwerte/steuerwerte_umgebung.h"

#include "platform/tramo/tramo.h"
#include "platform/ui/message_service.h"

namespace kelf::steuerwerte {

void IEinstellungsUmgebung::AllgemeineEinstellungen(CKelfData& /*model*/) {
    ui::MessageBox(
        TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgParameter",
                        "Die allgemeinen Ausgabeeinstellungen sind in dieser Fassung nicht verfügbar."),
        "", ui::MsgButtons::Ok, ui::MsgIcon::Information);
}

IEinstellungsUmgebung& StandardUmgebung() {
    static IEinstellungsUmgebung umgebung;
    return umgebung;
}

}  // namespace kelf::steuerwerte
