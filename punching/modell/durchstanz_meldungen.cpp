#include "punching/modell/durchstanz_meldungen.h"

#include "platform/tramo/tramo.h"

namespace kelf::durchstanz {

std::string Text(std::string_view deutsch, std::initializer_list<TextArg> args) {
    const std::string format = TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgPurn", deutsch);
    return args.size() == 0 ? format : FormatText(format, args);
}

}  // namespace kelf::durchstanz
