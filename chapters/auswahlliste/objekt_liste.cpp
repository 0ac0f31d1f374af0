/*
 * Checks a number list the user typed and stores it in normalised form. PruefeListe cuts the text
 * at its commas and has Nummer judge each item; the first bad item refuses the whole list.
 * UebernehmeGetippteListe builds on it and either rewrites the target or shows a message.
 */
#include "chapters/auswahlliste/objekt_liste.h"

#include <charconv>

#include "model/editing/liste_text.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/message_service.h"

namespace kelf::auswahl {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A positive whole number written with digits alone.
std::optional<int> Nummer(std::string_view s) {
    if (s.empty()) return std::nullopt;
    // The digit test comes first because from_chars would also take a minus sign.
    for (const char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    int wert = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), wert);
    // A number too large for int ends in an error code, and 0 fails the lower limit of 1.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || wert < 1) return std::nullopt;
    return wert;
}

}  // namespace

std::optional<std::vector<int>> PruefeListe(std::string_view text) {
    std::vector<int> out;
    text = Trim(text);
    if (text.empty()) return out;
    // One comma at the end is the stored form; an empty item anywhere else is a typing fault.
    if (text.back() == ',') text = Trim(text.substr(0, text.size() - 1));
    // "3,,7" fails at its empty second item. A lone "," has lost its comma above, so its empty
    // rest is refused as well.
    while (true) {
        const std::size_t komma = text.find(',');
        const std::optional<int> n = Nummer(Trim(text.substr(0, komma)));
        if (!n) return std::nullopt;
        out.push_back(*n);
        if (komma == std::string_view::npos) return out;
        text = text.substr(komma + 1);
    }
}

bool UebernehmeGetippteListe(std::string_view text, std::string& ziel) {
    const std::optional<std::vector<int>> nummern = PruefeListe(text);
    if (!nummern) {
        const std::string format = TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfAuflagerListe",
                                                   "Die Liste \"%s\" ist keine Nummernliste.\nErlaubt sind "
                                                   "Nummern, durch Kommas getrennt, z. B. 3,7,12.");
        std::string meldung;
        // The inserted text is not searched again, so a "%s" typed by the user appears as typed.
        for (std::size_t i = 0; i < format.size(); ++i) {
            if (format.compare(i, 2, "%s") == 0) {
                meldung += text;
                ++i;
            } else {
                meldung += format[i];
            }
        }
        ui::MessageBox(meldung, "", ui::MsgButtons::Ok, ui::MsgIcon::Warning);
        return false;
    }
    // Reached only when every item was valid, so a refused list never changes ziel partly.
    ziel = ListeText(*nummern);
    return true;
}

}  // namespace kelf::auswahl
