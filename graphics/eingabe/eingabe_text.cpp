#include "graphics/eingabe/eingabe_text.h"

#include "platform/tramo/tramo.h"

namespace kelf::grafik {

std::string EingabeText(std::string_view deutsch, int nummer) {
    std::string s = TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfPreviewDlg2D", std::string(deutsch));
    const std::string zahl = std::to_string(nummer);
    for (std::size_t p = s.find("%d"); p != std::string::npos; p = s.find("%d", p + zahl.size()))
        s.replace(p, 2, zahl);
    return s;
}

}  // namespace kelf::grafik
