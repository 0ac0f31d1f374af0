/*
 * Translates and fills in the message texts of the combination grids and dialogs, shows them as
 * warnings, and parses the numbers typed there.
 */
#include "chapters/kombination/lk_text.h"

#include <charconv>

#include "platform/tramo/tramo.h"
#include "platform/ui/message_service.h"

namespace kombination {

std::string LkText(std::string_view deutsch) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_common", "LKDlg", deutsch);
}

std::vector<std::string> LkTexte(std::vector<std::string> deutsch) {
    for (std::string& t : deutsch) t = LkText(t);
    return deutsch;
}

std::string Ersetze(std::string text, std::string_view marke, const std::string& wert) {
    // A text without the marker comes back unchanged.
    if (const auto pos = text.find(marke); pos != std::string::npos) text.replace(pos, marke.size(), wert);
    return text;
}

void LkMeldung(const std::string& text) {
    ui::MessageBox(text, "", ui::MsgButtons::Ok, ui::MsgIcon::Warning);
}

bool LiesNichtNegativeZahl(std::string_view text, int& wert) {
    const auto anfang = text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) return false;
    text.remove_prefix(anfang);
    text.remove_suffix(text.size() - text.find_last_not_of(" \t") - 1);
    // from_chars would accept a minus sign, so "-0" would otherwise be read as 0.
    if (text.front() < '0' || text.front() > '9') return false;
    int v = 0;
    const auto [ende, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Requiring the whole text to be consumed rejects "2.5", where parsing stops at the point. On
    // failure wert keeps its old value.
    if (ec != std::errc() || ende != text.data() + text.size()) return false;
    wert = v;
    return true;
}

}  // namespace kombination
